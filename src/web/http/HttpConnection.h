#pragma once

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <memory>
#include <optional>
#include <string>

#include "web/http/ConnectionRoster.h"
#include "web/http/HttpHandler.h"
#include "web/http/IoOutlet.h"
#include "web/http/ServerLimits.h"

namespace quillory::web {

// What a server's connections share with it. Each connection holds it, so it lasts as long as
// the last of them, however the server and its io context are taken down.
struct ConnectionShared {
    ServerLimits limits;
    HttpHandler handler;
    std::shared_ptr<IoOutlet> outlet;
    ConnectionRoster roster;
};

// One connection, read and written without ever blocking the io thread, on which alone it is
// used. A request must arrive whole within `arrivalLimit` of its first byte, its head and body
// within their sizes, framed as RFC 9112 asks; a connection waits `idleLimit` for its next
// request and `sendLimit` for its answer to leave. Anything else closes it, and so does a
// refusal: a peer refused once is not served on. A HEAD request's answer goes without its body.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
  public:
    HttpConnection(boost::asio::ip::tcp::socket socket, ConnectionEnds ends,
                   std::shared_ptr<ConnectionShared> shared);
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    void start() { waitForRequest(); }
    // Sends the answer to the request in hand; one answer a request. An answer that cannot be
    // sent throws, and leaves the request waiting as it was.
    void send(Response response);
    // Closes at once, whatever it was doing.
    void close();

  private:
    void waitForRequest();
    // Reads what comes next, up to `most` bytes, into the buffer; then goes on with `then`.
    void readMore(std::size_t most, void (HttpConnection::*then)());
    void readHead();
    void continueHead();
    // Parses what the buffer holds; need_more when it held too little.
    boost::system::error_code parseBuffered();
    // Whether the request in hand is a HEAD, once its head is parsed or refused.
    bool asksForHeadOnly() const;
    void headParsed(boost::system::error_code error);
    void headRead();
    void readBody();
    void handOver();
    void refuse(unsigned status, std::string_view sentence);
    void respond(Response response);
    void sent(boost::system::error_code error);
    // Closes after the answer has gone.
    void finish();
    void drain();
    bool onIoThread() const;

    std::shared_ptr<ConnectionShared> shared_;
    ConnectionRoster::Place place_;
    ConnectionEnds ends_;
    boost::beast::tcp_stream stream_;
    boost::asio::steady_timer answerWait_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
    // What of the request in hand's head the parser has taken so far.
    std::size_t headBytes_ = 0;
    bool answerDue_ = false;
    // The answer leaving, and its head as it goes on the wire.
    std::optional<Response> response_;
    std::string wireHead_;
    bool keepAlive_ = false;
    // The request in hand asks for its answer's head alone (HEAD): the body is left out, and the
    // head still gives its length.
    bool headOnly_ = false;
};

}  // namespace quillory::web
