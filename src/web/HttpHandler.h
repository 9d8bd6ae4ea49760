#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "web/HttpTypes.h"
#include "web/IoOutlet.h"

namespace quillory::web {

class HttpConnection;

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

}  // namespace quillory::web
