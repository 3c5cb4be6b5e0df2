/*
 * Runs an X server without a monitor, and lets a test act on it and look at it. The constructor
 * starts Xvfb and learns its display number, which xdotool and the programs under test then use.
 * Input goes through xdotool, while the picture is read from a file that the server keeps in the
 * temporary folder. Looking happens once per call, so callers that expect a change wrap the look
 * in the polling function.
 */
#include "desktop/VirtualDisplay.h"

#include "engine/files/Files.h"
#include "shell/Phone.h"

#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr int kWidth = 960;
constexpr int kHeight = 640;

// A design unit is 2 pixels, and y counts from the bottom instead of the top: (400, 60) becomes
// (800, 520).
std::pair<int, int> toPixel(engine::Point place) {
    return {static_cast<int>(2 * place.x), kHeight - static_cast<int>(2 * place.y)};
}

// Adds up the differences in red, green and blue. 13 in each makes 39 and still passes, while a
// sum of 40 does not.
bool looksAlike(support::Pixel a, support::Pixel b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 40;
}

} // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // The condition is asked before the clock, so it is tried at least once, even when a single
    // try takes very long.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// The server's command needs the folder's path, so m_folder has to stay declared before m_server.
// If no number arrives within the minute, the name stays empty.
VirtualDisplay::VirtualDisplay()
    : m_server({"Xvfb", "-displayfd", "1", "-screen", "0", "960x640x24", "-nolisten", "tcp", "-noreset", "-nocursor",
                "-fbdir", m_folder.getPath()}) {
    // The server picks a free display, and prints its number on a line of its own once it is ready.
    eventually([this] {
        std::istringstream lines(m_server.getOutput());
        // A last line without its line break is passed over, since the number may be half written:
        // a 1 could still become 12.
        for (std::string line; std::getline(lines, line) && !lines.eof();)
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
                m_name = ':' + line;
        return !m_name.empty();
    });
}

bool VirtualDisplay::perform(const support::Process::Command& arguments) const {
    // A search with --sync can wait without end, so timeout turns that into a failure after 60
    // seconds.
    support::Process::Command command = {"env", "DISPLAY=" + m_name, "timeout", "60", "xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return support::Process(command).wait() == 0;
}

bool VirtualDisplay::click(engine::Point place) const {
    const auto [x, y] = toPixel(place);
    return perform({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

bool VirtualDisplay::shows(const std::string& resource, engine::Point place) const {
    const support::Picture screen = grab();
    const support::Picture wanted = support::loadPicture(desktop::getInstallFolder() / "resources/960x640" / resource);
    const auto [centerX, centerY] = toPixel(place);
    int solid = 0;
    int alike = 0;
    for (int y = 0; y < wanted.height; ++y) {
        for (int x = 0; x < wanted.width; ++x) {
            const support::Pixel pixel = support::pixelAt(wanted, x, y);
            // Pixels that are even partly transparent show what lies behind them, so they are not
            // compared.
            if (pixel[3] < 255)
                continue;
            ++solid;
            alike +=
                looksAlike(pixel, support::pixelAt(screen, std::clamp(centerX - wanted.width / 2 + x, 0, kWidth - 1),
                                                   std::clamp(centerY - wanted.height / 2 + y, 0, kHeight - 1)));
        }
    }
    // More than three quarters must match: of 1000 solid pixels 751 are enough and 750 are not. A
    // picture without solid pixels is never shown.
    return alike > solid * 3 / 4;
}

/// The server keeps its screen in a file that ends with the pixels, as blue, green, red and a spare byte.
support::Picture VirtualDisplay::grab() const {
    // The length of the header is not fixed here, so up to 64 KiB are allowed for it and the
    // 2457600 bytes of pixels are counted back from the end of the file.
    constexpr std::size_t kMostHeaderBytes = 64 << 10;
    const std::string file =
        engine::readFile(m_folder.getPath() / "Xvfb_screen0", 4 * kWidth * kHeight + kMostHeaderBytes).value();
    support::Picture picture{kWidth, kHeight, {file.end() - 4 * kWidth * kHeight, file.end()}};
    for (std::size_t first = 0; first < picture.rgba.size(); first += 4)
        std::swap(picture.rgba[first], picture.rgba[first + 2]);
    return picture;
}
