#pragma once

#include <string>
#include <string_view>

/// How the player's keys and values are scrambled, so that a search of memory for "120 gold" finds nothing. It is no
/// encryption. Stored purchases read back only while the affixes in the source stay as they are.
class DataCipher {
public:
    /// One key always gives the same text, so that it can be looked up.
    static std::string encryptKey(std::string_view key);
    static std::string decryptKey(std::string_view stored);

    /// Wraps the value in the halves of `binding` and mixes in random filler. A damaged text reads as empty.
    static std::string encryptValue(std::string_view binding, std::string_view value);
    static std::string decryptValue(std::string_view binding, std::string_view stored);

    static std::string encryptInteger(int value);
    static int decryptInteger(std::string_view stored);
};
