/*
 * Derives its values by joining or summing the inputs in a fixed order and hashing, with the
 * words, moduli and factors read from the settings. The login proof and the checksum both take a
 * session token as input, so a change to how that token is made changes them too. Only a reference
 * to the settings is kept, so they must outlive the object.
 */
#include "protocol/Signatures.h"

#include "protocol/Crypto.h"

#include <fmt/format.h>

#include <algorithm>

namespace server {

namespace {

std::int64_t byteSum(std::string_view text) {
    std::int64_t sum = 0;
    for (const unsigned char byte : text)
        sum += byte;
    return sum;
}

} // namespace

std::string Signatures::sessionToken(const std::string& accessToken, const std::string& salt) const {
    // The last letters are raised from 'a' until the sum of the bytes leaves the agreed remainder.
    constexpr std::size_t kTunedLetters = 12;
    std::string token = hmacSha256(accessToken, salt);
    std::fill(token.end() - kTunedLetters, token.end(), 'a');

    const std::int64_t modulus = m_settings["token"]["modulus"].asInt();
    // Adding the modulus keeps the result from going negative. With modulus 100, remainder 7 and a
    // byte sum of 1234, 73 is missing, and the tail becomes "zzx" and nine times 'a'. Twelve
    // letters can make up 300 at most.
    std::int64_t missing = (m_settings["token"]["remainder"].asInt() + modulus - byteSum(token) % modulus) % modulus;
    for (auto letter = token.end() - kTunedLetters; letter != token.end(); ++letter) {
        const std::int64_t raise = std::min<std::int64_t>(missing, 'z' - 'a');
        *letter = char('a' + raise);
        missing -= raise;
    }
    return token;
}

std::string Signatures::loginProof(const std::string& sessionToken, const std::string& uuid,
                                   const std::string& nonce) const {
    const Json::Value& words = m_settings["proof"]["words"];
    std::string text = words[0].asString() + sessionToken + words[1].asString() + uuid + words[2].asString() + nonce;
    // A rotation of 2 turns "abcdef" into "cdefab"; the modulus keeps the new start inside the
    // text.
    std::ranges::rotate(text, text.begin() + m_settings["proof"]["rotation"].asInt() % std::ssize(text));
    return sha256(text);
}

std::string Signatures::checksum(const std::string& request, const Form& form, const std::string& accountId,
                                 const std::string& sessionToken) const {
    std::int64_t keySum = 0;
    std::int64_t valueSum = 0;
    // Plain sums make the order of the fields irrelevant.
    for (const auto& [key, value] : form.values()) {
        if (key != "c" && !value.empty()) {
            keySum += byteSum(key);
            valueSum += byteSum(value);
        }
    }

    const Json::Value& rules = m_settings["checksum"];
    const auto product = [&](const char* part, std::int64_t sum) {
        // The remainder is taken first: sum 1234, modulus 100 and factor 7 give 34 * 7 = 238.
        return sum % rules[part]["modulus"].asInt() * rules[part]["factor"].asInt();
    };
    const auto separator = [&](int index) { return rules["separators"][index].asString(); };
    return md5(fmt::format("{}{}{}{}{}{}{}{}", product("key", keySum), separator(0), product("value", valueSum),
                           separator(1), product("account", byteSum(accountId)), separator(2),
                           product("name", byteSum(rules["namePrefix"].asString() + request)), sessionToken));
}

} // namespace server
