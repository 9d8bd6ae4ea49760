#include "web/HttpServer.h"

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <stdexcept>

#include "ui/Linger.h"
#include "web/DescriptorLimit.h"
#include "web/HttpAnswers.h"
#include "web/HttpConnection.h"

namespace quillory::web {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

constexpr std::chrono::milliseconds kAcceptPause{50};
// Descriptors kept for what is not a connection: the listening socket, the page folder, the
// pages being written and read, the pipes of the signal watch.
constexpr std::size_t kOtherDescriptors = 64;

// No program this one starts may keep its port or its peers' connections open.
void closeOnExec(int descriptor) {
    ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

}  // namespace

HttpServer::HttpServer(const ServerLimits& limits, HttpHandler handler)
    : shared_(std::make_shared<ConnectionShared>(ConnectionShared{
          limits, std::move(handler), std::make_shared<IoOutlet>(io_), ConnectionRoster{}})) {}

HttpServer::~HttpServer() {
    stop();
}

const std::shared_ptr<IoOutlet>& HttpServer::outlet() const {
    return shared_->outlet;
}

std::size_t HttpServer::capacity() const {
    return shared_->roster.capacity();
}

int HttpServer::bind() {
    const std::size_t descriptors = raiseDescriptorLimit();
    shared_->roster.setCapacity(
        std::min(shared_->limits.maxConnections,
                 descriptors > kOtherDescriptors ? descriptors - kOtherDescriptors : 1));
    boost::system::error_code error;
    const tcp::endpoint loopback(asio::ip::address_v4::loopback(), 0);
    acceptor_.open(loopback.protocol(), error);
    if (!error) {
        closeOnExec(acceptor_.native_handle());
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
    ui::Linger linger;
    while (!io_.stopped()) {
        // A handler that fails ends its own request with a failure answer; whatever else escapes
        // one is told and the server goes on.
        try {
            // Looks for more to do a moment before it sleeps in the wait for the network, where
            // looking has paid.
            if (!linger.lookFor([this] { return io_.poll() > 0 || io_.stopped(); })) {
                io_.run_one();
            }
            linger.workCame();
        } catch (const std::exception& error) {
            reportFailure(error.what());
        }
    }
}

void HttpServer::stop() {
    shared_->outlet->close();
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
        closeOnExec(socket.native_handle());
        // At its capacity, the server closes a connection that never showed the key rather than
        // turn a new one away; only when every connection has shown it is the new one closed.
        if (shared_->roster.makeRoom()) {
            boost::system::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            std::make_shared<HttpConnection>(std::move(socket), shared_)->start();
        }
        accept();
    });
}

}  // namespace quillory::web
