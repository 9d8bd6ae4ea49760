#pragma once

#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "web/http/HttpTypes.h"
#include "web/http/IoOutlet.h"

namespace quillory::web {

class HttpConnection;

// The way back to the connection a request came on; from any thread. A Reply belongs to its
// request: the first answer given through it or any of its copies is that request's, and any
// other is refused (a fault of the caller, asserted in a debug build), so it can never stand
// for a later request on the same connection. An answer that cannot be sent is told on standard
// error and its request answered as a failure; one to a connection that has closed meanwhile
// goes nowhere.
class Reply {
  public:
    Reply(std::shared_ptr<IoOutlet> outlet, std::weak_ptr<HttpConnection> connection)
        : outlet_(std::move(outlet)),
          connection_(std::move(connection)),
          given_(std::make_shared<std::atomic<bool>>(false)) {}
    void operator()(Response response) const;
    // The same, on the io thread: sent at once, without a trip through its queue.
    void now(Response response) const;

  private:
    friend class HttpConnection;
    // Whether the answer was still to be given; from now on it is.
    bool take() const { return !given_->exchange(true); }
    bool takeOnce() const;
    void deliver(Response response) const;

    std::shared_ptr<IoOutlet> outlet_;
    std::weak_ptr<HttpConnection> connection_;
    std::shared_ptr<std::atomic<bool>> given_;
};

// The two ends of the connection a request came on: the server's own and its peer's; and the
// server's socket, for asking the kernel about the connection while the handler's screen runs
// (-1 where there is none).
struct ConnectionEnds {
    boost::asio::ip::tcp::endpoint server;
    boost::asio::ip::tcp::endpoint peer;
    int socket = -1;
};

// What the server does with requests: `screen` looks at a request's head, and at who sent it,
// before its body is read and may refuse it with an answer; `answer` gets each whole request that
// passed.
struct HttpHandler {
    std::function<std::optional<Response>(const RequestHead& head, const ConnectionEnds& ends)>
        screen;
    std::function<void(Request request, Reply reply)> answer;
};

}  // namespace quillory::web
