#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <memory>
#include <thread>

#include "web/http/HttpHandler.h"
#include "web/http/IoOutlet.h"
#include "web/http/ServerLimits.h"

namespace quillory::web {

struct ConnectionShared;

// An HTTP/1.1 server on 127.0.0.1 driven by one io thread: every connection is read and written
// as its bytes come (see HttpConnection), so hundreds of slow, idle or never-reading peers cost
// memory, not service, and every handler, the answers sent from other threads among them, takes
// its turn. Whole requests go to the handler, which answers through their Reply from any thread.
class HttpServer {
  public:
    HttpServer(const ServerLimits& limits, HttpHandler handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds 127.0.0.1 on a free port and starts listening; returns the port. Throws
    // std::runtime_error when no port can be had, or too few files may be open for a page.
    int bind();
    // Where it listens, once bound.
    const boost::asio::ip::tcp::endpoint& listening() const { return listening_; }
    // Serves from the io thread until stop().
    void start();
    // Stops at once, whatever its connections are doing; answers given later go nowhere.
    void stop();

    // For the handler's own timers and for reaching the io thread from another.
    boost::asio::io_context& io() { return io_; }
    const std::shared_ptr<IoOutlet>& outlet() const;
    // The most connections it holds at once.
    std::size_t capacity() const;

  private:
    void accept();
    void serve();

    boost::asio::io_context io_{1};
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> serving_{
        io_.get_executor()};
    std::shared_ptr<ConnectionShared> shared_;
    boost::asio::ip::tcp::acceptor acceptor_{io_};
    // Where it listens, once bound: the server's end of every connection it accepts.
    boost::asio::ip::tcp::endpoint listening_;
    boost::asio::steady_timer acceptPause_{io_};
    std::thread thread_;
};

}  // namespace quillory::web
