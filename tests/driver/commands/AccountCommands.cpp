// The platform's access token on the device, which is all that ties the device to the player's account.

#include "driver/Command.h"

#include <fmt/format.h>

#include <fstream>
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

std::string spoiled(const std::string& token, const std::string& how) {
    if (how == "cut")
        return token.substr(0, 32);
    if (how == "empty")
        return {};
    if (how == "stranger")
        return std::string(64, 'a');
    require(how == "noise", "spoil it by cut, noise, empty or stranger");
    // The same bytes each time, and not all of them text.
    std::mt19937 dice(7);
    std::string noise(64, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(std::uniform_int_distribution(0, 255)(dice));
    noise[0] = '\xff';
    return noise;
}

const Command spoilToken("spoil-token cut|noise|empty|stranger",
                         "cuts the device's token to 32 bytes, replaces it by random bytes, empties it, or puts in "
                         "a well-formed one that no account has",
                         [](Call& call) {
                             call.game.settle();
                             const std::vector<fs::path> files = filesNamed(call, kTokenName);
                             require(files.size() == 1, fmt::format("the device keeps {} tokens", files.size()));
                             std::ifstream in(files.front(), std::ios::binary);
                             const std::string token((std::istreambuf_iterator<char>(in)), {});
                             std::ofstream(files.front(), std::ios::binary | std::ios::trunc)
                                 << spoiled(token, call.word(0));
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
