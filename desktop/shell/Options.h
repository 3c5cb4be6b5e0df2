#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace desktop {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Reads "WxH"; nothing when it is malformed or no window could have that size.
std::optional<PixelSize> parsePixelSize(std::string_view text);

/// What the player asked for on the command line.
struct Options {
    /// Empty for the usual place.
    std::filesystem::path dataDir;
    PixelSize size{1136, 640};
    /// Empty for a server inside this process.
    std::string serverUrl;
    bool fullscreen = false;

    /// Declares --data-dir, --size and --server, which every program that runs the game takes.
    void addTo(CLI::App& app);
};

/// Parses the command line. Gives the exit code when the program should end here: after --help or --version, or after
/// one line about a bad option.
std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv);

} // namespace desktop
