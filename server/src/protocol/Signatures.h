#pragma once

#include "protocol/Form.h"

#include <json/value.h>

namespace server {

/// The session token, the login proof and the checksum, from the constants that client and server share.
class Signatures {
public:
    explicit Signatures(const Json::Value& settings) : m_settings(settings) {}

    /// 64 characters that pass the client's token test; always the same for one access token and salt.
    std::string sessionToken(const std::string& accessToken, const std::string& salt) const;
    std::string loginProof(const std::string& sessionToken, const std::string& uuid, const std::string& nonce) const;
    std::string checksum(const std::string& request, const Form& form, const std::string& accountId,
                         const std::string& sessionToken) const;

private:
    const Json::Value& m_settings;
};

} // namespace server
