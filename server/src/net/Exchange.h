#pragma once

#include "net/HttpMessage.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <chrono>
#include <memory>

namespace server::net {

class Exchange;

/// What the exchanges of one listener share.
struct Venue {
    boost::asio::io_context& io;
    boost::asio::thread_pool& workers;
    const HttpHandler& handler;
    /// Called on the listener's thread once an exchange is over; it does nothing after that.
    std::function<void(Exchange&)> onEnd;
};

/// One connection: it reads one request within the limits, has the handler answer it, writes the reply and hangs up.
/// All but the handler happens on the listener's thread.
class Exchange : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(boost::asio::ip::tcp::socket socket, boost::asio::ip::address client, Venue& venue);

    const boost::asio::ip::address& client() const { return m_client; }
    std::chrono::steady_clock::time_point arrival() const { return m_arrival; }
    /// Starts reading. The deadline counts from the connection's arrival, whatever it has waited for its turn.
    void begin();
    /// Hangs up, unless the request is with the handler, in which case its reply still goes out.
    void cancel();
    /// Whether the request is still on its way in, so that hanging up costs only its sender.
    bool isReading() const { return !m_isWithHandler && !m_isAnswered; }

private:
    using Error = boost::system::error_code;

    void onHeader(const Error& error);
    void readBody();
    void answer();
    void send(HttpReply reply);
    void refuse(const Error& error);
    void hangUp();

    Venue& m_venue;
    boost::beast::tcp_stream m_stream;
    const boost::asio::ip::address m_client;
    const std::chrono::steady_clock::time_point m_arrival;
    boost::beast::flat_buffer m_buffer;
    boost::beast::http::request_parser<boost::beast::http::string_body> m_parser;
    boost::beast::http::response<boost::beast::http::string_body> m_reply;
    bool m_isWithHandler = false;
    bool m_isAnswered = false;
    bool m_isOver = false;
};

} // namespace server::net
