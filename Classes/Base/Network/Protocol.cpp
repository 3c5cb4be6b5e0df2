/*
 * Computes the server addresses, the request checksum, the token test and the login proof from
 * configured constants. sign reduces the keys, the values, the account and the request name to one
 * number each, and hashes these together with the token. The server has to arrive at the same
 * results, so a change to a formula or a constant here must be matched there.
 */
#include "Base/Network/Protocol.h"

#include "Base/Config/OVConfig.h"
#include "Base/Util/Device.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace ov::protocol {
namespace {

constexpr std::size_t kTokenLength = 64;
constexpr std::size_t kNonceLength = 64;

// Bytes are added as unsigned, so those above 127 count the same whether char is signed or not.
// For example, "ab" with modulus 10 gives (97 + 98) % 10 = 5. A modulus below 1 becomes 1, which
// avoids a division by zero and gives 0.
std::int64_t byteSumModulo(std::string_view text, int modulus) {
    std::int64_t sum = 0;
    for (const unsigned char byte : text)
        sum += byte;
    return sum % std::max(modulus, 1);
}

std::int64_t checksumTerm(const char* name, std::string_view text) {
    return byteSumModulo(text, config().intForKey("network.checksum.%s.modulus", name)) *
           config().intForKey("network.checksum.%s.factor", name);
}

} // namespace

std::string baseUrl() {
    // A variable that is set but empty counts as not set.
    const char* chosen = std::getenv("QUENFALL_SERVER_URL");
    return chosen && *chosen ? chosen : config().stdStringForKey("network.baseUrl");
}

std::string scoreServiceUrl() {
    const std::string url = config().stdStringForKey("network.scoreService.url");
    return url.starts_with('/') ? baseUrl() + url : url;
}

void sign(engine::Dictionary& params, std::string_view requestName, std::string_view accountId,
          std::string_view token) {
    // An earlier checksum has to go first, or signing a dictionary twice would include it among
    // the parameters.
    params.remove("c");
    std::string keys;
    std::string values;
    // Walks a copy of the keys because the loop removes entries. Their order does not matter to
    // the checksum, which only adds up bytes.
    for (const std::string& key : std::vector(params.keys())) {
        if (params.text(key).empty()) {
            params.remove(key);
        } else {
            keys += key;
            values += params.text(key);
        }
    }
    const auto separator = [](int index) { return config().stdStringForKey("network.checksum.separators[%d]", index); };
    const std::string name = config().stdStringForKey("network.checksum.namePrefix").append(requestName);
    params.setText("c",
                   getMD5(fmt::format("{}{}{}{}{}{}{}{}", checksumTerm("key", keys), separator(0),
                                      checksumTerm("value", values), separator(1), checksumTerm("account", accountId),
                                      separator(2), checksumTerm("name", name), token)));
}

bool isValidToken(std::string_view token) {
    return token.size() == kTokenLength && byteSumModulo(token, config().intForKey("network.token.modulus")) ==
                                               config().intForKey("network.token.remainder");
}

std::string makeNonce() {
    const std::string alphabet = config().stdStringForKey("network.nonceAlphabet");
    std::string nonce;
    // An empty alphabet gives an empty nonce, where the remainder would otherwise divide by zero.
    while (!alphabet.empty() && nonce.size() < kNonceLength)
        nonce += alphabet[arc4random() % alphabet.size()];
    return nonce;
}

std::string loginProof(std::string_view token, std::string_view uuid, std::string_view nonce) {
    const auto word = [](int index) { return config().stdStringForKey("network.proof.words[%d]", index); };
    std::string text = fmt::format("{}{}{}{}{}{}", word(0), token, word(1), uuid, word(2), nonce);
    const std::size_t rotation = config().int0ForKey("network.proof.rotation");
    // The remainder keeps the new start inside the text: with rotation 13, "abcdefghij" starts at
    // index 3 and becomes "defghijabc".
    if (!text.empty())
        std::ranges::rotate(text, text.begin() + rotation % text.size());
    return getSHA256(text);
}

} // namespace ov::protocol
