#include "engine/files/Files.h"

#include "TemporaryFolder.h"
#include "engine/core/Log.h"
#include "engine/files/Settings.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace engine;

TEST(Files, TriesEachResolutionFolderInTurn) {
    const TemporaryFolder folder;
    folder.write("package/big/a.txt", "packaged a");
    folder.write("package/big/b.txt", "packaged b");
    Files files;
    files.setResourceRoot(folder.path("package"));
    files.setResolutionFolders({folder.path("small"), "big"});
    EXPECT_EQ(files.read("a.txt", 64), "packaged a");

    folder.write("small/a.txt", "made later");
    EXPECT_EQ(files.read("a.txt", 64), "made later");
    EXPECT_EQ(files.read("b.txt", 64), "packaged b");
    EXPECT_EQ(files.fullPath("big"), folder.path("package/big"));
    for (const char* unreadable : {"c.txt", "big", ""})
        EXPECT_FALSE(files.read(unreadable, 64)) << unreadable;
}

// A file may be of any size, up to more than any memory, and its size may lie. Only a regular file of no more than the
// limit is read, and of no file more than the limit and one byte.
TEST(Files, ReadsWholeOnlyARegularFileWithinTheLimit) {
    const TemporaryFolder folder;
    folder.write("five", "12345");
    folder.write("empty", "");
    folder.write("vast", "{}");
    std::filesystem::resize_file(folder.path("vast"), std::uintmax_t{1} << 40);
    std::filesystem::create_directory(folder.path("folder"));
    ASSERT_EQ(mkfifo(folder.path("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder.path("endless"));
    std::vector<std::string> refused;
    setLogSink([&](LogLevel, std::string_view, std::string_view line) { refused.emplace_back(line); });

    const std::tuple<const char*, std::size_t, std::optional<std::string>> cases[] = {
        {"five", 5, "12345"},
        {"five", 4, std::nullopt},
        {"empty", 0, ""},
        {"vast", 1 << 20, std::nullopt},
        {"absent", 5, std::nullopt},
        {"folder", 5, std::nullopt},
        {"fifo", 5, std::nullopt},
        {"endless", 5, std::nullopt},
    };
    for (const auto& [name, limit, content] : cases)
        EXPECT_EQ(readFile(folder.path(name), limit), content) << name << " within " << limit;
    // These tell a size of nothing, whatever they hold.
    EXPECT_THAT(readFile("/proc/self/status", 1 << 20).value_or(""), testing::HasSubstr("VmHWM"));
    EXPECT_EQ(readFile("/proc/self/status", 16), std::nullopt);
    setLogSink({});
    EXPECT_THAT(refused, testing::ElementsAre(testing::HasSubstr("five"), testing::HasSubstr("vast"),
                                              testing::HasSubstr("/proc/self/status")));
}

TEST(Settings, KeepsKindsAndBytesAcrossARestart) {
    const TemporaryFolder folder;
    const std::string bytes("\xff\0\"\n雪", 7);
    Settings before;
    before.open(folder.path("settings"));
    before.setBool("b", true);
    before.setInt("i", -5);
    before.setFloat("whole", 1);
    before.setFloat("f", 0.1f);
    before.setFloat("nan", NAN);
    before.setString(bytes, bytes);
    before.setInt("gone", 1);
    before.remove("gone");
    ASSERT_TRUE(before.flush());

    Settings after;
    after.open(folder.path("settings"));
    EXPECT_THAT(after.keys(), testing::UnorderedElementsAre("b", "i", "whole", "f", bytes));
    EXPECT_TRUE(after.getBool("b"));
    EXPECT_EQ(after.getInt("i"), -5);
    EXPECT_EQ(after.getFloat("whole"), 1);
    EXPECT_EQ(after.getFloat("f"), 0.1f);
    EXPECT_EQ(after.getString(bytes), bytes);
    EXPECT_EQ(after.getInt("b", 9), 9);
}

// The longest text kept among the settings is a notice, from one reply of the transport, which brings up to 8 MiB.
// Written out, each of its bytes may take six, as a control character does; the file is whole all the same.
TEST(Settings, KeepsTheLongestTextThatAReplyCanBringAcrossARestart) {
    constexpr std::size_t kLongestReplyBytes = 8 << 20;
    const TemporaryFolder folder;
    const std::string notice(kLongestReplyBytes, '\x01');
    Settings before;
    before.open(folder.path("settings"));
    before.setString("s.noticeText", notice);
    before.setInt("i.gold", 5);
    ASSERT_TRUE(before.flush());

    Settings after;
    after.open(folder.path("settings"));
    EXPECT_TRUE(after.getString("s.noticeText") == notice) << "the notice is lost";
    EXPECT_EQ(after.getInt("i.gold"), 5);
    EXPECT_FALSE(std::filesystem::exists(folder.path("settings.damaged")));
}

TEST(Settings, SetsAsideAFileThatIsNoObjectOfSettings) {
    const TemporaryFolder folder;
    const std::string whole = R"({"b": true, "i": 5, "s": "text"})";
    Settings settings;
    for (const std::string& damaged :
         {std::string("{\"cut"), whole.substr(0, whole.size() * 2 / 3), std::string("[1, 2]"), std::string("\"text\""),
          std::string("7"),
          // Read member by member only where the outline holds.
          std::string(R"({"i": 1 "s": "text"})"), std::string(R"({"i": 1e400, "s": "te)")}) {
        folder.write("settings", damaged);
        settings.open(folder.path("settings"));
        EXPECT_TRUE(settings.keys().empty()) << damaged;
        settings.setInt("i", 1);
        EXPECT_TRUE(settings.flush());
    }
    EXPECT_EQ(readFile(folder.path("settings.damaged"), file_limit::kSettingsBytes), "{\"cut");
    EXPECT_EQ(readFile(folder.path("settings.damaged-5"), file_limit::kSettingsBytes), "7");

    // So is one larger than any memory, which is never read whole.
    std::filesystem::resize_file(folder.path("settings"), std::uintmax_t{1} << 40);
    settings.open(folder.path("settings"));
    EXPECT_TRUE(settings.keys().empty());
    EXPECT_EQ(std::filesystem::file_size(folder.path("settings.damaged-8")), std::uintmax_t{1} << 40);
    EXPECT_FALSE(std::filesystem::exists(folder.path("settings")));
}

// Another build, or a hand, may put there what this one cannot hold. It costs that member alone, and stays for them.
TEST(Settings, ReadsAMemberOfAnUnknownKindAsAbsentAndKeepsIt) {
    // In the form the store writes, so that a rewrite must give back the very same text.
    const auto file = [](int number, std::string_view unknown) {
        return "{\n\t\"b\" : true,\n\t\"f\" : 0.5,\n\t\"i\" : " + std::to_string(number) +
               ",\n\t\"s\" : \"text\",\n\t\"x\" : " + std::string(unknown) + "\n}\n";
    };
    const std::pair<const char*, const char*> unknownKinds[] = {{"list", "\n\t[\n\t\t1\n\t]"},
                                                                {"null", "null"},
                                                                {"object", "\n\t{\n\t\t\"a\" : 1\n\t}"},
                                                                {"2^31", "2147483648"},
                                                                {"-2^31-1", "-2147483649"},
                                                                {"2^53", "9007199254740992"},
                                                                {"2^64-1", "18446744073709551615"},
                                                                {"-2^63", "-9223372036854775808"}};
    for (const auto& [kind, value] : unknownKinds) {
        const TemporaryFolder folder;
        folder.write("settings", file(-5, value));
        Settings settings;
        settings.open(folder.path("settings"));
        EXPECT_TRUE(settings.getBool("b")) << kind;
        EXPECT_EQ(settings.getFloat("f"), 0.5f) << kind;
        EXPECT_EQ(settings.getInt("i"), -5) << kind;
        EXPECT_EQ(settings.getString("s"), "text") << kind;
        EXPECT_TRUE(settings.getBool("x", true)) << kind;
        EXPECT_EQ(settings.getInt("x", 7), 7) << kind;
        EXPECT_EQ(settings.getDouble("x", 7), 7) << kind;
        EXPECT_EQ(settings.getString("x", "none"), "none") << kind;
        // Listed as held, as a member of a known kind that is read as another is, so that those who copy or clear keys
        // by the list see it.
        EXPECT_THAT(settings.keys(), testing::ElementsAre("b", "f", "i", "s", "x")) << kind;
        EXPECT_FALSE(std::filesystem::exists(folder.path("settings.damaged"))) << kind;

        settings.setInt("i", 6);
        ASSERT_TRUE(settings.flush());
        EXPECT_EQ(readFile(folder.path("settings"), file_limit::kSettingsBytes), file(6, value)) << kind;
        settings.setString("x", "mine");
        settings.flush();
        settings.open(folder.path("settings"));
        EXPECT_EQ(settings.getString("x"), "mine") << kind;
        settings.remove("x");
        settings.flush();
        EXPECT_EQ(readFile(folder.path("settings"), file_limit::kSettingsBytes)->find("\"x\""), std::string::npos)
            << kind;
    }

    // Beyond 64 bits the reader has a number only as a real, and so has the store, never as an int.
    const TemporaryFolder folder;
    folder.write("settings", R"({"i": 18446744073709551616, "s": "text"})");
    Settings settings;
    settings.open(folder.path("settings"));
    EXPECT_EQ(settings.getInt("i", 7), 7);
    EXPECT_EQ(settings.getDouble("i"), 18446744073709551616.0);
    EXPECT_EQ(settings.getString("s"), "text");
}

// What the reader cannot hold at all costs that member alone too. It is listed, so that whoever checks a file by its
// keys sees it; with nothing else to write it back as, a rewrite leaves a null in its place.
TEST(Settings, ReadsAMemberThatTheReaderCannotHoldAsAbsent) {
    const std::pair<const char*, std::string> unheld[] = {{"past a double", "1e400"},
                                                          {"below a double", "-1e400"},
                                                          {"half a pair", R"("\ud800")"},
                                                          {"deep", std::string(200, '[') + std::string(200, ']')},
                                                          {"deep in a string", R"({"]": [[1], "}"], "x": 1e999})"}};
    for (const auto& [kind, value] : unheld) {
        const TemporaryFolder folder;
        folder.write("settings", R"({"b": true, "x": )" + value + R"(, "s": "a, \"b\": {c}", "i": -5})");
        Settings settings;
        settings.open(folder.path("settings"));
        EXPECT_TRUE(settings.getBool("b")) << kind;
        EXPECT_EQ(settings.getString("s"), R"(a, "b": {c})") << kind;
        EXPECT_EQ(settings.getInt("i"), -5) << kind;
        EXPECT_EQ(settings.getInt("x", 7), 7) << kind;
        EXPECT_THAT(settings.keys(), testing::ElementsAre("b", "i", "s", "x")) << kind;
        EXPECT_FALSE(std::filesystem::exists(folder.path("settings.damaged"))) << kind;

        settings.setInt("i", 6);
        ASSERT_TRUE(settings.flush());
        EXPECT_THAT(*readFile(folder.path("settings"), file_limit::kSettingsBytes), testing::HasSubstr("\"x\" : null"))
            << kind;
        settings.open(folder.path("settings"));
        EXPECT_THAT(settings.keys(), testing::ElementsAre("b", "i", "s", "x")) << kind;
        EXPECT_EQ(settings.getInt("i"), 6) << kind;
        EXPECT_EQ(settings.getString("s"), R"(a, "b": {c})") << kind;
    }
}

TEST(Settings, ReadsAFileWithMoreAfterItsSettingsAndKeepsIt) {
    const TemporaryFolder folder;
    const std::string content = "// edited by hand\n{\"i.gold\": 5, \"b.sound\": true}}\n";
    folder.write("settings", content);
    Settings settings;
    settings.open(folder.path("settings"));
    EXPECT_EQ(settings.getInt("i.gold"), 5);
    EXPECT_TRUE(settings.getBool("b.sound"));
    EXPECT_EQ(readFile(folder.path("settings"), file_limit::kSettingsBytes), content);
    EXPECT_FALSE(std::filesystem::exists(folder.path("settings.damaged")));
}

TEST(Settings, ReportsAFailedWriteAndMakesUpForIt) {
    const TemporaryFolder folder;
    Settings settings;
    settings.open(folder.path("later/settings"));
    settings.setInt("i", 1);
    EXPECT_FALSE(settings.flush());
    std::filesystem::create_directory(folder.path("later"));
    EXPECT_TRUE(settings.flush());
    EXPECT_TRUE(readFile(folder.path("later/settings"), file_limit::kSettingsBytes));
}

TEST(Settings, SurvivesBeingKilledWhileWriting) {
    const TemporaryFolder folder;
    Settings settings;
    settings.open(folder.path("settings"));
    settings.setString("ballast", std::string(200'000, 'x'));
    settings.flush();
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        for (int n = 1; writer == 0; ++n) {
            settings.setInt("left", n);
            settings.setInt("right", n);
            settings.flush();
        }
        usleep(1000 + round * 700);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        settings.open(folder.path("settings"));
        ASSERT_EQ(settings.getString("ballast").size(), 200'000u);
        ASSERT_EQ(settings.getInt("left"), settings.getInt("right"));
    }
}
