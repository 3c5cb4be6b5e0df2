#include "net/HttpListener.h"

#include "net/Exchange.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <deque>
#include <limits>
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
/// Descriptors that the connections leave to the rest of the process: the database, the pictures being read and, when
/// the game runs the server, all of the game's own.
constexpr rlim_t kSpareDescriptors = 128;

/// The connections of one client address. Those waiting all came after those being read, which are in order of arrival.
struct Turns {
    std::size_t count() const { return served.size() + waiting.size(); }

    /// The one that has been sending its request the longest; null when every one is being answered.
    const Exchange* oldestReading() const {
        const auto reading = std::ranges::find_if(served, [](const auto& one) { return one->isReading(); });
        if (reading != served.end())
            return reading->get();
        return waiting.empty() ? nullptr : waiting.front().get();
    }

    /// Hangs up on one that gives way to a newcomer.
    void drop(const Exchange& exchange) {
        const auto isIt = [&](const auto& one) { return one.get() == &exchange; };
        if (std::erase_if(waiting, isIt) > 0)
            return;
        const auto found = std::ranges::find_if(served, isIt);
        (*found)->cancel();
        served.erase(found);
    }

    std::vector<std::shared_ptr<Exchange>> served;
    std::deque<std::shared_ptr<Exchange>> waiting;
};

/// How many connections the process can hold open and still accept the next one. Past that, strangers who took every
/// descriptor would keep everyone else waiting in the kernel's queue until their own time ran out. Under a limit too
/// small to leave all the spare ones, the connections have half of it, so that the rest still has some.
std::size_t mostConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<std::size_t>::max();
    return limit.rlim_cur - std::min(limit.rlim_cur / 2, kSpareDescriptors);
}

} // namespace

/// All of it is touched only on the listener's thread, once that runs.
struct HttpListener::State {
    using Addresses = std::map<asio::ip::address, Turns>;
    /// A connection and the turns that hold it.
    struct Place {
        Addresses::iterator turns;
        const Exchange* exchange;
    };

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
        const auto found = addresses.find(peer.address());
        const std::size_t held = found == addresses.end() ? 0 : found->second.count();
        if (held >= kServedPerAddress + kWaitingPerAddress || (open >= mostOpen && !shedFor(found, held)))
            return;
        auto exchange = std::make_shared<Exchange>(std::move(socket), peer.address(), venue);
        Turns& turns = addresses[peer.address()];
        ++open;
        if (turns.served.size() < kServedPerAddress) {
            turns.served.push_back(exchange);
            exchange->begin();
        } else {
            turns.waiting.push_back(std::move(exchange));
        }
    }

    /// Makes room for a connection of an address, `own` if it holds `held` others already, so that a new address
    /// always gets in. The address that holds the most pays while it would still hold more, with its newest waiting
    /// connection or else the oldest of its requests still on the way in. When none holds more, or the greediest has
    /// every request answered, the oldest request still on the way in gives way, of any other address that holds as
    /// many as the newcomer's: so strangers on an address each cannot keep anyone out, not even a client with a second
    /// request on its way, and no address makes room for itself at the cost of those that hold fewer.
    bool shedFor(Addresses::const_iterator own, std::size_t held) {
        // One walk finds both, for at the limit it is made for every newcomer.
        auto greediest = addresses.end();
        Place oldest{addresses.end(), nullptr};
        for (auto entry = addresses.begin(); entry != addresses.end(); ++entry) {
            const std::size_t count = entry->second.count();
            if (greediest == addresses.end() || count > greediest->second.count())
                greediest = entry;
            const Exchange* reading = entry != own && count >= held ? entry->second.oldestReading() : nullptr;
            if (reading && (!oldest.exchange || reading->arrival() < oldest.exchange->arrival()))
                oldest = {entry, reading};
        }
        Place givesWay = oldest;
        if (greediest != addresses.end() && greediest->second.count() > held + 1) {
            const Turns& most = greediest->second;
            if (const Exchange* own = most.waiting.empty() ? most.oldestReading() : most.waiting.back().get())
                givesWay = {greediest, own};
        }
        if (!givesWay.exchange)
            return false;
        givesWay.turns->second.drop(*givesWay.exchange);
        --open;
        settle(givesWay.turns);
        return true;
    }

    void release(Exchange& exchange) {
        const auto found = addresses.find(exchange.client());
        // One that was shed to make room was counted out then.
        if (found == addresses.end() ||
            std::erase_if(found->second.served, [&](const auto& served) { return served.get() == &exchange; }) == 0)
            return;
        --open;
        settle(found);
    }

    /// After one of an address's connections is gone: the next waiting one has its turn, and an address that holds
    /// none is forgotten.
    void settle(Addresses::iterator found) {
        Turns& turns = found->second;
        if (!turns.waiting.empty() && turns.served.size() < kServedPerAddress && !isStopping) {
            turns.served.push_back(std::move(turns.waiting.front()));
            turns.waiting.pop_front();
            turns.served.back()->begin();
        }
        if (turns.count() == 0)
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
    Addresses addresses;
    /// Served and waiting, of every address.
    std::size_t open = 0;
    const std::size_t mostOpen = mostConnections();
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
        // Each step answers with its error, and the first that fails sends us on to the next address. Reusing the
        // address lets a restarted server have its port at once, though connections of the last one linger; on Linux
        // it still refuses a port that another server listens on.
        const bool failed = acceptor.open(address.endpoint().protocol(), error) ||
                            acceptor.set_option(tcp::acceptor::reuse_address(true), error) ||
                            acceptor.bind(address.endpoint(), error) ||
                            acceptor.listen(asio::socket_base::max_listen_connections, error);
        if (!failed) {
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
