#include "storage/StoreKey.h"

#include "protocol/Crypto.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <unistd.h>

namespace server {

namespace {

constexpr std::size_t kKeyLength = 64;
/// The key's digits and a newline: a file that holds more holds no key, and is never read past that.
constexpr std::size_t kKeyFileBytes = kKeyLength + 1;

bool isKey(const std::string& text) {
    return text.size() == kKeyLength &&
           std::ranges::all_of(text, [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)); });
}

/// Written whole under another name and linked into place, so that two servers starting on one database agree on
/// one key, and a crash leaves no half-written one.
bool makeKeyFile(const std::filesystem::path& file, std::string& error) {
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data()); // Mode 0600.
    if (descriptor < 0) {
        error = fmt::format("cannot make {}: {}", draft, std::strerror(errno));
        return false;
    }
    const std::string key = randomSecret() + '\n';
    const bool isWritten = write(descriptor, key.data(), key.size()) == ssize_t(key.size()) && fsync(descriptor) == 0;
    const int writeError = errno;
    close(descriptor);
    const bool isLinked = isWritten && (link(draft.c_str(), file.c_str()) == 0 || errno == EEXIST);
    const int linkError = errno;
    unlink(draft.c_str());
    if (!isLinked)
        error = fmt::format("cannot write {}: {}", file.string(), std::strerror(isWritten ? linkError : writeError));
    return isLinked;
}

} // namespace

std::optional<std::string> loadStoreKey(const std::filesystem::path& databaseFile, std::string& error) {
    if (databaseFile.empty() || databaseFile == ":memory:")
        return randomSecret();
    const std::filesystem::path file = databaseFile.string() + ".store-key";
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored) && !makeKeyFile(file, error))
        return std::nullopt;
    std::ifstream text(file);
    std::string key(kKeyFileBytes + 1, '\0');
    text.read(key.data(), std::streamsize(key.size()));
    key.resize(std::size_t(text.gcount()));
    if (!key.empty() && key.back() == '\n')
        key.pop_back();
    if (!isKey(key)) {
        error = fmt::format("{} holds no key of the store", file.string());
        return std::nullopt;
    }
    return key;
}

} // namespace server
