#pragma once

#include <httplib.h>

#include <chrono>

namespace quillory::web {

// An HTTP server whose connections cannot be held by slow peers: a request must arrive whole,
// line, headers and body, within `arrivalLimit` of its first byte, and a connection that waits
// for its next request waits no longer than the keep-alive timeout. A handler may also ask for
// its connection to be closed once its answer is sent, when the rest of the request is not worth
// reading.
class BoundedHttpServer : public httplib::Server {
  public:
    explicit BoundedHttpServer(std::chrono::milliseconds arrivalLimit)
        : arrivalLimit_(arrivalLimit) {}

    // Called from a handler: the connection closes after this answer.
    static void closeAfterAnswer(httplib::Response& response);

  private:
    bool process_and_close_socket(socket_t sock) override;
    bool waitForRequest(socket_t sock) const;

    std::chrono::milliseconds arrivalLimit_;
};

}  // namespace quillory::web
