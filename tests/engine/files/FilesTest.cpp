#include "engine/files/Files.h"

#include "TemporaryFolder.h"
#include "engine/files/Settings.h"

#include <gmock/gmock.h>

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
    EXPECT_EQ(files.read("a.txt"), "packaged a");

    folder.write("small/a.txt", "made later");
    EXPECT_EQ(files.read("a.txt"), "made later");
    EXPECT_EQ(files.read("b.txt"), "packaged b");
    EXPECT_EQ(files.fullPath("big"), folder.path("package/big"));
    for (const char* unreadable : {"c.txt", "big", ""})
        EXPECT_FALSE(files.read(unreadable)) << unreadable;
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

TEST(Settings, SetsEveryDamagedFileAside) {
    const TemporaryFolder folder;
    Settings settings;
    for (const char* damaged : {"{\"cut", "{\"a\": 1, \"b\": []}"}) {
        folder.write("settings", damaged);
        settings.open(folder.path("settings"));
        EXPECT_TRUE(settings.keys().empty());
        settings.setInt("i", 1);
        EXPECT_TRUE(settings.flush());
    }
    EXPECT_EQ(readFile(folder.path("settings.damaged")), "{\"cut");
    EXPECT_EQ(readFile(folder.path("settings.damaged-2")), "{\"a\": 1, \"b\": []}");
}

TEST(Settings, ReadsAFileWithMoreAfterItsSettingsAndKeepsIt) {
    const TemporaryFolder folder;
    const std::string content = "// edited by hand\n{\"i.gold\": 5, \"b.sound\": true}}\n";
    folder.write("settings", content);
    Settings settings;
    settings.open(folder.path("settings"));
    EXPECT_EQ(settings.getInt("i.gold"), 5);
    EXPECT_TRUE(settings.getBool("b.sound"));
    EXPECT_EQ(readFile(folder.path("settings")), content);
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
    EXPECT_TRUE(readFile(folder.path("later/settings")));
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
