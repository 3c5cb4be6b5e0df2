#include "net/Exchange.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

namespace server::net {

namespace http = boost::beast::http;

namespace {

/// The Java part sends a form in one go, and gives up on a reply after 30 s.
constexpr auto kRequestDeadline = std::chrono::seconds(10);
constexpr auto kReplyDeadline = std::chrono::seconds(30);
/// The game's requests have some ten short headers and a form of a few kilobytes.
constexpr std::uint32_t kMostHeaderBytes = 16 * 1024;
constexpr std::ptrdiff_t kMostHeaders = 100;
constexpr std::size_t kMostTargetBytes = 8 * 1024;
constexpr std::uint64_t kMostFormBytes = 64 * 1024;

constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;
constexpr int kTargetTooLong = 414;
constexpr int kHeaderTooLarge = 431;

constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";

/// The game sends none of these. A body of unstated length, a compressed one or a list of ranges would be work done
/// only for strangers.
bool isPlain(const http::request_header<>& head) {
    for (const http::field field :
         {http::field::transfer_encoding, http::field::content_encoding, http::field::range}) {
        if (head.count(field) > 0)
            return false;
    }
    const bool isPost = head.method_string() == "POST" && head.count(http::field::content_length) == 1;
    return (head.version() == 10 || head.version() == 11) && (head.method_string() == "GET" || isPost);
}

/// One length, of digits only: a list, a sign or a second header could mean another length to a proxy in between.
bool hasOneLength(const http::request_header<>& head) {
    return head.count(http::field::content_length) <= 1 && !head[http::field::content_length].contains(',');
}

} // namespace

Exchange::Exchange(boost::asio::ip::tcp::socket socket, boost::asio::ip::address client, Venue& venue)
    : m_venue(venue), m_stream(std::move(socket)), m_client(std::move(client)),
      m_arrival(std::chrono::steady_clock::now()), m_buffer(kMostHeaderBytes + kMostFormBytes) {
    m_parser.header_limit(kMostHeaderBytes);
    m_parser.body_limit(kMostFormBytes);
}

void Exchange::begin() {
    // One deadline for the line, the header and the body: a client that sends a byte now and then still runs out.
    m_stream.expires_at(m_arrival + kRequestDeadline);
    http::async_read_header(m_stream, m_buffer, m_parser,
                            [self = shared_from_this()](const Error& error, std::size_t) { self->onHeader(error); });
}

void Exchange::cancel() {
    if (!m_isWithHandler)
        m_stream.close();
}

void Exchange::onHeader(const Error& error) {
    if (error)
        return refuse(error);
    const auto& head = m_parser.get();
    if (std::distance(head.begin(), head.end()) > kMostHeaders)
        return send({.status = kHeaderTooLarge});
    if (head.target().size() > kMostTargetBytes)
        return send({.status = kTargetTooLong});
    if (!hasOneLength(head))
        return send({.status = kBadRequest});
    if (head[http::field::expect] != "100-continue")
        return readBody();
    boost::asio::async_write(m_stream, boost::asio::buffer(kGoOn.data(), kGoOn.size()),
                             [self = shared_from_this()](const Error& failure, std::size_t) {
                                 failure ? self->hangUp() : self->readBody();
                             });
}

void Exchange::readBody() {
    if (!isPlain(m_parser.get()))
        return send({.status = kBadRequest});
    if (m_parser.is_done())
        return answer();
    http::async_read(m_stream, m_buffer, m_parser, [self = shared_from_this()](const Error& error, std::size_t) {
        error ? self->refuse(error) : self->answer();
    });
}

void Exchange::answer() {
    // Hung up on while the last bytes were on their way in: the request must not be carried out unanswered.
    if (!m_stream.socket().is_open())
        return hangUp();
    m_isWithHandler = true;
    m_stream.expires_never();
    auto& head = m_parser.get();
    HttpRequest request{.method = std::string(head.method_string()), .target = std::string(head.target())};
    for (const auto& field : head)
        request.headers.emplace_back(field.name_string(), field.value());
    request.body = std::move(head.body());

    // The work guard keeps the listener's thread running until the reply is handed back to it.
    boost::asio::post(m_venue.workers, [self = shared_from_this(), request = std::move(request),
                                        busy = boost::asio::make_work_guard(m_venue.io)]() mutable {
        HttpReply reply = self->m_venue.handler(request);
        boost::asio::io_context& io = self->m_venue.io;
        boost::asio::post(
            io, [self = std::move(self), reply = std::move(reply)]() mutable { self->send(std::move(reply)); });
    });
}

void Exchange::send(HttpReply reply) {
    m_isWithHandler = false;
    m_isAnswered = true;
    // The headers go in the order that clients have always seen.
    m_reply.result(reply.status);
    m_reply.version(11);
    m_reply.set(http::field::connection, "close");
    m_reply.set(http::field::content_length, std::to_string(reply.breaksOff ? 1 : reply.body.size()));
    if (!reply.contentType.empty())
        m_reply.set(http::field::content_type, reply.contentType);
    for (const std::string& cookie : reply.cookies)
        m_reply.insert(http::field::set_cookie, cookie);
    m_reply.body() = std::move(reply.body);

    m_stream.expires_after(kReplyDeadline);
    http::async_write(m_stream, m_reply, [self = shared_from_this()](const Error&, std::size_t) { self->hangUp(); });
}

void Exchange::refuse(const Error& error) {
    // A client that hung up, or whose time ran out, is told nothing.
    if (error.category() != http::make_error_code(http::error::end_of_stream).category() ||
        error == http::error::end_of_stream)
        return hangUp();
    if (error == http::error::header_limit)
        return send({.status = kHeaderTooLarge});
    send({.status = error == http::error::body_limit ? kTooLarge : kBadRequest});
}

void Exchange::hangUp() {
    // A peer that is already gone has nothing left to shut, so what the shutdown answers is of no use.
    Error ignored;
    ignored = m_stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    m_stream.close();
    if (!std::exchange(m_isOver, true))
        m_venue.onEnd(*this);
}

} // namespace server::net
