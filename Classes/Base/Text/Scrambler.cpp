/*
 * Encodes and decodes text by a reversible byte substitution, in two formats. The first can mix
 * random filler bytes into the text; the second frames the text with a prefix and a suffix and
 * also decodes whole trees. Encoder and decoder must use the same format, the same filler setting
 * and matching offsets.
 */
#include "Base/Text/Scrambler.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace ov {

namespace {

// Saved data reads back only with these values. A pair of offsets undoes itself when it adds up to 4, modulo 12.
constexpr int kModulus = 12;
constexpr int kAddend = 39;
constexpr int kEncodeOffset = 7;
constexpr int kDecodeOffset = 9;
constexpr int kEncodeOffset2 = 3;
constexpr int kDecodeOffset2 = 1;
constexpr std::string_view kPrefix2 = "q";
constexpr std::string_view kSuffix2 = "fal";

constexpr std::size_t kBytesPerFiller = 5;
constexpr unsigned kPrintableCount = 95;

bool isHigh(char byte) {
    return static_cast<unsigned char>(byte) >= 128;
}

char substitute(char byte, int offset) {
    if (isHigh(byte) || byte < ' ')
        return byte;
    // Bytes 32 to 127 map onto the same range: the quotient is rotated and the remainder mirrored.
    // With offset 7, "A" (65) has quotient 8 and remainder 1 and gives 8 * 3 - 1 + 39 = 62; with
    // offset 9, 62 gives 8 * 4 - 6 + 39 = 65.
    return static_cast<char>(8 * ((byte / 8 + offset) % kModulus) - byte % 8 + kAddend);
}

/// A high byte and the two after it, as far as there are any, fold into their sum.
std::string substituteFolding(std::string_view text, int offset) {
    std::string result;
    while (!text.empty()) {
        const std::string_view group = text.substr(0, isHigh(text.front()) ? 3 : 1);
        unsigned sum = 0;
        for (const char byte : group)
            sum += static_cast<unsigned char>(byte);
        // The cast keeps the sum modulo 256, so 228, 189 and 160 add up to 577 and leave 65.
        // Folded bytes cannot be recovered.
        result += isHigh(group.front()) ? static_cast<char>(sum) : substitute(group.front(), offset);
        text.remove_prefix(group.size());
    }
    return result;
}

engine::Object* decodeValue2(engine::Object* value) {
    if (const auto* array = dynamic_cast<engine::Array*>(value))
        return decodeArray2(array);
    if (const auto* dictionary = dynamic_cast<engine::Dictionary*>(value))
        return decodeDictionary2(dictionary);
    if (const auto* text = dynamic_cast<engine::Text*>(value))
        return engine::Text::create(decodeString2(text->str()));
    // Other values, null included, pass through as the same object.
    return value;
}

} // namespace

std::string encodeString(std::string_view text, bool withFiller) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        result += substitute(text[i], kEncodeOffset);
        // Filler follows input bytes 5, 10, 15 and so on, which puts it at output positions 6, 12,
        // 18, the ones decodeString skips.
        if (withFiller && i > 0 && i % kBytesPerFiller == 0)
            result += static_cast<char>(' ' + engine::random::next() % kPrintableCount);
    }
    return result;
}

std::string decodeString(std::string_view text, bool withFiller) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!withFiller || i == 0 || i % (kBytesPerFiller + 1) != 0)
            result += substitute(text[i], kDecodeOffset);
    return result;
}

std::string encodeString2(std::string_view text) {
    return substituteFolding(std::string(kPrefix2).append(text).append(kSuffix2), kEncodeOffset2);
}

std::string decodeString2(std::string_view text) {
    const std::string framed = substituteFolding(text, kDecodeOffset2);
    const std::size_t frame = kPrefix2.size() + kSuffix2.size();
    // The frame is cut off by length without being compared: 7 bytes leave the 3 in the middle,
    // and 4 or fewer give an empty string.
    return framed.size() > frame ? framed.substr(kPrefix2.size(), framed.size() - frame) : std::string();
}

engine::Dictionary* decodeDictionary2(const engine::Dictionary* dictionary) {
    if (!dictionary)
        return nullptr;
    auto* result = engine::Dictionary::create();
    // Keys are encoded like texts, so both are decoded; the result is a new dictionary and the
    // source stays unchanged.
    for (const std::string& key : dictionary->keys())
        result->set(decodeString2(key), decodeValue2(dictionary->at(key)));
    return result;
}

engine::Array* decodeArray2(const engine::Array* array) {
    if (!array)
        return nullptr;
    auto* result = engine::Array::create();
    for (engine::Object* element : *array)
        result->add(decodeValue2(element));
    return result;
}

} // namespace ov
