#pragma once

#include "net/HttpMessage.h"

#include <memory>

namespace server::net {

/// Serves HTTP/1.1 on one port, a request to a connection, under limits that strangers on the network cannot stretch:
/// a request must be whole within a deadline, its header and its body are of bounded size, and each client address
/// has a few connections read at a time while its others wait their turn; near the process's limit of descriptors, the
/// address that holds the most gives one up to a newcomer, or else the oldest request still on its way in does. One
/// thread, which never waits, serves all the sockets; the handler runs on a small pool of workers, so a slow client
/// holds a socket and no thread.
class HttpListener {
public:
    explicit HttpListener(HttpHandler handler);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    /// Port 0 picks a free one. False when the address cannot be had, also when another server listens on it.
    bool listen(const std::string& host, int port);
    int port() const;
    /// Closes the port and the connections still being read, lets the requests being handled be answered, and
    /// returns when all is done.
    void stop();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace server::net
