// The platform's access token on the device, which is all that ties the device to the player's account.

#include "driver/Command.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <regex>

namespace driver {
namespace {

namespace fs = std::filesystem;

/// One token for each server, named after it: "platform-token-HOST-SERVERID". Set aside, it gets a suffix.
const std::regex kTokenName(R"(platform-token-.+-[0-9a-f]{32})");
const std::regex kSetAsideName(R"(platform-token-.+-[0-9a-f]{32}\..+)");

std::vector<fs::path> filesNamed(const Call& call, const std::regex& name) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(call.game.getPhone().getDataFolder()))
        if (std::regex_match(entry.path().filename().string(), name))
            files.push_back(entry.path());
    return files;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void rewrite(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

/// Where a token goes when its disk is taken away; its link looks for it in the same folder, once mounted.
const fs::path kUnmounted = "unmounted.off";
const fs::path kMounted = "unmounted";

/// Each way of spoiling the token: some change what the file holds, the others put an entry of another kind in its
/// place.
const std::map<std::string, void (*)(const fs::path& token), std::less<>> kSpoilers = {
    {"cut", [](const fs::path& token) { rewrite(token, readAll(token).substr(0, 32)); }},
    {"noise",
     [](const fs::path& token) {
         // The same bytes each time, and not all of them text.
         std::mt19937 dice(7);
         std::string noise(64, '\0');
         for (char& byte : noise)
             byte = static_cast<char>(std::uniform_int_distribution(0, 255)(dice));
         noise[0] = '\xff';
         rewrite(token, noise);
     }},
    {"empty", [](const fs::path& token) { rewrite(token, {}); }},
    {"stranger", [](const fs::path& token) { rewrite(token, std::string(64, 'a')); }},
    {"unmounted",
     [](const fs::path& token) {
         const fs::path folder = token.parent_path();
         fs::create_directory(folder / kUnmounted);
         fs::rename(token, folder / kUnmounted / token.filename());
         fs::create_symlink(kMounted / token.filename(), token);
     }},
    {"loop",
     [](const fs::path& token) {
         fs::remove(token);
         fs::create_symlink(token.filename(), token);
     }},
    {"fifo",
     [](const fs::path& token) {
         fs::remove(token);
         require(mkfifo(token.c_str(), 0600) == 0, fmt::format("cannot make a FIFO: {}", std::strerror(errno)));
     }},
    {"directory",
     [](const fs::path& token) {
         fs::remove(token);
         fs::create_directory(token);
     }},
    {"device",
     [](const fs::path& token) {
         fs::remove(token);
         fs::create_symlink("/dev/null", token);
     }},
    // Far more than the Java part's memory, yet it takes no room on the disk: its blocks are never written.
    {"huge", [](const fs::path& file) { fs::resize_file(file, std::uintmax_t{1} << 32); }},
    // Far more than the memory of any phone or of the machines that test it, so that no reader can hold it whole.
    {"vast", [](const fs::path& file) { fs::resize_file(file, std::uintmax_t{1} << 40); }},
    // Root reads a file whatever its mode, but nobody reads this one: it is the reader's own memory, where nothing is
    // mapped at the start.
    {"unreadable",
     [](const fs::path& token) {
         fs::remove(token);
         fs::create_symlink("/proc/self/mem", token);
     }},
};

const Command spoilToken(
    "spoil-token cut|noise|empty|stranger|huge|vast|unmounted|loop|fifo|directory|device|unreadable",
    "cuts the device's token to 32 bytes, replaces it by random bytes, empties it, or puts in a well-formed one that "
    "no account has, or makes it larger than the Java part's memory (4 GiB) or than any memory (1 TiB); or puts in "
    "its place a link into a folder that is not mounted (see remount-token), a link to itself, a FIFO, a directory, a "
    "link to a device, or a link to a file that cannot be read",
    [](Call& call) {
        call.game.settle();
        const auto spoiler = kSpoilers.find(call.word(0));
        require(spoiler != kSpoilers.end(), "spoil it in one of the ways listed");
        const std::vector<fs::path> files = filesNamed(call, kTokenName);
        require(files.size() == 1, fmt::format("the device keeps {} tokens", files.size()));
        spoiler->second(files.front());
    });

const Command spoilDataFile("spoil-data-file NAME HOW",
                            "spoils a file of the data folder in one of the ways of spoil-token", [](Call& call) {
                                call.game.settle();
                                const auto spoiler = kSpoilers.find(call.word(1));
                                require(spoiler != kSpoilers.end(), "spoil it in one of the ways of spoil-token");
                                const fs::path file = call.game.getPhone().getDataFolder() / call.word(0);
                                require(fs::exists(fs::symlink_status(file)), "there is no such file");
                                spoiler->second(file);
                            });

const Command expectDataFile("expect-data-file NAME MOST-BYTES",
                             "waits until that file of the data folder holds no more than so many bytes",
                             [](Call& call) {
                                 const fs::path file = call.game.getPhone().getDataFolder() / call.word(0);
                                 const auto size = static_cast<std::uintmax_t>(call.integer(1));
                                 std::error_code error;
                                 call.await([&] { return fs::file_size(file, error) <= size; },
                                            fmt::format("{} holds more, or is not there", call.word(0)));
                             });

const Command remountToken("remount-token", "brings back the folder of a token spoilt by unmounted", [](Call& call) {
    call.game.settle();
    const fs::path folder = call.game.getPhone().getDataFolder();
    require(fs::is_directory(folder / kUnmounted), "no token was unmounted");
    fs::rename(folder / kUnmounted, folder / kMounted);
});

const Command expectTokens("expect-tokens COUNT SET-ASIDE",
                           "the device keeps that many tokens in use, 0 or 1, and that many set aside", [](Call& call) {
                               call.game.settle();
                               const std::size_t used = filesNamed(call, kTokenName).size();
                               const std::size_t aside = filesNamed(call, kSetAsideName).size();
                               require(used == static_cast<std::size_t>(call.integer(0)) &&
                                           aside == static_cast<std::size_t>(call.integer(1)),
                                       fmt::format("it keeps {} in use and {} set aside", used, aside));
                           });

} // namespace
} // namespace driver
