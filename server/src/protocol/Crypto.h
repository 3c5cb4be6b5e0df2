#pragma once

#include <string>
#include <string_view>

namespace server {

// Digests and secrets are lowercase hexadecimal texts.

std::string md5(std::string_view text);
std::string sha256(std::string_view text);
std::string hmacSha256(std::string_view key, std::string_view text);
/// 256 bits from the system's strong random source.
std::string randomSecret();
/// Takes the same time wherever the texts differ.
bool secretsMatch(std::string_view first, std::string_view second);

} // namespace server
