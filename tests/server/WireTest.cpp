#include "support/RawSocket.h"
#include "support/ServerTest.h"

#include <fmt/format.h>

#include <fstream>

namespace {

constexpr const char* kOpened = R"({"code":1,"timestamp":1800446400})";

std::string post(const std::string& path, const std::string& body, const std::string& headers = {}) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Content-Length: {}\r\n\r\n{}", path, headers,
                       body.size(), body);
}

std::string get(const std::string& path, const std::string& headers = {}) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n", path, headers);
}

/// A reply as the server writes it, with its headers in the order in which they come.
std::string reply(const char* status, const std::string& body = {}, const char* type = nullptr,
                  const std::string& cookie = {}) {
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n{}{}\r\n{}", status, body.size(),
                       type ? fmt::format("Content-Type: {}\r\n", type) : "",
                       cookie.empty() ? "" : fmt::format("Set-Cookie: {}; Path=/\r\n", cookie), body);
}

std::string json(const std::string& body) {
    return reply("200 OK", body, "application/json");
}

} // namespace

using WireTest = ServerTest;

// The game's Java part, the tests' clients and the relays of the stress trials all read these bytes.
TEST_F(WireTest, EveryReplyKeepsItsBytes) {
    std::filesystem::create_directory(folder / "960x640");
    std::ofstream(folder / "960x640/portrait-fox.png") << "fox";
    const std::string bigForm = "uuid=" + std::string(64 * 1024, 'a');
    const std::vector<std::pair<std::string, std::string>> exchanges{
        {post("/open", "uuid=1"), json(kOpened)},
        {"POST /open HTTP/1.0\r\nContent-Length: 0\r\n\r\n", json(kOpened)},
        {post("/open", "") + post("/open", ""), json(kOpened)},
        {post("/op%65n", "uuid=1"), json(kOpened)},
        {post("/open", "uuid=1", "Expect: 100-continue\r\n"), "HTTP/1.1 100 Continue\r\n\r\n" + json(kOpened)},
        {get("/pictures/portrait-fox.png?size=1"), reply("200 OK", "fox", "image/png")},
        {get("/pictures/portrait-hen.png"), reply("404 Not Found", "", "image/png")},
        {post("/pictures/portrait-fox.png", ""), reply("404 Not Found")},
        {get("/open"), reply("404 Not Found")},
        {post("/grant_wishes", ""), reply("404 Not Found", "", "application/json")},
        {post("/open", "uuid=1&uuid=2"), reply("400 Bad Request")},
        {post("/open", "", "Content-Type: multipart/form-data; boundary=x\r\n"), reply("400 Bad Request")},
        {post("/open", "0\r\n\r\n", "Transfer-Encoding: chunked\r\n"), reply("400 Bad Request")},
        {post("/open", "", "Content-Encoding: identity\r\n"), reply("400 Bad Request")},
        {get("/pictures/portrait-fox.png", "Range: bytes=0-0\r\n"), reply("400 Bad Request")},
        {"POST /open HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", reply("400 Bad Request")},
        {"PUT /open HTTP/1.1\r\nContent-Length: 0\r\n\r\n", reply("400 Bad Request")},
        {"post /open HTTP/1.1\r\nContent-Length: 0\r\n\r\n", reply("400 Bad Request")},
        {"POST /open HTTP/2.0\r\nContent-Length: 0\r\n\r\n", reply("400 Bad Request")},
        {"GARBAGE\r\n\r\n", reply("400 Bad Request")},
        {post("/open", bigForm.substr(0, 64 * 1024)), json(kOpened)},
        {post("/open", bigForm), reply("413 Payload Too Large")},
        {get("/pictures/" + std::string(9000, 'a')), reply("414 URI Too Long")},
    };
    for (const auto& [request, expected] : exchanges) {
        SCOPED_TRACE(request.substr(0, 200));
        EXPECT_EQ(exchangeBytes(player.port, request), expected);
    }
}

TEST_F(WireTest, AWriteSetsItsCookieAndAFaultBreaksTheConnection) {
    give({{"i.gemNumber", "100"}});
    WireClient::Form form{{"gold_index", 0}};
    form["c"] = player.checksum("buy_gold", form);
    const std::string purchase =
        post("/buy_gold", WireClient::encode(form), fmt::format("Authorization: Bearer {}\r\n", player.accessToken));

    const std::string bought = exchangeBytes(player.port, purchase);
    const std::string body = bought.substr(bought.find("\r\n\r\n") + 4);
    EXPECT_EQ(bought, reply("200 OK", body, "application/json", "revision=1"));
    EXPECT_THAT(body, testing::HasSubstr(R"("revision":1)"));

    // A broken connection promises a byte of JSON that never comes.
    const std::string broken = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1\r\n"
                               "Content-Type: application/json\r\n\r\n";
    hooks().dropRequests("open");
    EXPECT_EQ(exchangeBytes(player.port, post("/open", "")), broken);
    hooks().dropReplies("pictures");
    EXPECT_EQ(exchangeBytes(player.port, get("/pictures/portrait-fox.png")), broken);
    hooks().refuseRequests("open", 100);
    EXPECT_EQ(exchangeBytes(player.port, post("/open", "")), json(R"({"code":100})"));
    EXPECT_EQ(hooks().requestCount("open"), 2);
}
