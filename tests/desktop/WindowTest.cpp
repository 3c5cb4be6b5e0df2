/*
 * Runs the window, the phone and the frame loop in the test's own process on a virtual display,
 * while a second thread plays. The main thread sets everything up, puts a probe layer into the
 * scene and stays in the frame loop. The player thread sends input through xdotool or as SDL
 * events, and follows the effect by the probe's counters and the picture on the screen. Its last
 * act is to post the quit event that ends the loop, after which the threads are joined and the
 * typed text is checked.
 */
#include "shell/Window.h"

#include "desktop/VirtualDisplay.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TextInput.h"
#include "shell/FrameLoop.h"
#include "support/Harness.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace {

using desktop::Window;
using engine::Point;

constexpr const char* kPicture = "spinner-badge.png";
/// Where the keys for the left half would like to land.
constexpr Point kButtonPlace{120, 160};
constexpr Point kMovedPlace{400, 60};

/// A button that jumps away when pressed, over a layer that counts what else it hears. The back key opens a text field.
class Probe : public engine::Layer, public engine::TextReceiver {
public:
    Probe() {
        auto* button = engine::MenuItem::create(engine::Sprite::create(kPicture), nullptr, nullptr,
                                                [](engine::MenuItem* item) { item->setPosition(kMovedPlace); });
        button->setPosition(kButtonPlace);
        auto* menu = engine::Menu::create();
        menu->addChild(button);
        addChild(menu);
        setContentSize({}); // Or the keys would take the whole window for a text field, and avoid it.
        setTouchEnabled(true);
        setKeypadEnabled(true);
        scheduleUpdate();
    }

    void update(float) override { ++frames; }

    // The raised count is at least 1 and so returns true, which claims the touch and brings its
    // end or cancellation here as well.
    bool onTouchBegan(const engine::Touch& touch) override { return ++fingersOn(touch); }
    void onTouchEnded(const engine::Touch& touch) override { --fingersOn(touch); }
    void onTouchCancelled(const engine::Touch& touch) override { --fingersOn(touch); }
    void keyBackClicked() override {
        // The focus is taken before the count goes up, because the player thread waits for the
        // count and types later on the strength of it.
        takeFocus();
        ++backKeys;
    }

    void insertText(std::string_view text) override { typed += text; }
    void deleteBackward() override { typed += '<'; }
    void confirmText() override {
        dropFocus();
        confirmed = true;
    }

    // The counters are atomic because the frame loop's thread changes them while the player thread
    // reads them. The typed text needs no such care, as the main thread alone both writes and
    // reads it.
    std::atomic<int> leftFingers = 0;
    std::atomic<int> rightFingers = 0;
    std::atomic<int> backKeys = 0;
    std::atomic<bool> confirmed = false;
    std::atomic<int> frames = 0;
    std::string typed;

private:
    // The game is 480 units wide, so 240 is the middle. The half is judged anew for each event,
    // which means that a touch must end in the half where it began for the counts to return to 0.
    std::atomic<int>& fingersOn(const engine::Touch& touch) {
        return touch.location.x < 240 ? leftFingers : rightFingers;
    }
};

// SDL copies the event into its queue and accepts it from any thread, so a local event posted by
// the player thread is enough.
void post(SDL_Event event) {
    SDL_PushEvent(&event);
}

