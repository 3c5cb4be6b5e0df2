#pragma once

#include "service/Call.h"

#include <vector>

namespace server {

/// What a request must prove. Each level includes those before it.
enum class Access {
    Anyone,
    Platform, ///< An access token.
    Session,  ///< A completed handshake.
    Signed,   ///< The checksum.
};

/// How a request is kept from being applied twice when its reply is lost; see WriteLog.
enum class Write {
    /// It only reads, or does no harm when it is repeated.
    Uncounted,
    /// It advances the revision.
    Revised,
    /// It advances the revision, may be repeated, and the client loses nothing by missing its reply.
    Missable,
    /// It must be applied once, but the protocol gives it no revision.
    Serial,
};

/// One row of the catalogue of requests. The service checks all that is declared here before the handler runs.
struct Endpoint {
    const char* name;
    Reply (*handle)(Call&);
    Access access;
    Write write = Write::Uncounted;
    std::vector<Field> fields;
    /// The answer when a field is not satisfied.
    Code malformed = Code::Invalid;
};

using Endpoints = std::vector<Endpoint>;

Endpoints accountEndpoints();
Endpoints challengeEndpoints();
Endpoints dailyEndpoints();
Endpoints friendEndpoints();
Endpoints invitationEndpoints();
Endpoints mailEndpoints();
Endpoints platformEndpoints();
Endpoints rankingEndpoints();
Endpoints runEndpoints();
Endpoints sessionEndpoints();
Endpoints shopEndpoints();
Endpoints storeEndpoints();
Endpoints vehicleEndpoints();

} // namespace server
