#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// A bare TCP connection to the server on the loopback, for requests that no HTTP client would send, and at the pace
/// of a client that no HTTP client would be. Every call gives up after the time it is given.
class RawSocket {
public:
    /// What came back.
    struct Heard {
        std::string bytes;
        /// The server hung up.
        bool closed = false;
    };

    /// Connects from the given address of the loopback range, so that a test can play many clients.
    explicit RawSocket(int port, const char* from = "127.0.0.1");
    ~RawSocket();
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    bool isConnected() const { return m_socket >= 0; }
    /// False when the server takes no more.
    bool send(std::string_view bytes);
    /// Until the server hangs up, or the time is up.
    Heard listen(std::chrono::milliseconds patience);
    /// Sends a byte of `drip` at each pause, over and over, until the server hangs up or the time is up.
    Heard trickle(std::string_view drip, std::chrono::milliseconds pause, std::chrono::milliseconds patience);
    void hangUp();

private:
    int m_socket = -1;
};

/// Sends the bytes on a connection of their own, and gives all that comes back until the server hangs up.
std::string exchangeBytes(int port, std::string_view request, const char* from = "127.0.0.1");
