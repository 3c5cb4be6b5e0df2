#include "support/WireClient.h"

#include <fmt/format.h>
#include <httplib.h>
#include <json/reader.h>
#include <openssl/evp.h>

#include <fstream>
#include <sstream>

namespace {

std::string hexDigest(const EVP_MD* algorithm, const std::string& text) {
    std::vector<unsigned char> bytes(EVP_MD_get_size(algorithm));
    EVP_Digest(text.data(), text.size(), bytes.data(), nullptr, algorithm, nullptr);
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

Json::Value parse(std::istream&& text) {
    Json::Value value;
    return Json::parseFromStream(Json::CharReaderBuilder(), text, &value, nullptr) ? value : Json::Value();
}

} // namespace

const Json::Value& gameConfig() {
    static const Json::Value kConfig = parse(std::ifstream(QUENFALL_CONFIG_JSON));
    return kConfig;
}

Json::Value WireClient::logIn() {
    cookies.clear();
    if (accessToken.empty())
        accessToken = sendUnsigned("platform/register")["access_token"].asString();
    id = sendUnsigned("platform/login")["user_id"].asString();
    sessionToken = sendUnsigned("request_token")["token"].asString();
    sendUnsigned("authenticate", handshakeForm());

    friendIds.clear();
    const Json::Value friends = sendUnsigned("platform/app_friends");
    for (const Json::Value& person : friends["app_friends_info"])
        friendIds += (friendIds.empty() ? "" : ",") + person["user_id"].asString();
    return send("get_all", {{"account_ids", friendIds}});
}

Json::Value WireClient::send(const std::string& request, Form form) {
    form["c"] = checksum(request, form);
    return sendUnsigned(request, form);
}

Json::Value WireClient::sendUnsigned(const std::string& request, const Form& form) {
    return sendBody(request, encode(form));
}

std::string WireClient::encode(const Form& form) {
    std::string body;
    for (const auto& [key, value] : form) {
        body += (body.empty() ? "" : "&") + key + "=";
        for (const unsigned char byte : value)
            body += std::isalnum(byte) ? std::string(1, char(byte)) : fmt::format("%{:02X}", byte);
    }
    return body;
}

Json::Value WireClient::sendBody(const std::string& request, const std::string& body) {
    std::string cookieHeader;
    for (const auto& [name, cookie] : cookies)
        cookieHeader += cookie + "; ";
    httplib::Client http("127.0.0.1", port);
    http.set_tcp_nodelay(true);
    const auto result = http.Post("/" + request, {{"Authorization", "Bearer " + accessToken}, {"Cookie", cookieHeader}},
                                  body, "application/x-www-form-urlencoded");
    if (!result || result->status != 200)
        return {};
    for (std::size_t index = 0; index < result->get_header_value_count("Set-Cookie"); ++index) {
        const std::string cookie = result->get_header_value("Set-Cookie", index);
        cookies[cookie.substr(0, cookie.find('='))] = cookie.substr(0, cookie.find(';'));
    }
    return parse(std::istringstream(result->body));
}

int WireClient::code(const std::string& request, const Form& form) {
    return send(request, form).get("code", -1).asInt();
}

std::string WireClient::fetch(const std::string& path) {
    const auto result = httplib::Client("127.0.0.1", port).Get(path);
    return result && result->status == 200 ? result->body : std::string();
}

WireClient::Form WireClient::handshakeForm() const {
    const Json::Value& proof = gameConfig()["network"]["proof"];
    const std::string nonce(64, 'n');
    const std::string text = proof["words"][0].asString() + sessionToken + proof["words"][1].asString() + "device" +
                             proof["words"][2].asString() + nonce;
    const std::size_t rotation = proof["rotation"].asUInt();
    return {{"account_id", id},
            {"uuid", "device"},
            {"x", nonce},
            {"y", hexDigest(EVP_sha256(), text.substr(rotation) + text.substr(0, rotation))}};
}

std::string WireClient::checksum(const std::string& request, const Form& form) const {
    const Json::Value& rules = gameConfig()["network"]["checksum"];
    const auto product = [&](const char* part, const std::string& text) {
        int sum = 0;
        for (const unsigned char byte : text)
            sum = (sum + byte) % rules[part]["modulus"].asInt();
        return std::to_string(sum * rules[part]["factor"].asInt());
    };
    std::string keys;
    std::string values;
    for (const auto& [key, value] : form) {
        keys += value.empty() ? "" : key;
        values += value;
    }
    const Json::Value& words = rules["separators"];
    return hexDigest(EVP_md5(), product("key", keys) + words[0].asString() + product("value", values) +
                                    words[1].asString() + product("account", id) + words[2].asString() +
                                    product("name", rules["namePrefix"].asString() + request) + sessionToken);
}

WireClient::Form WireClient::runResult(Form changes) {
    for (const char* name : {"score", "vehicle_exp_amount", "gold_amount", "gem_amount", "goddess_bless_amount",
                             "max_combo_item_amount", "phoenix_protect_amount", "emergency_ejection_amount",
                             "emergency_jump_amount", "character_index", "skin_index"})
        changes.emplace(name, 0);
    changes.emplace("vehicle_index", -1);
    return changes;
}

WireClient::Form WireClient::batch(Form changes) {
    for (const char* name :
         {"character_index", "upgrade_amount", "goddess_bless_amount", "max_combo_item_amount",
          "phoenix_protect_amount", "emergency_ejection_amount", "emergency_jump_amount", "map_select_amount"})
        changes.emplace(name, 0);
    return changes;
}
