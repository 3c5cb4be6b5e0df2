/*
 * Answers HTTP requests on behalf of the service. route() sends a POST to the service as a form
 * and a GET under /pictures/ to the picture folder, and answers anything else with 404. Both kinds
 * pass through serveWithFaults(), where a test can have a request dropped, refused, delayed or
 * answered with its own text. Server::start() opens the service first and listens only once that
 * has worked.
 */
#include "net/HttpListener.h"
#include "protocol/HttpText.h"
#include "server/Server.h"
#include "service/Hooks.h"

#include <fmt/format.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace server {

namespace {

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;
constexpr const char* kJsonType = "application/json";

std::string bearerToken(const net::HttpRequest& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.header("Authorization");
    // A header with any other scheme yields an empty token.
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : std::string();
}

/// Promises a body and hangs up.
net::HttpReply breakConnection() {
    return {.contentType = kJsonType, .breaksOff = true};
}

/// The service's face to the network: forms in, JSON and pictures out.
class HttpServer final : public Server {
public:
    HttpServer(const Options& options, std::unique_ptr<Service> service)
        : m_host(options.host), m_pictureFolder(options.resourceFolder / "960x640"), m_service(std::move(service)) {}

    // Stops the listener while every member that a request may use still exists.
    ~HttpServer() override { stop(); }

    bool listen(int port) {
        if (!m_listener.listen(m_host, port))
            return false;
        // Asked of the listener, since port 0 lets the system choose.
        m_port = m_listener.port();
        return true;
    }

    std::string baseUrl() const override {
        // An IPv6 address goes in brackets, so that its colons are not mistaken for the one before
        // the port.
        const bool isIpv6 = m_host.find(':') != std::string::npos;
        return fmt::format("http://{}:{}", isIpv6 ? "[" + m_host + "]" : m_host, m_port);
    }

    int port() const override { return m_port; }
    TestHooks& hooks() override { return m_hooks; }

    void stop() override {
        // Wakes delayed replies first; otherwise stopping, which lets requests under way finish,
        // would have to sit out their delays.
        m_faults.stopWaiting();
        m_listener.stop();
    }

private:
    net::HttpReply route(const net::HttpRequest& request) {
        static const std::regex kForm("/([a-z_/]{1,40})");
        // The captured name holds no slash and ends in .png, so it names a file directly in the
        // picture folder.
        static const std::regex kPicture(R"(/pictures/((?:portrait|event)-[a-z0-9-]{1,40}\.png))");
        // Cuts off the query before decoding. Without a question mark, find() gives npos and the
        // whole target is kept.
        const std::string path = decodePath(request.target.substr(0, request.target.find('?')));
        std::smatch match;
        try {
            if (request.method == "POST" && std::regex_match(path, match, kForm))
                return serveForm(request, match[1]);
            if (request.method == "GET" && std::regex_match(path, match, kPicture))
                return servePicture(match[1]);
            return {.status = kNotFound};
        } catch (const std::exception&) {
            // An exception from a handler costs only its own request, which is answered with 500.
            fmt::print(stderr, "server: {} failed\n", path);
            return {.status = kServerError};
        }
    }

    net::HttpReply serveForm(const net::HttpRequest& request, const std::string& name) {
        // A multipart body is not parsed and gets the same 400 as a form that cannot be read.
        auto form =
            request.header("Content-Type").starts_with("multipart/form-data") ? std::nullopt : parseForm(request.body);
        if (!form)
            return {.status = kBadRequest};
        // The work moves the form away, so it can run only once; serveWithFaults() calls it at
        // most once.
        return serveWithFaults(name, kJsonType, [&] {
            return m_service->answer({.name = name,
                                      .form = std::move(*form),
                                      .accessToken = bearerToken(request),
                                      .cookies = parseCookies(request.header("Cookie")),
                                      .origin = originOf(request)});
        });
    }

    net::HttpReply servePicture(const std::string& file) {
        return serveWithFaults("pictures", "image/png", [&]() -> Response {
            std::ostringstream bytes;
            // Inserting a stream buffer fails when it yields no bytes, so a file that is missing,
            // unreadable or empty becomes 404.
            if (!(bytes << std::ifstream(m_pictureFolder / file, std::ios::binary).rdbuf()))
                return {.status = kNotFound};
            return {.body = bytes.str()};
        });
    }

    net::HttpReply serveWithFaults(const std::string& name, const char* contentType,
                                   const std::function<Response()>& work) {
        // Asked once per request and before any work. The first three kinds return without calling
        // work(), so nothing changes in the service.
        const Fault fault = m_faults.onArrival(name);
        if (fault.kind == Fault::Kind::DropRequest)
            return breakConnection();
        // A refusal is an ordinary reply with status 200 whose JSON holds only the code.
        if (fault.kind == Fault::Kind::Refuse)
            return {.contentType = kJsonType, .body = writeJson(jsonObject({{"code", fault.code}}))};
        if (fault.kind == Fault::Kind::Answer)
            return {.contentType = "text/html", .body = fault.text};

        // From here on the work is done: a dropped reply leaves its effects in place while the
        // client learns nothing of them.
        Response answer = work();
        if (fault.kind == Fault::Kind::DropReply)
            return breakConnection();
        // Waits after the work, so other requests can already see its effects.
        if (fault.kind == Fault::Kind::Delay)
            m_faults.wait(fault.delay);

        net::HttpReply reply{.status = answer.status, .contentType = contentType, .body = std::move(answer.body)};
        // The path makes the client send the cookie back with every request, whatever its address
        // on this server.
        for (const auto& [cookie, value] : answer.cookies)
            reply.cookies.push_back(fmt::format("{}={}; Path=/", cookie, value));
        return reply;
    }

    /// A server that listens on every address cannot know by which of them it was reached.
    std::string originOf(const net::HttpRequest& request) const {
        static const std::regex kHost(R"([A-Za-z0-9.:\[\]-]{1,100})");
        const std::string host = request.header("Host");
        // Uses the name by which the client reached the server, port included. A Host that is
        // empty, longer than 100 characters or has other characters in it gives way to baseUrl().
        return std::regex_match(host, kHost) ? "http://" + host : baseUrl();
    }

    const std::string m_host;
    const std::filesystem::path m_pictureFolder;
    // The order of the members matters: the hooks refer to the service and the faults, and the
    // listener's handler uses them all, so the listener is built after them and destroyed before
    // them.
    const std::unique_ptr<Service> m_service;
    Faults m_faults;
    Hooks m_hooks{*m_service, m_faults};
    net::HttpListener m_listener{[this](const net::HttpRequest& request) { return route(request); }};
    int m_port = 0;
};

} // namespace

std::unique_ptr<Server> Server::start(const Options& options, std::string* error) {
    std::string problem;
    // The reason for a failure comes from open() or from the failed listen below. In the second
    // case the new server is destroyed on leaving this block.
    if (auto service = Service::open(options, problem)) {
        auto server = std::make_unique<HttpServer>(options, std::move(service));
        if (server->listen(options.port))
            return server;
        problem = fmt::format("cannot listen on {} port {}", options.host, options.port);
    }
    // The caller may pass null when it does not want the reason.
    if (error)
        *error = problem;
    return nullptr;
}

} // namespace server
