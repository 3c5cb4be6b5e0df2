#pragma once

#include "engine/core/Dictionary.h"

#include <string>
#include <string_view>

/// The addresses and the arithmetic that client and server agree on. Every constant comes from the "network" section
/// of the configuration.
namespace ov::protocol {

/// The configured base URL, or the one in the environment variable QUENFALL_SERVER_URL.
std::string baseUrl();

/// The social platform's score service. A configured address that begins with "/" lies under the base URL.
std::string scoreServiceUrl();

/// Removes the empty parameters and adds the checksum "c" over the others.
void sign(engine::Dictionary& params, std::string_view requestName, std::string_view accountId, std::string_view token);

bool isValidToken(std::string_view token);

/// 64 random letters and digits.
std::string makeNonce();

std::string loginProof(std::string_view token, std::string_view uuid, std::string_view nonce);

} // namespace ov::protocol
