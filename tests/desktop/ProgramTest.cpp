// The game as a player starts it.

#include "Base/Config/OVConfig.h"
#include "desktop/VirtualDisplay.h"
#include "engine/scene/Director.h"
#include "shell/DataFolder.h"
#include "shell/Phone.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using support::Process;
using testing::HasSubstr;

// Starts the installed game as a separate process and judges it by its exit code, its output, the
// files it leaves and the picture on a virtual display. The data home is a temporary folder, new
// for each test, so no test meets the data of another or of a real player.
class ProgramTest : public testing::Test {
protected:
    /// With no display and no sound device, unless the environment given brings them.
    Process::Command game(const Process::Command& environment, const Process::Command& arguments) const {
        Process::Command command = {"env",
                                    "-uDISPLAY",
                                    "-uWAYLAND_DISPLAY",
                                    "-uSDL_VIDEODRIVER",
                                    "SDL_AUDIODRIVER=none",
                                    "LP_NUM_THREADS=2",
                                    "XDG_DATA_HOME=" + m_home.getPath().string()};
        // env applies its assignments from left to right, so the values given here replace the
        // ones above: a later XDG_DATA_HOME= leaves that variable empty. They have to stand before
        // the program's path, since what follows it goes to the game.
        command.insert(command.end(), environment.begin(), environment.end());
        command.push_back(desktop::getInstallFolder() / "quenfall");
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }

    support::TempFolder m_home;
};

TEST_F(ProgramTest, ExplainsItself) {
    // Both options have to answer and exit with 0 even though there is no display.
    for (const auto& [option, answer] : {std::pair("--help", "--data-dir DIR"), {"--version", "Quenfall 1."}}) {
        Process process(game({}, {option}));
        EXPECT_EQ(process.wait(), 0);
        EXPECT_THAT(process.getOutput(), HasSubstr(answer));
    }
}

TEST_F(ProgramTest, RefusesWithOneClearLine) {
    std::string error;
    // The folder is held open until the end of the test, so that the game finds it in use when its
    // case comes.
    const auto busyFolder = desktop::DataFolder::open(m_home.getPath() / "busy", error);
    // None of the cases has a display to open. Those that expect another reason, such as a wrong
    // --size, therefore also show that it is found before the missing display is.
    const struct {
        Process::Command environment;
        Process::Command arguments;
        const char* reason;
    } cases[] = {
        {{}, {}, "no display"},
        {{"DISPLAY=:64999"}, {}, "no display"},
        {{"QUENFALL_JAVA_HOME=/nowhere"}, {}, "no Java"},
        {{"XDG_DATA_HOME=", "HOME="}, {}, "--data-dir"},
        {{}, {"--data-dir", "/proc/quenfall"}, "cannot use the data folder /proc/quenfall"},
        {{}, {"--data-dir", "/proc"}, "cannot use the data folder /proc"},
        {{}, {"--data-dir", busyFolder->getPath()}, "another Quenfall"},
        {{}, {"--size", "960"}, "--size"},
        {{}, {"--size", "0x640"}, "--size"},
        {{}, {"--size", "960x640x2"}, "--size"},
        {{}, {"--server", "example.org"}, "--server"},
        {{}, {"--colour"}, "--colour"},
    };
    for (const auto& refusal : cases) {
        Process process(game(refusal.environment, refusal.arguments));
        EXPECT_THAT(process.wait(), testing::AnyOf(1, 2)) << refusal.reason;
        EXPECT_THAT(process.getOutput(), HasSubstr(refusal.reason));
        // MatchesRegex has to match the whole output, so a second line or a message without the
        // program's name in front would fail.
        EXPECT_THAT(process.getOutput(), testing::MatchesRegex("quenfall: [^\n]*\n"));
    }
}

TEST_F(ProgramTest, OpensAWindowKeepsItsDataPrivateAndClosesCleanly) {
    // Declared before the process, and so destroyed after it: the game does not lose its display
    // while it is running.
    const VirtualDisplay display;
    // The folder's name is not ASCII while LC_ALL=C is set, so the path has to come through a
    // plain locale unharmed.
    const fs::path dataHome = m_home.getPath() / "公主";
    Process process(game({"DISPLAY=" + display.getName(), "LC_ALL=C", "XDG_DATA_HOME=" + dataHome.string()}, {}));
    // With --sync the search waits for a visible window, and the time limit in perform ends the
    // wait if none appears.
    ASSERT_TRUE(display.perform({"search", "--sync", "--onlyvisible", "--name", "Quenfall"})) << process.getOutput();

    EXPECT_EQ(process.terminate(), 0) << process.getOutput();
    // The permissions are compared for equality, so a single bit for the group or for others is
    // enough to fail.
    EXPECT_EQ(fs::status(dataHome / "quenfall").permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(dataHome / "quenfall/device-id"));
    EXPECT_EQ(fs::status(dataHome / "quenfall/server.db").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ProgramTest, AClickOnTheTitleScreenChangesThePicture) {
    // The button's place is looked up in the test's own process, not in the game's, so the view
    // here is given its size first.
    engine::Director::instance().getView().setFrameSize({480, 320});
    const std::string button = ov::config().stdStringForKey("scene.start.login.asGuest.image");
    const engine::Point place = ov::config().pointForKey("scene.start.login.asGuest.position");

    const VirtualDisplay display;
    Process process(game({"DISPLAY=" + display.getName()}, {"--size", "960x640"}));
    ASSERT_TRUE(eventually([&] { return display.shows(button, place); })) << process.getOutput();
    // The click is repeated with each poll, because one that comes before the screen is ready to
    // take it would have no effect.
    EXPECT_TRUE(eventually([&] { return display.click(place) && !display.shows(button, place); }));
    EXPECT_EQ(process.terminate(), 0) << process.getOutput();
}

} // namespace
