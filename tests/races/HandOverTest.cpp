/*
 * Checks that replies which arrive on several foreign threads are handed to the engine's thread,
 * each once and in the order in which their thread gave them. The test makes all requests first,
 * then lets plain threads call the exported callbacks while it ticks the engine itself. Run under
 * ThreadSanitizer, it also exercises the other callbacks and the log from those threads at the
 * same time.
 */
#include "Android/JavaClass.h"
#include "Android/JavaText.h"
#include "Android/OVNetworkForAndroid.h"
#include "engine/core/Log.h"
#include "engine/platform/Host.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// ThreadSanitizer cannot follow a Java VM's own locking, so plain threads play the Java part, and its strings are ours.
std::string ov::fromJavaText(JNIEnv*, jstring text) {
    // The counterpart of the cast in answerAsJava(): a jstring is here a pointer to text that ends
    // in a zero byte. The result is a copy, as that text dies with its caller.
    return reinterpret_cast<const char*>(text);
}

// Claims success and does nothing, so a request gets no answer but the one a test thread gives.
bool ov::JavaClass::call(const char*, Arguments) const {
    return true;
}

extern "C" {
// These must match the definitions by hand: with C linkage the linker compares names only, not
// parameters.
void Java_com_orvane_quenfall_OVNetwork_requestCallback(JNIEnv*, jclass, jstring reply, jint kind, jint index);
void Java_com_orvane_quenfall_OVSkarde_loginCallback(JNIEnv*, jclass, jint ok, jstring json);
void Java_com_orvane_quenfall_OVSkarde_getAppFriendsCallback(JNIEnv*, jclass, jint ok, jstring json);
void Java_com_orvane_quenfall_OVSkarde_sendMessageCallback(JNIEnv*, jclass, jint ok);
void Java_com_orvane_quenfall_OVImageResizer_finishLambda(JNIEnv*, jclass, jint ok);
void Java_com_orvane_quenfall_Quenfall_purchaseItemCallbackFailed(JNIEnv*, jclass, jstring message);
}

namespace {

constexpr int kThreads = 4;
constexpr int kRequests = 1200;

// The number serves both as the callback's index and as the reply's content, which relies on
// requests being numbered from 0 in the order they are made.
void answerAsJava(int request) {
    std::string json = R"({"request":)" + std::to_string(request) + "}";
    const auto text = reinterpret_cast<jstring>(json.data());
    Java_com_orvane_quenfall_OVNetwork_requestCallback(
        nullptr, nullptr, text, static_cast<int>(ov::OVNetworkForAndroid::ReplyKind::Json), request);
    Java_com_orvane_quenfall_OVSkarde_loginCallback(nullptr, nullptr, 1, text);
    Java_com_orvane_quenfall_OVSkarde_getAppFriendsCallback(nullptr, nullptr, 1, text);
    Java_com_orvane_quenfall_OVSkarde_sendMessageCallback(nullptr, nullptr, 1);
    Java_com_orvane_quenfall_OVImageResizer_finishLambda(nullptr, nullptr, 1);
    Java_com_orvane_quenfall_Quenfall_purchaseItemCallbackFailed(nullptr, nullptr, text);
    engine::log("answered %d", request);
}

TEST(HandOverTest, AnswersFromManyThreadsArriveOnceAndInOrderOnTheEnginesThread) {
    ov::OVJniCallbackArg::startHandOver();
    // One list for each thread, since order is promised only within a thread: thread 1 answers 1,
    // 5, 9 and so on. No lock is needed, as only the engine's thread may touch them.
    std::vector<int> arrived[kThreads];
    std::vector<int> expected[kThreads];
    for (int request = 0; request < kRequests; ++request) {
        expected[request % kThreads].push_back(request);
        const auto receive = [&, request, enginesThread = std::this_thread::get_id()](engine::Dictionary* reply) {
            EXPECT_EQ(std::this_thread::get_id(), enginesThread);
            arrived[request % kThreads].push_back(std::stoi(reply->text("request")));
        };
        ov::OVNetworkForAndroid::sharedNetworkForAndroid()->request("url", receive);
    }

    std::atomic<int> working = kThreads;
    // Declared after `working`, so the threads are joined before the counter that they use is
    // gone.
    std::vector<std::jthread> java;
    for (int thread = 0; thread < kThreads; ++thread) {
        java.emplace_back([&, thread] {
            for (int request = thread; request < kRequests; request += kThreads)
                answerAsJava(request);
            --working;
        });
    }
    // Frames count down only once all threads are done. The ten that follow deliver what is still
    // queued.
    for (int framesLeft = 10; framesLeft > 0; framesLeft -= working == 0)
        engine::host::tick(0.05f);

    for (int thread = 0; thread < kThreads; ++thread)
        EXPECT_EQ(arrived[thread], expected[thread]);
}

} // namespace
