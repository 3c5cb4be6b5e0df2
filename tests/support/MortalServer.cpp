/*
 * Relays each POST to a server program started for it and killed after it, so what the next
 * request finds comes from the database file. The relay listens on its own thread, and a lock
 * keeps two programs from using the database at once.
 */
#include "support/MortalServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <csignal>

namespace support {
namespace {

constexpr int kBadGateway = 502;
constexpr int kKilledExitCode = 128 + SIGKILL;

void forward(const std::string& url, const httplib::Request& request, httplib::Response& response) {
    httplib::Client client(url);
    client.set_tcp_nodelay(true);
    const httplib::Headers credentials{{"Authorization", request.get_header_value("Authorization")},
                                       {"Cookie", request.get_header_value("Cookie")}};
    const auto reply = client.Post(request.path, credentials, request.body, "application/x-www-form-urlencoded");
    if (!reply)
        return;
    response.status = reply->status;
    response.set_content(reply->body, "application/json");
    for (std::size_t index = 0; index < reply->get_header_value_count("Set-Cookie"); ++index)
        response.set_header("Set-Cookie", reply->get_header_value("Set-Cookie", index));
}

} // namespace

MortalServer::MortalServer() : m_relay(std::make_unique<httplib::Server>()) {
    m_relay->set_tcp_nodelay(true);
    m_relay->set_keep_alive_max_count(1);
    m_relay->Post("/.*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(m_mutex);
        // Taken and reset in one go, so a loss hits one request. A lost request starts no program;
        // a lost reply comes after the server's work, but the game sees 502.
        const Loss loss = m_loss.exchange(Loss::None);
        response.status = kBadGateway;
        if (loss == Loss::Request)
            return;
        httplib::Response lost;
        ServerProgram program(m_folder.getPath() / "server.db");
        forward(program.getUrl(), request, loss == Loss::Reply ? lost : response);
        // Counts ends with 137, which is 128 plus SIGKILL's 9; another exit code adds nothing.
        m_deathCount += program.kill() == kKilledExitCode;
    });
    m_url = fmt::format("http://127.0.0.1:{}", m_relay->bind_to_any_port("127.0.0.1"));
    m_thread = std::thread([this] { m_relay->listen_after_bind(); });
    // stop() has no effect on a relay that is not yet running, and the destructor's join would
    // then hang.
    while (!m_relay->is_running())
        std::this_thread::yield();
}

MortalServer::~MortalServer() {
    m_relay->stop();
    m_thread.join();
}

} // namespace support
