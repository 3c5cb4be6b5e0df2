#pragma once

#include <json/value.h>

#include <map>
#include <string>

/// The merged configuration.
const Json::Value& gameConfig();

/// One device, speaking the protocol with none of the game's or the server's code.
class WireClient {
public:
    /// A parameter's value.
    struct Text : std::string {
        Text() = default;
        Text(std::string text) : std::string(std::move(text)) {}
        Text(const char* text) : std::string(text) {}
        Text(int number) : std::string(std::to_string(number)) {}
        Text(const Json::Value& value) : std::string(value.asString()) {}
    };
    using Form = std::map<std::string, Text>;

    explicit WireClient(int serverPort) : port(serverPort) {}

    /// Registers if need be, shakes hands and returns the whole state.
    Json::Value logIn();
    /// Adds the checksum. Null when no whole reply came.
    Json::Value send(const std::string& request, Form form = {});
    Json::Value sendUnsigned(const std::string& request, const Form& form = {});
    Json::Value sendBody(const std::string& request, const std::string& body);
    /// -1 when no reply came.
    int code(const std::string& request, const Form& form = {});
    /// The body; empty on failure.
    std::string fetch(const std::string& path);

    Form handshakeForm() const;
    std::string checksum(const std::string& request, const Form& form) const;
    /// The form as a request's body.
    static std::string encode(const Form& form);
    /// The parameters of finish_stage for a run on foot that earned nothing, with the given changes.
    static Form runResult(Form changes = {});
    /// The parameters of buy_items for nothing, with the given changes.
    static Form batch(Form changes);

    int port;
    std::string accessToken;
    std::string sessionToken;
    std::string id;
    std::string friendIds;
    std::map<std::string, std::string> cookies;
};
