/*
 * Turns OpenSSL's digests, keyed digests and random bytes into hexadecimal text, and compares such
 * texts. The functions that produce one fill a buffer with room for the longest digest and pass
 * it, with the library's verdict, to toHex. A failure ends the process there, so callers have no
 * error to check for.
 */
#include "protocol/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <cstdlib>
#include <span>

namespace server {

namespace {

using Bytes = std::array<unsigned char, EVP_MAX_MD_SIZE>;

std::string toHex(bool computed, const Bytes& bytes, unsigned size) {
    // Carrying on would hand out guessable tokens.
    if (!computed) {
        fmt::print(stderr, "server: the cryptographic library failed\n");
        std::abort();
    }
    // Two digits a byte, leading zeros kept: 0x0a 0xff becomes "0aff", and 32 bytes give 64
    // characters.
    return fmt::format("{:02x}", fmt::join(std::span(bytes).first(size), ""));
}

std::string digest(const EVP_MD* algorithm, std::string_view text) {
    Bytes bytes{};
    unsigned size = 0;
    const bool computed = EVP_Digest(text.data(), text.size(), bytes.data(), &size, algorithm, nullptr) == 1;
    return toHex(computed, bytes, size);
}

} // namespace

std::string md5(std::string_view text) {
    return digest(EVP_md5(), text);
}

std::string sha256(std::string_view text) {
    return digest(EVP_sha256(), text);
}

std::string hmacSha256(std::string_view key, std::string_view text) {
    Bytes bytes{};
    unsigned size = 0;
    const bool computed = HMAC(EVP_sha256(), key.data(), int(key.size()),
                               reinterpret_cast<const unsigned char*>(text.data()), text.size(), bytes.data(), &size);
    return toHex(computed, bytes, size);
}

std::string randomSecret() {
    constexpr int kSecretBytes = 32;
    Bytes bytes{};
    const bool computed = RAND_bytes(bytes.data(), kSecretBytes) == 1;
    return toHex(computed, bytes, kSecretBytes);
}

bool secretsMatch(std::string_view first, std::string_view second) {
    // The lengths must agree first, since CRYPTO_memcmp reads the same count of bytes from both.
    return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

} // namespace server
