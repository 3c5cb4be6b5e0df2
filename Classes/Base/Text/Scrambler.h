#pragma once

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

#include <string>
#include <string_view>

/// Reversible character scramblers. They keep the player's data from being found by a casual search of memory or of
/// the settings file; they are not encryption.
namespace ov {

/// With `withFiller`, random characters are mixed in, so that one text never scrambles the same way twice.
std::string encodeString(std::string_view text, bool withFiller);
std::string decodeString(std::string_view text, bool withFiller);

/// The second scheme frames the text with a fixed prefix and suffix. It is reversible for ASCII only.
std::string encodeString2(std::string_view text);
std::string decodeString2(std::string_view text);

/// A new tree with every key and text passed through decodeString2; null for null.
engine::Dictionary* decodeDictionary2(const engine::Dictionary* dictionary);
engine::Array* decodeArray2(const engine::Array* array);

} // namespace ov
