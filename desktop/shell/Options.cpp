/*
 * Turns the command line into an Options value or an exit code. The callbacks that addTo registers
 * run inside parseCommandLine, so addTo comes first, and the Options object must stay where it is
 * until parsing is over. A callback refuses a value by throwing, which ends as one line on stderr
 * and exit code 2.
 */
#include "shell/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>

namespace desktop {
namespace {

constexpr int kSmallestSidePixels = 160;
constexpr int kLargestSidePixels = 8192;
constexpr int kUsageExitCode = 2;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // A number too large for an int leaves the side at 0, as does empty text, and the lower limit
    // then refuses it. The comparison with the end refuses leftovers: in 960x640x2 the second half
    // stops at its x.
    if (std::from_chars(text.data(), end, side).ptr != end || side < kSmallestSidePixels || side > kLargestSidePixels)
        return std::nullopt;
    return side;
}

} // namespace

std::optional<PixelSize> parsePixelSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height)
        return std::nullopt;
    return PixelSize{*width, *height};
}

void Options::addTo(CLI::App& app) {
    const auto readSize = [this](const std::string& text) {
        const auto parsed = parsePixelSize(text);
        if (!parsed)
            throw CLI::ValidationError("--size", fmt::format("give it as 960x640, each side from {} to {}",
                                                             kSmallestSidePixels, kLargestSidePixels));
        size = *parsed;
    };
    const auto readServer = [this](const std::string& text) {
        // Drops all slashes at the end. For text of nothing but slashes, npos + 1 wraps to 0, so
        // the result is empty and fails the prefix test.
        serverUrl = text.substr(0, text.find_last_not_of('/') + 1);
        if (!serverUrl.starts_with("http://") && !serverUrl.starts_with("https://"))
            throw CLI::ValidationError("--server", "give it as http://HOST:PORT");
    };
    app.add_option("--data-dir", dataDir, "Keep the player's data in this folder")->type_name("DIR");
    app.add_option_function<std::string>("--size", readSize,
                                         fmt::format("Size of the window ({}x{})", size.width, size.height))
        ->type_name("WxH");
    app.add_option_function<std::string>("--server", readServer, "Play on this server, not on one of your own")
        ->type_name("URL");
}

std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // CLI::Success derives from ParseError, so its handler must stay first, or --help would
        // count as a usage error.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", app.get_name(), error.what());
        return kUsageExitCode;
    }
}

} // namespace desktop
