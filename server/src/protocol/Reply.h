#pragma once

#include "protocol/Json.h"

namespace server {

/// The result codes. What 2 and 3 mean depends on the request.
enum class Code {
    Invalid = 0, ///< No honest client sends this request.
    Ok = 1,
    NotEnough = 2,
    AlreadyDone = 2,
    NotFound = 2,
    Unavailable = 3,
    LoginRequired = 100,
};

/// A handler's answer. Any code but Ok undoes whatever the handler has changed.
struct Reply {
    Reply(Code result, JsonFields values = {}) : code(result), fields(jsonObject(values)) {}

    Reply& add(const Json::Value& values) {
        mergeJson(fields, values);
        return *this;
    }

    Code code;
    Json::Value fields;
};

inline Reply ok(JsonFields values = {}) {
    return {Code::Ok, values};
}

/// The reason is for whoever is debugging a client; the game does not read it.
inline Reply invalid(const std::string& reason) {
    return {Code::Invalid, {{"error", reason}}};
}

} // namespace server
