#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <memory>
#include <thread>

#include "web/HttpConnection.h"
#include "web/ServerLimits.h"

namespace quillory::web {

// An HTTP/1.1 server on 127.0.0.1 driven by one io thread that never waits for anything but the
// network: every connection is read and written as its bytes come (see HttpConnection), so
// hundreds of slow, idle or never-reading peers cost memory, not service. Whole requests go to
// the handler, which answers through their Reply from any thread.
class HttpServer {
  public:
    HttpServer(const ServerLimits& limits, HttpHandler handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds 127.0.0.1 on a free port and starts listening; returns the port. Throws
    // std::runtime_error when no port can be had.
    int bind();
    // Serves from the io thread until stop().
    void start();
    // Stops at once, whatever its connections are doing; answers given later go nowhere.
    void stop();

    // For the handler's own timers and for reaching the io thread from another.
    boost::asio::io_context& io() { return io_; }
    const std::shared_ptr<IoOutlet>& outlet() const { return outlet_; }

  private:
    void accept();
    void serve();

    ServerLimits limits_;
    HttpHandler handler_;
    std::size_t open_ = 0;  // connections, counted on the io thread
    boost::asio::io_context io_{1};
    std::shared_ptr<IoOutlet> outlet_ = std::make_shared<IoOutlet>(io_);
    boost::asio::ip::tcp::acceptor acceptor_{io_};
    boost::asio::steady_timer acceptPause_{io_};
    std::thread thread_;
};

}  // namespace quillory::web
