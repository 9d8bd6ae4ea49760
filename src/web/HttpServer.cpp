#include "web/HttpServer.h"

#include <chrono>
#include <stdexcept>

#include "ui/Linger.h"

namespace quillory::web {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

constexpr std::chrono::milliseconds kAcceptPause{50};

}  // namespace

HttpServer::HttpServer(const ServerLimits& limits, HttpHandler handler)
    : limits_(limits), handler_(std::move(handler)) {}

HttpServer::~HttpServer() {
    stop();
}

int HttpServer::bind() {
    boost::system::error_code error;
    const tcp::endpoint loopback(asio::ip::address_v4::loopback(), 0);
    acceptor_.open(loopback.protocol(), error);
    if (!error) {
        acceptor_.bind(loopback, error);
    }
    if (!error) {
        // Deep enough that a browser's burst of connections is never turned away.
        acceptor_.listen(asio::socket_base::max_listen_connections, error);
    }
    if (error) {
        throw std::runtime_error("Quillory could not open a port on 127.0.0.1 for its window.");
    }
    return acceptor_.local_endpoint().port();
}

void HttpServer::start() {
    if (thread_.joinable()) {
        return;
    }
    accept();
    thread_ = std::thread([this] { serve(); });
}

void HttpServer::serve() {
    while (!io_.stopped()) {
        // Looks for more to do a moment before it sleeps in the wait for the network.
        const bool found = ui::lingerFor([this] {
            const bool sent = outlet_->runSent();
            return io_.poll() > 0 || sent || io_.stopped();
        });
        if (!found && outlet_->sleeping()) {
            io_.run_one();
            outlet_->awake();
        }
    }
}

void HttpServer::stop() {
    outlet_->close();
    io_.stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void HttpServer::accept() {
    acceptor_.async_accept([this](boost::system::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted || !acceptor_.is_open()) {
            return;
        }
        if (error) {
            // Out of descriptors or memory for a moment: try again shortly, not in a busy loop.
            acceptPause_.expires_after(kAcceptPause);
            acceptPause_.async_wait([this](boost::system::error_code paused) {
                if (!paused) {
                    accept();
                }
            });
            return;
        }
        // Past the most it keeps, a connection is closed at once rather than left waiting.
        if (open_ < limits_.maxConnections) {
            boost::system::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            std::make_shared<HttpConnection>(std::move(socket), limits_, handler_, outlet_, open_)
                ->start();
        }
        accept();
    });
}

}  // namespace quillory::web
