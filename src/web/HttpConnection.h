#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/string_body.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "web/HttpTypes.h"
#include "web/ServerLimits.h"

namespace quillory::web {

class HttpConnection;

// The server's io context as other threads may reach it: open until the server stops, after
// which whatever they send is dropped without touching it. What they send waits in a queue of
// its own that the io thread looks at between its turns, so that work sent while that thread is
// awake reaches it without interrupting its wait for the network; only a sleeping io thread is
// woken.
class IoOutlet {
  public:
    explicit IoOutlet(boost::asio::io_context& io) : io_(&io) {}
    // Runs `work` on the io thread, unless the server has stopped.
    void post(std::function<void()> work);
    void close();

    // On the io thread: runs what was sent; whether there was anything.
    bool runSent();
    // On the io thread, before it sleeps in the io context: false when work has come meanwhile
    // and it must not sleep. Work sent from then on wakes it, until awake().
    bool sleeping();
    void awake();

  private:
    std::mutex mutex_;
    boost::asio::io_context* io_;
    std::vector<std::function<void()>> sent_;
    std::atomic<bool> anySent_ = false;
    std::atomic<bool> asleep_ = false;
};

// The way back to the connection a request came on; from any thread, once. An answer to a
// connection that has closed meanwhile goes nowhere.
class Reply {
  public:
    Reply(std::shared_ptr<IoOutlet> outlet, std::weak_ptr<HttpConnection> connection)
        : outlet_(std::move(outlet)), connection_(std::move(connection)) {}
    void operator()(Response response) const;
    // The same, on the io thread: sent at once, without a trip through its queue.
    void now(Response response) const;

  private:
    std::shared_ptr<IoOutlet> outlet_;
    std::weak_ptr<HttpConnection> connection_;
};

// What the server does with requests: `screen` looks at a request's head before its body is
// read and may refuse it with an answer; `answer` gets each whole request that passed.
struct HttpHandler {
    std::function<std::optional<Response>(const RequestHead& head)> screen;
    std::function<void(Request request, Reply reply)> answer;
};

// One connection, read and written without ever blocking the io thread. A request must arrive
// whole within `arrivalLimit` of its first byte, its head and body within their sizes, framed
// as RFC 9112 asks; a connection waits `idleLimit` for its next request and `sendLimit` for
// its answer to leave. Anything else closes it.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
  public:
    HttpConnection(boost::asio::ip::tcp::socket socket, const ServerLimits& limits,
                   const HttpHandler& handler, std::shared_ptr<IoOutlet> outlet, std::size_t& open);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    void start() { waitForRequest(); }
    // On the io thread: sends the answer to the request in hand.
    void send(Response response);

  private:
    void waitForRequest();
    void readHead();
    // Parses what the buffer holds; need_more when it held too little.
    boost::system::error_code parseBuffered();
    void headParsed(boost::system::error_code error);
    void headRead();
    void readBody();
    void handOver();
    void refuse(unsigned status, std::string_view sentence);
    void sendAndClose(Response response);
    void sent(boost::system::error_code error);
    // Closes after the answer has gone; `close` at once.
    void finish();
    void drain();
    void close();

    boost::beast::tcp_stream stream_;
    boost::asio::steady_timer answerWait_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
    std::optional<Response> response_;
    std::optional<boost::beast::http::response_serializer<boost::beast::http::string_body>>
        serializer_;
    bool keepAlive_ = false;
    const ServerLimits& limits_;
    const HttpHandler& handler_;
    std::shared_ptr<IoOutlet> outlet_;
    std::size_t& open_;
};

}  // namespace quillory::web
