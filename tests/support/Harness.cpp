/*
 * Drives the game frame by frame on a virtual clock. start() brings up the phone and the engine
 * without drawing, launch() creates the surface, and step() plays one frame: Java's jobs first,
 * then the clock, then the host's tick. Waiting, dragging, pressing and typing build on step(), so
 * conditions are checked between frames.
 */
#include "support/Harness.h"

#include "Base/Device/OVSpinner.h"
#include "Layer/Common/Screen.h"
#include "engine/core/Clock.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "shell/JavaPart.h"
#include "shell/Window.h"
#include "support/SceneQuery.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>

namespace support {
namespace {

namespace host = engine::host;
using engine::Point;
using host::TouchPhase;

/// Longer than an answer's hand-over and a retry's delay together.
constexpr float kQuietSeconds = 0.3f;

bool isSpinnerShown() {
    return ov::OVSpinner::sharedSpinner()->isVisible();
}

// Climbs from the node itself to the nearest Screen above it and takes that one's answer. A node
// under no Screen counts as not busy.
bool isOnBusyScreen(const engine::Node& node) {
    const auto* screen = dynamic_cast<const Screen*>(&node);
    return screen ? screen->isBusy() : node.getParent() && isOnBusyScreen(*node.getParent());
}

} // namespace

// The game's own server runs on this clock, so a fixed start makes runs repeatable. A server given
// by URL does not, so the clock then starts at the machine's time.
Harness::Harness(const Setup& setup, const std::filesystem::path& worldFolder)
    : m_setup(setup), m_worldFolder(worldFolder),
      m_clock(worldFolder / "virtual-clock",
              setup.options.serverUrl.empty() ? VirtualClock::kUsualStartSeconds : std::time(nullptr)) {}

std::unique_ptr<Harness> Harness::start(const Setup& setup, std::string& error) {
    // Holds the game to what a phone's GPU offers, and keeps parallel tests off each other's cores.
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    // The last argument 0 keeps a value that the environment already has; the 1 above replaces it.
    setenv("LP_NUM_THREADS", "0", 0);

    const std::filesystem::path world = setup.worldFolder.empty() ? setup.options.dataDir : setup.worldFolder;
    std::unique_ptr<Harness> harness(new Harness(setup, world));
    // Refers into the heap object, so the callbacks below stay valid when the pointer is handed to
    // the caller.
    const VirtualClock& clock = harness->m_clock;
    const desktop::Phone::Tuning tuning{
        .steppedJava = true,
        .server = {.databaseFile = harness->m_worldFolder / "server.db",
                   .clock = [&clock] { return clock.seconds(); },
                   .seed = setup.seed},
    };
    harness->m_phone = desktop::Phone::switchOn(setup.options, tuning, harness->m_device, error);
    if (!harness->m_phone)
        return nullptr;

    engine::clock::setSource([&clock] { return clock.microseconds(); });
    engine::random::seed(setup.seed);
    harness->m_phone->startEngine(/*drawing=*/false, /*sound=*/false);
    return harness;
}

Harness::~Harness() {
    if (!m_phone)
        return;
    m_phone->stopEngine();
    m_clock.save();
    // The source's callback refers to m_clock, which goes with this object, so the engine must not
    // keep it.
    engine::clock::setSource(nullptr);
}

void Harness::launch() {
    m_phone->createSurface(m_setup.options.size);
    // The game seeds this generator from the clock, which starts at the same time whatever the seed.
    srand48(m_setup.seed);
}

void Harness::step() {
    m_secondsSinceJavaWorked += m_frameSeconds;
    if (m_phone->getJava().getPendingJobCount() > 0) {
        // Exactly 0 is what hasJavaJustWorked() tests. Jobs that are held stay pending and reset
        // this in each frame, so settle() then runs out of time.
        m_secondsSinceJavaWorked = 0;
        if (!m_javaHeld)
            m_phone->getJava().settle();
    }
    m_clock.advance(m_frameSeconds);
    host::tick(m_frameSeconds);
}

void Harness::wait(float seconds) {
    for (long frames = std::lround(seconds / m_frameSeconds); frames > 0; --frames)
        step();
}

bool Harness::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and again after the last: 15 seconds at 60
    // frames a second allow 900 frames and 901 checks.
    for (long frames = std::lround(seconds / m_frameSeconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        step();
    }
    return true;
}

bool Harness::settle() {
    // Earlier quiet does not count. At 60 frames a second about 18 frames without a job must
    // follow, and a new job starts the count again.
    m_secondsSinceJavaWorked = 0;
    return waitUntil([this] { return m_secondsSinceJavaWorked >= kQuietSeconds; });
}

void Harness::touch(TouchPhase phase, Point place, int finger) {
    host::touch(phase, finger, engine::Director::instance().getView().designToSurface(place));
}

void Harness::tap(Point place) {
    drag(place, place, 0);
}

void Harness::drag(Point from, Point to, float seconds) {
    touch(TouchPhase::Began, from);
    // At least one frame passes between down and up, even for the 0 seconds of tap(). Half a
    // second at 60 frames a second gives 30 moves, the 15th of them halfway.
    const long frames = std::max(1L, std::lround(seconds / m_frameSeconds));
    for (long frame = 1; frame <= frames; ++frame) {
        step();
        if (from != to)
            touch(TouchPhase::Moved, from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
    }
    touch(TouchPhase::Ended, to);
    step();
}

std::optional<std::string> Harness::press(std::string_view className, int tag, int index) {
    engine::Ref<engine::MenuItem> button;
    const auto findButton = [&] {
        const auto buttons = findButtons(className, tag);
        // A negative index counts from the end: of 3 buttons, -1 gives place 2. With -4 the sum is
        // -1, which becomes a huge unsigned number and fails the size check below.
        const auto place = static_cast<std::size_t>(index < 0 ? std::ssize(buttons) + index : index);
        button = place < buttons.size() ? buttons[place] : nullptr;
        return button && !isSpinnerShown() && !isOnBusyScreen(*button) &&
               !engine::Director::instance().isChangingScene();
    };
    if (!waitUntil(findButton))
        return isSpinnerShown() ? "the spinner never went away"
                                : fmt::format("{} has no button {} that can be pressed", className, tag);

    const Point place = centerOf(*button);
    touch(TouchPhase::Began, place);
    // A button that takes the touch is selected at once, before another frame. Otherwise the touch
    // is cancelled, so that no finger stays down after the error.
    if (!button->isSelected()) {
        touch(TouchPhase::Cancelled, place);
        return fmt::format("a touch at {:.0f} {:.0f} does not reach button {} of {}", place.x, place.y, tag, className);
    }
    step();
    touch(TouchPhase::Ended, place);
    step();
    return std::nullopt;
}

void Harness::back() {
    host::backKey();
    step();
}

bool Harness::type(std::string_view text) {
    if (!host::wantsText())
        return false;
    host::insertText(text);
    step();
    return true;
}

void Harness::enterBackground() {
    host::enterBackground();
}

void Harness::enterForeground() {
    host::enterForeground();
    step();
}

bool Harness::draw() {
    // An open window also marks that the renderer draws. After a failure it stays null, and the
    // next picture tries again.
    if (!m_window) {
        std::string error;
        m_window = desktop::Window::open(desktop::Window::Kind::Offscreen, m_setup.options.size, error);
        if (!m_window) {
            fmt::print(stderr, "{}\n", error);
            return false;
        }
        engine::Renderer::instance().open(/*drawing=*/true);
    }
    host::draw();
    return true;
}

engine::Screenshot Harness::capture() {
    return draw() ? engine::Renderer::instance().readPixels() : engine::Screenshot{};
}

bool Harness::shot(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    return draw() && engine::Renderer::instance().saveScreenshot(file);
}

std::vector<std::string> Harness::takeProblems() {
    std::vector<std::string> problems;
    for (const std::string& assertion : engine::diagnostics::failedAssertions())
        problems.push_back("failed assertion: " + assertion);
    for (const std::string& miss : engine::diagnostics::misses())
        problems.push_back("missing " + miss);
    engine::diagnostics::clear();
    return problems;
}

server::TestHooks* Harness::getServerHooks() {
    return m_phone->getServer() ? &m_phone->getServer()->hooks() : nullptr;
}

} // namespace support
