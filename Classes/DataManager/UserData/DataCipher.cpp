#include "DataManager/UserData/DataCipher.h"

#include "Base/Text/Scrambler.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view kKeyPrefix = "qf";
constexpr std::string_view kKeySuffix = "pw";
constexpr std::string_view kIntegerWord = "radish";

std::string trim(const std::string& text, std::size_t front, std::size_t back) {
    return text.size() < front + back ? std::string() : text.substr(front, text.size() - front - back);
}

} // namespace

std::string DataCipher::encryptKey(std::string_view key) {
    return ov::encodeString(fmt::format("{}{}{}", kKeyPrefix, key, kKeySuffix), false);
}

std::string DataCipher::decryptKey(std::string_view stored) {
    return trim(ov::decodeString(stored, false), kKeyPrefix.size(), kKeySuffix.size());
}

std::string DataCipher::encryptValue(std::string_view binding, std::string_view value) {
    const std::size_t half = binding.size() / 2;
    return ov::encodeString(fmt::format("{}{}{}", binding.substr(half), value, binding.substr(0, half)), true);
}

std::string DataCipher::decryptValue(std::string_view binding, std::string_view stored) {
    const std::size_t half = binding.size() / 2;
    return trim(ov::decodeString(stored, true), binding.size() - half, half);
}

std::string DataCipher::encryptInteger(int value) {
    return encryptValue(kIntegerWord, std::to_string(value));
}

int DataCipher::decryptInteger(std::string_view stored) {
    return engine::parseInt(decryptValue(kIntegerWord, stored));
}
