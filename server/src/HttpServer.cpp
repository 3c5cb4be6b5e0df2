#include "protocol/HttpText.h"
#include "server/Server.h"
#include "service/Hooks.h"

#include <fmt/format.h>
#include <httplib.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace server {

namespace {

constexpr std::size_t kMostFormBytes = 64 * 1024;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kServerError = 500;
constexpr const char* kJsonType = "application/json";

std::string bearerToken(const httplib::Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : std::string();
}

/// The library would read a body of unstated length, unpack a compressed one or serve any number of ranges, all
/// without a limit. The game sends none of these.
bool isPlain(const httplib::Request& request) {
    for (const char* header : {"Transfer-Encoding", "Content-Encoding", "Range"}) {
        if (request.has_header(header))
            return false;
    }
    return request.method == "GET" || (request.method == "POST" && request.has_header("Content-Length"));
}

/// Promises a body and hangs up.
void breakConnection(httplib::Response& response) {
    response.set_content_provider(1, kJsonType, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

/// The service's face to the network: forms in, JSON and pictures out.
class HttpServer final : public Server {
public:
    HttpServer(const Options& options, std::unique_ptr<Service> service)
        : m_host(options.host), m_pictureFolder(options.resourceFolder / "960x640"), m_service(std::move(service)) {
        m_http.set_tcp_nodelay(true);
        // An idle connection would hold one of the few threads, and delay stopping.
        m_http.set_keep_alive_max_count(1);
        m_http.set_payload_max_length(kMostFormBytes);
        // The library's own options would let two servers share a port.
        m_http.set_socket_options([this](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            m_socket = socket;
        });
        m_http.set_exception_handler([](const auto& request, auto& response, const std::exception_ptr&) {
            fmt::print(stderr, "server: {} failed\n", request.path);
            response.status = kServerError;
        });
        m_http.set_pre_routing_handler([](const auto& request, auto& response) {
            if (isPlain(request))
                return httplib::Server::HandlerResponse::Unhandled;
            response.status = kBadRequest;
            return httplib::Server::HandlerResponse::Handled;
        });
        m_http.Post("/([a-z_/]{1,40})",
                    [this](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& reader) { serveForm(request, response, reader); });
        m_http.Get(R"(/pictures/((?:portrait|event)-[a-z0-9-]{1,40}\.png))",
                   [this](const auto& request, auto& response) { servePicture(request, response); });
    }

    ~HttpServer() override { stop(); }

    bool listen(int port) {
        m_port = port == 0 ? m_http.bind_to_any_port(m_host) : m_http.bind_to_port(m_host, port) ? port : -1;
        if (m_port < 0)
            return false;
        // The library's backlog of 5 would stall a list that asks for all its portraits at once.
        ::listen(m_socket, SOMAXCONN);
        m_thread = std::thread([this] { m_http.listen_after_bind(); });
        // Stopping has no effect on a server that is not running yet.
        while (!m_http.is_running())
            std::this_thread::yield();
        return true;
    }

    std::string baseUrl() const override {
        const bool isIpv6 = m_host.find(':') != std::string::npos;
        return fmt::format("http://{}:{}", isIpv6 ? "[" + m_host + "]" : m_host, m_port);
    }

    int port() const override { return m_port; }
    TestHooks& hooks() override { return m_hooks; }

    void stop() override {
        if (!m_thread.joinable())
            return;
        m_faults.stopWaiting();
        m_http.stop();
        m_thread.join();
    }

private:
    void serveForm(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
        std::string body;
        const auto collect = [&](const char* bytes, std::size_t size) {
            return body.append(bytes, size).size() <= kMostFormBytes;
        };
        if (request.is_multipart_form_data() || !reader(collect)) {
            response.status = request.is_multipart_form_data() ? kBadRequest : kTooLarge;
            return;
        }
        auto form = parseForm(body);
        if (!form) {
            response.status = kBadRequest;
            return;
        }
        serveWithFaults(request.matches[1], response, kJsonType, [&] {
            return m_service->answer({.name = request.matches[1],
                                      .form = std::move(*form),
                                      .accessToken = bearerToken(request),
                                      .cookies = parseCookies(request.get_header_value("Cookie")),
                                      .origin = originOf(request)});
        });
    }

    void servePicture(const httplib::Request& request, httplib::Response& response) {
        serveWithFaults("pictures", response, "image/png", [&]() -> Response {
            std::ostringstream bytes;
            if (!(bytes << std::ifstream(m_pictureFolder / request.matches[1].str(), std::ios::binary).rdbuf()))
                return {.status = kNotFound};
            return {.body = bytes.str()};
        });
    }

    void serveWithFaults(const std::string& name, httplib::Response& response, const char* contentType,
                         const std::function<Response()>& work) {
        const Fault fault = m_faults.onArrival(name);
        if (fault.kind == Fault::Kind::DropRequest)
            return breakConnection(response);
        if (fault.kind == Fault::Kind::Refuse)
            return response.set_content(writeJson(jsonObject({{"code", fault.code}})), kJsonType);
        if (fault.kind == Fault::Kind::Answer)
            return response.set_content(fault.text, "text/html");

        const Response answer = work();
        if (fault.kind == Fault::Kind::DropReply)
            return breakConnection(response);
        if (fault.kind == Fault::Kind::Delay)
            m_faults.wait(fault.delay);

        response.status = answer.status;
        response.set_content(answer.body, contentType);
        for (const auto& [cookie, value] : answer.cookies)
            response.set_header("Set-Cookie", fmt::format("{}={}; Path=/", cookie, value));
    }

    /// A server that listens on every address cannot know by which of them it was reached.
    std::string originOf(const httplib::Request& request) const {
        static const std::regex kHost(R"([A-Za-z0-9.:\[\]-]{1,100})");
        const std::string host = request.get_header_value("Host");
        return std::regex_match(host, kHost) ? "http://" + host : baseUrl();
    }

    const std::string m_host;
    const std::filesystem::path m_pictureFolder;
    const std::unique_ptr<Service> m_service;
    Faults m_faults;
    Hooks m_hooks{*m_service, m_faults};
    httplib::Server m_http;
    socket_t m_socket = INVALID_SOCKET;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace

std::unique_ptr<Server> Server::start(const Options& options, std::string* error) {
    std::string problem;
    if (auto service = Service::open(options, problem)) {
        auto server = std::make_unique<HttpServer>(options, std::move(service));
        if (server->listen(options.port))
            return server;
        problem = fmt::format("cannot listen on {} port {}", options.host, options.port);
    }
    if (error)
        *error = problem;
    return nullptr;
}

} // namespace server
