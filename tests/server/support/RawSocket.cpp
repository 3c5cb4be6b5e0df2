#include "support/RawSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in loopback(const char* address, int port) {
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(std::uint16_t(port));
    inet_pton(AF_INET, address, &where.sin_addr);
    return where;
}

int millisecondsUntil(Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return int(std::max<decltype(left)>(left, 0));
}

} // namespace

RawSocket::RawSocket(int port, const char* from) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in local = loopback(from, 0);
    const sockaddr_in server = loopback("127.0.0.1", port);
    if (bind(m_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        connect(m_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0)
        hangUp();
}

RawSocket::~RawSocket() {
    hangUp();
}

bool RawSocket::send(std::string_view bytes) {
    while (isConnected() && !bytes.empty()) {
        const ssize_t sent = ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(std::size_t(sent));
    }
    return isConnected();
}

RawSocket::Heard RawSocket::listen(std::chrono::milliseconds patience) {
    return trickle({}, patience, patience);
}

RawSocket::Heard RawSocket::trickle(std::string_view drip, std::chrono::milliseconds pause,
                                    std::chrono::milliseconds patience) {
    Heard heard;
    const Clock::time_point end = Clock::now() + patience;
    for (std::size_t next = 0; isConnected() && Clock::now() < end;) {
        const Clock::time_point dripAt = Clock::now() + pause;
        pollfd waiting{.fd = m_socket, .events = POLLIN, .revents = 0};
        while (!heard.closed && poll(&waiting, 1, millisecondsUntil(std::min(dripAt, end))) > 0) {
            char chunk[4096];
            const ssize_t count = recv(m_socket, chunk, sizeof chunk, 0);
            heard.closed = count <= 0;
            heard.bytes.append(chunk, std::size_t(std::max<ssize_t>(count, 0)));
        }
        if (heard.closed)
            break;
        if (!drip.empty() && Clock::now() < end)
            send(drip.substr(next++ % drip.size(), 1));
    }
    return heard;
}

void RawSocket::hangUp() {
    if (m_socket >= 0)
        close(m_socket);
    m_socket = -1;
}

std::string exchangeBytes(int port, std::string_view request, const char* from) {
    RawSocket socket(port, from);
    socket.send(request);
    return socket.listen(std::chrono::seconds(20)).bytes;
}