void postWindowEvent(SDL_WindowEventID what) {
    post({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
}

/// The virtual display's swap does not wait, so only the loop's own pacing keeps the game from spinning a core.
void expectPacedAt(int hertz, const Probe& probe) {
    constexpr auto kSample = std::chrono::milliseconds(500);
    constexpr float kSlack = 1.25f;
    const int before = probe.frames;
    std::this_thread::sleep_for(kSample);
    // At 60 hertz the half second allows 0.5 * 60 * 1.25 + 1 = 38.5, so 38 frames pass and 39
    // fail. There is no lower bound, as a slow machine is no fault of the pacing.
    EXPECT_LE(probe.frames - before, std::chrono::duration<float>(kSample).count() * float(hertz) * kSlack + 1);
}

// Takes 100 milliseconds, and would mistake a loop with longer pauses between frames for one that
// has stopped.
bool standsStill(const Probe& probe) {
    const int before = probe.frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return probe.frames == before;
}

/// What a player does, from outside the frame loop's thread.
void play(const VirtualDisplay& display, const Probe& probe, int hertz) {
    ASSERT_TRUE(eventually([&] { return display.shows(kPicture, kButtonPlace); }));
    expectPacedAt(hertz, probe);
    // Key presses go to the window with the focus, and without a window manager nobody else would
    // give it.
    ASSERT_TRUE(display.perform({"search", "--name", "Quenfall", "windowfocus", "--sync"}));

    display.perform({"keydown", "z", "keydown", "Right"});
    // Both keys are held at once, z for the left half and Right for the right one, so each must
    // have a finger of its own.
    ASSERT_TRUE(eventually([&] { return probe.leftFingers == 1 && probe.rightFingers == 1; }));
    display.perform({"keyup", "z"});
    ASSERT_TRUE(eventually([&] { return probe.leftFingers == 0 && probe.rightFingers == 1; }));
    EXPECT_TRUE(display.shows(kPicture, kButtonPlace)) << "a key pressed the button";

    // There is no window manager to minimise the window.
    postWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // The Right key is still down, so it is leaving the window that must lift its finger.
    ASSERT_TRUE(eventually([&] { return probe.rightFingers == 0; }));
    const int framesOnLeaving = probe.frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(probe.frames, framesOnLeaving) << "the game went on in the background";
    // The key goes up while the game is away, so that nothing is held when it returns.
    display.perform({"keyup", "Right"});
    postWindowEvent(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(eventually([&] { return !standsStill(probe); }));
    postWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(eventually([&] { return standsStill(probe); }));
    postWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(eventually([&] { return !standsStill(probe); }));

    // Twice as wide as the game: bars of 240 pixels stand beside the half-size picture.
    display.perform({"search", "--name", "Quenfall", "windowsize", "--sync", "960", "320"});
    // Waits until the new size has been drawn, since a click before that would be measured against
    // the old layout.
    ASSERT_TRUE(eventually([&] { return !display.shows(kPicture, kButtonPlace); }));
    // The picture is now one pixel to the unit and starts at 240, so 360 - 240 = 120 and 320 - 160
    // = 160 hit the button at its first place.
    display.perform({"mousemove", "360", "160", "click", "1"});
    display.perform({"key", "Escape"});
    ASSERT_TRUE(eventually([&] { return probe.backKeys == 1; }));
    display.perform({"search", "--name", "Quenfall", "windowsize", "--sync", "960", "640"});
    // Back at the old size, shows can measure again, and finding the button at its second place
    // proves that the click arrived.
    ASSERT_TRUE(eventually([&] { return display.shows(kPicture, kMovedPlace); }));

    // The text field has the focus now, so z has to arrive as a letter and not as a finger on the
    // left half.
    display.perform({"key", "x", "space", "BackSpace", "z", "Return"});
    ASSERT_TRUE(eventually([&] { return probe.confirmed.load(); }));
}

TEST(WindowTest, MouseKeysAndResizingReachTheGameAndChangeThePicture) {
    const VirtualDisplay display;
    const support::TempFolder folder;
    // SDL reads these variables when the window is opened, so they are set before that, and before
    // the second thread exists.
    setenv("DISPLAY", display.getName().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("LP_NUM_THREADS", "2", 1);

    std::string error;
    support::RecordingDevice device;
    const auto phone = desktop::Phone::switchOn({.dataDir = folder.getPath()}, {}, device, error);
    const auto window = Window::open(Window::Kind::Resizable, {960, 640}, error);
    ASSERT_TRUE(phone && window) << error;
    phone->startEngine(/*drawing=*/true, /*sound=*/false);
    phone->createSurface(window->getSurfaceSize());

    // This reference keeps the probe alive after the engine has stopped, for the check at the end.
    const auto probe = engine::makeRef<Probe>();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(probe);
    engine::Director::instance().replaceScene(scene);

    std::thread player([&] {
        play(display, *probe, window->getRefreshRateHertz());
        // A failed ASSERT in play returns from play alone, so the quit event is posted in that
        // case too and the frame loop does not run on forever.
        post({.type = SDL_QUIT});
    });
    desktop::FrameLoop(*window, *phone).run();
    player.join();
    phone->stopEngine();

    // The probe notes a deletion as < and removes nothing, so the space before it stays in the
    // text.
    EXPECT_EQ(probe->typed, "x <z");
}

} // namespace
