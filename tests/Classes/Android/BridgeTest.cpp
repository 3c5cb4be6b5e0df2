/*
 * Tests the calls between C++ and Java in both directions against a small Java class made for it.
 * The fixture defines that class in the running Java VM, binds its native method to a C++
 * function, and collects the log. Calls into Java are judged by their results and log lines.
 * Answers from Java pass through runCallback and end in globals, since the functions that receive
 * them are plain ones without a fixture.
 */
#include "Android/JavaClass.h"
#include "Android/JavaFrame.h"
#include "Android/JavaText.h"
#include "Android/JavaVm.h"
#include "Android/OVJniCallbackArg.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "support/GameTest.h"

#include <thread>

namespace {

using ov::OVJniCallbackArg;
using testing::ElementsAre;

// The first text is the class to look up, the second the tag of its log lines.
constexpr ov::JavaClass kProbe("BridgeProbe", "Probe");
constexpr std::string_view kWorldlyText = "Pippa 公主 👑";
/// A class of a few methods is a few KB.
constexpr std::size_t kMostClassBytes = 1 << 20;

std::vector<OVJniCallbackArg> delivered;
std::thread::id deliveryThread;

void deliver(const OVJniCallbackArg& arg) {
    delivered.push_back(arg);
    deliveryThread = std::this_thread::get_id();
}

// Runs on whichever Java thread calls it, so it only hands the answer over; deliver is called
// later.
void JNICALL answer(JNIEnv* env, jclass, jstring text, jint number) {
    OVJniCallbackArg::runCallback(deliver, {.text = ov::fromJavaText(env, text), .value = number});
}

class BridgeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        loadProbe();
        engine::setLogSink([this](engine::LogLevel, std::string_view tag, std::string_view line) {
            m_log.push_back(std::string(tag) + ": " + std::string(line));
        });
    }

    void TearDown() override {
        // The sink holds a pointer to this fixture and must be gone before the fixture is.
        engine::setLogSink(nullptr);
        GameTest::TearDown();
    }

    std::vector<std::string> m_log;

private:
    /// Into the class loader that holds the game's own Java part.
    static void loadProbe() {
        JNIEnv* env = nullptr;
        ov::getJavaVm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
        const ov::JavaFrame frame(env);
        jclass loaders = env->FindClass("java/lang/ClassLoader");
        jobject loader = env->CallStaticObjectMethod(
            loaders, env->GetStaticMethodID(loaders, "getSystemClassLoader", "()Ljava/lang/ClassLoader;"));
        ASSERT_FALSE(env->ExceptionCheck());
        const std::string code =
            engine::readFile(desktop::getInstallFolder() / "tests/BridgeProbe.class", kMostClassBytes).value();
        // The class is defined from its bytes, so it needs no place on the class path.
        jclass probe = env->DefineClass("BridgeProbe", loader, reinterpret_cast<const jbyte*>(code.data()),
                                        static_cast<jsize>(code.size()));
        // The fields of JNINativeMethod are not const, hence the casts.
        const JNINativeMethod method{const_cast<char*>("answer"), const_cast<char*>("(Ljava/lang/String;I)V"),
                                     reinterpret_cast<void*>(answer)};
        ASSERT_EQ(env->RegisterNatives(probe, &method, 1), JNI_OK);
    }
};

TEST_F(BridgeTest, ArgumentsAndTextsCrossIntact) {
    EXPECT_EQ(kProbe.callText("describe", {-7, std::int64_t{-5'000'000'000}, 0.5f, kWorldlyText}),
              "-7 -5000000000 0.5 Pippa 公主 👑");
    // 5 letters, a space, 2 Chinese characters, a space and the crown make 10: the crown counts
    // once, though it takes two UTF-16 units.
    EXPECT_EQ(kProbe.callInt("countCharacters", {kWorldlyText}), 10);
    // The explicit length keeps the zero byte in the middle; as a C string the text would end
    // after "a".
    EXPECT_EQ(kProbe.callInt("countCharacters", {std::string_view("a\0b", 3)}), 3);
    // The text ends after two bytes of a four-byte character, and these become a single
    // replacement character.
    EXPECT_EQ(kProbe.callText("describe", {0, std::int64_t{0}, 0.0f, "cut \xF0\x9F"}), "0 0 0.0 cut \uFFFD");
    // A null from Java becomes an empty text, while a failed call gives nullopt, as the next test
    // shows.
    EXPECT_EQ(kProbe.callText("giveNull"), "");
    EXPECT_THAT(m_log, testing::IsEmpty());
}

TEST_F(BridgeTest, WhatIsMissingOrThrowsIsLoggedAndLeavesTheBridgeUsable) {
    EXPECT_FALSE(ov::JavaClass("no/Such", "Lost").call("anything"));
    // The probe's countCharacters takes a text, so with a number the lookup already fails.
    EXPECT_EQ(kProbe.callInt("countCharacters", {12}), std::nullopt);
    EXPECT_FALSE(kProbe.call("fail"));
    // JNI forbids most calls while an exception is pending, so this one shows that the exception
    // of "fail" was cleared.
    EXPECT_EQ(kProbe.callInt("countCharacters", {"abc"}), 3);

    JavaVM* vm = ov::getJavaVm();
    ov::setJavaVm(nullptr);
    EXPECT_EQ(kProbe.callText("giveNull"), std::nullopt);
    // Put back before the log is checked, as the tear-down and later tests run with the VM.
    ov::setJavaVm(vm);

    EXPECT_THAT(m_log, ElementsAre("Lost: Failed to find class of no/Such",
                                   "Probe: Failed to find static method id of countCharacters",
                                   "Probe: fail threw an exception", "Probe: The Java VM is not available"));
}

TEST_F(BridgeTest, CallsKeepNoReferences) {
    // Together these texts are larger than Java's heap.
    const std::string megabyte(1 << 20, 'x');
    // 300 texts of 1 MiB each, 300 MiB in all.
    for (int call = 0; call < 300; ++call)
        ASSERT_EQ(kProbe.callInt("countCharacters", {megabyte}), 1 << 20);
}

TEST_F(BridgeTest, AnswersOfSeveralJavaThreadsArriveInOrderAfterATenthOfASecondWhateverTheScene) {
    constexpr int kThreads = 4;
    constexpr int kAnswersEach = 50;
    ASSERT_TRUE(kProbe.call("answerFromThreads", {kThreads, kAnswersEach, kWorldlyText}));
    // Puts a frame between the two batches, so that they are not handed over in the same one.
    step();
    ASSERT_TRUE(kProbe.call("answerFromThreads", {1, 1, ""}));
    // The transition is still running while the answers are due.
    engine::Director::instance().replaceScene(engine::Scene::create(), 0.1f);

    // Still short of a tenth of a second; the next wait brings the total to at least 0.145
    // seconds.
    wait(0.085f);
    EXPECT_THAT(delivered, testing::IsEmpty());
    wait(0.06f);

    // 4 x 50 answers and the single later one make 201, numbered 0 to 200 across both batches.
    ASSERT_EQ(delivered.size(), kThreads * kAnswersEach + 1);
    for (int number = 0; number < std::ssize(delivered); ++number)
        ASSERT_EQ(delivered[number].value, number);
    EXPECT_EQ(delivered.front().text, kWorldlyText);
    EXPECT_EQ(delivered.back().text, "");
    // The game's thread made the delivery, not the Java thread that gave the answer.
    EXPECT_EQ(deliveryThread, std::this_thread::get_id());
}

} // namespace
