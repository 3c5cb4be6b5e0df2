#pragma once

#include "engine/core/Geometry.h"
#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"
#include "shell/Device.h"
#include "shell/Phone.h"
#include "support/VirtualClock.h"

#include <functional>
#include <vector>

namespace desktop {
class Window;
}

namespace support {

/// A device that only takes notes.
struct RecordingDevice : desktop::Device {
    void setClipboardText(const std::string& text) override { clipboard = text; }
    void openInBrowser(const std::string& url) override { openedUrls.push_back(url); }

    std::string clipboard;
    std::vector<std::string> openedUrls;
};

/// The whole game for tests and journeys: the real library, Java VM and server, seeded and on virtual time.
///
/// Java's background jobs run between frames, so the same seed and the same touches give the same game. Nothing is
/// drawn, and no GL context made, until a picture is asked for. A process gets one harness, ever. Places are in design
/// units from the bottom left, as in the configuration.
class Harness {
public:
    struct Setup {
        desktop::Options options{.size = {960, 640}};
        /// Holds the server's database and the clock; the data folder when empty. Devices that share it play together.
        std::filesystem::path worldFolder;
        std::uint32_t seed = 1;
    };

    /// How long, in virtual seconds, anything is waited for unless told otherwise.
    static constexpr float kPatienceSeconds = 15;

    /// Starts all but the game itself, so that the settings and the server can still be prepared. Null, with the
    /// reason, on failure.
    static std::unique_ptr<Harness> start(const Setup& setup, std::string& error);
    /// Closes the game as closing its window does.
    ~Harness();

    /// Has Java call the renderer entry.
    void launch();

    // Time.

    void setFrameRate(float framesPerSecond) { m_frameSeconds = 1 / framesPerSecond; }
    float getFrameSeconds() const { return m_frameSeconds; }
    /// One frame.
    void step();
    void wait(float seconds);
    /// Plays frames until the condition holds; false when it has not in time.
    bool waitUntil(const std::function<bool()>& condition, float seconds = kPatienceSeconds);
    /// Waits until no request is under way and every answer has been delivered.
    bool settle();
    VirtualClock& getClock() { return m_clock; }
    /// While Java is held no request leaves and no answer comes, as on a very slow network.
    void holdJava(bool held) { m_javaHeld = held; }
    /// Whether Java had work in the last frame: it is done by the frame's end, but its answers are still on their way.
    bool hasJavaJustWorked() const { return m_secondsSinceJavaWorked == 0; }

    // Input.

    void touch(engine::host::TouchPhase phase, engine::Point place, int finger = 0);
    /// Down for one frame, and a frame after.
    void tap(engine::Point place);
    void drag(engine::Point from, engine::Point to, float seconds = 0.5f);
    /// Waits until the spinner is gone and the button can be pressed, then taps its middle. Gives what went wrong, or
    /// nothing: a touch that something else takes is an error. `index` picks among several, as in `findButtons`.
    std::optional<std::string> press(std::string_view className, int tag, int index = 0);
    void back();
    /// False when no text field has the focus.
    bool type(std::string_view text);
    void enterBackground();
    void enterForeground();

    // Looking.

    /// Draws the game as it is now. Empty when nothing can draw here.
    engine::Screenshot capture();
    /// Saves that picture as a PNG file, making its folder.
    bool shot(const std::filesystem::path& file);
    /// The failed assertions and missing resources since the last call.
    std::vector<std::string> takeProblems();

    desktop::Phone& getPhone() { return *m_phone; }
    /// Where the server's database and the clock are kept.
    const std::filesystem::path& getWorldFolder() const { return m_worldFolder; }
    RecordingDevice& getDevice() { return m_device; }
    /// Null when the game plays on a server elsewhere.
    server::TestHooks* getServerHooks();

private:
    Harness(const Setup& setup, const std::filesystem::path& worldFolder);

    bool draw();

    Setup m_setup;
    std::filesystem::path m_worldFolder;
    VirtualClock m_clock;
    RecordingDevice m_device;
    std::unique_ptr<desktop::Phone> m_phone;
    std::unique_ptr<desktop::Window> m_window;
    float m_frameSeconds = 1.0f / 60;
    float m_secondsSinceJavaWorked = 0;
    bool m_javaHeld = false;
};

} // namespace support
