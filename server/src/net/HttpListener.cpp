#include "net/HttpListener.h"

#include "net/Exchange.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <deque>
#include <map>
#include <thread>

namespace server::net {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

/// Requests take turns at the service anyway; the workers are for pictures, and for the waits that tests order.
constexpr std::size_t kWorkers = 8;
/// A screen that shows a list asks for all its portraits at once, so an address may have many connections. A few are
/// read at a time, and the rest wait without a buffer; beyond that, a new one is closed at once.
constexpr std::size_t kServedPerAddress = 16;
constexpr std::size_t kWaitingPerAddress = 240;
/// When the process has no descriptor left for a new connection, the listener waits this long before it asks again.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);

/// The connections of one client address.
struct Turns {
    std::vector<std::shared_ptr<Exchange>> served;
    std::deque<std::shared_ptr<Exchange>> waiting;
};

} // namespace

/// All of it is touched only on the listener's thread, once that runs.
struct HttpListener::State {
    explicit State(HttpHandler handlerToRun) : handler(std::move(handlerToRun)) {}

    void accept() {
        acceptor.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
            if (!acceptor.is_open())
                return;
            if (error) {
                pause.expires_after(kAcceptPause);
                pause.async_wait([this](const boost::system::error_code& cancelled) {
                    if (!cancelled)
                        accept();
                });
                return;
            }
            admit(std::move(socket));
            accept();
        });
    }

    void admit(tcp::socket socket) {
        boost::system::error_code gone;
        const tcp::endpoint peer = socket.remote_endpoint(gone);
        if (gone)
            return;
        auto exchange = std::make_shared<Exchange>(std::move(socket), peer.address(), venue);
        Turns& turns = addresses[peer.address()];
        if (turns.served.size() < kServedPerAddress) {
            turns.served.push_back(exchange);
            exchange->begin();
        } else if (turns.waiting.size() < kWaitingPerAddress) {
            turns.waiting.push_back(std::move(exchange));
        }
    }

    void release(Exchange& exchange) {
        const auto found = addresses.find(exchange.client());
        Turns& turns = found->second;
        std::erase_if(turns.served, [&](const auto& served) { return served.get() == &exchange; });
        if (!turns.waiting.empty() && !isStopping) {
            turns.served.push_back(std::move(turns.waiting.front()));
            turns.waiting.pop_front();
            turns.served.back()->begin();
        }
        if (turns.served.empty() && turns.waiting.empty())
            addresses.erase(found);
    }

    void close() {
        isStopping = true;
        acceptor.close();
        pause.cancel();
        for (auto& [address, turns] : addresses) {
            turns.waiting.clear();
            for (const auto& exchange : turns.served)
                exchange->cancel();
        }
    }

    HttpHandler handler;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(io);
    asio::thread_pool workers{kWorkers};
    Venue venue{io, workers, handler, [this](Exchange& exchange) { release(exchange); }};
    tcp::acceptor acceptor{io};
    asio::steady_timer pause{io};
    std::map<asio::ip::address, Turns> addresses;
    bool isStopping = false;
    int port = -1;
    std::thread thread;
};

HttpListener::HttpListener(HttpHandler handler) : m_state(std::make_unique<State>(std::move(handler))) {}

HttpListener::~HttpListener() {
    stop();
}

bool HttpListener::listen(const std::string& host, int port) {
    State& state = *m_state;
    boost::system::error_code error;
    tcp::resolver resolver(state.io);
    const auto addresses =
        resolver.resolve(host, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service, error);
    for (const auto& address : addresses) {
        tcp::acceptor acceptor(state.io);
        acceptor.open(address.endpoint().protocol(), error);
        // Lets a restarted server have its port at once, though connections of the last one linger; on Linux it still
        // refuses a port that another server listens on.
        if (!error)
            acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error)
            acceptor.bind(address.endpoint(), error);
        if (!error)
            acceptor.listen(asio::socket_base::max_listen_connections, error);
        if (!error) {
            state.acceptor = std::move(acceptor);
            break;
        }
    }
    if (!state.acceptor.is_open())
        return false;
    state.port = state.acceptor.local_endpoint().port();
    state.accept();
    state.thread = std::thread([&state] { state.io.run(); });
    return true;
}

int HttpListener::port() const {
    return m_state->port;
}

void HttpListener::stop() {
    State& state = *m_state;
    if (!state.thread.joinable())
        return;
    asio::post(state.io, [&state] { state.close(); });
    state.keepRunning.reset();
    state.thread.join();
    state.workers.join();
}

} // namespace server::net
