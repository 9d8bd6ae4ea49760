#include "web/http/HttpServer.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <exception>
#include <stdexcept>

#include "ui/Linger.h"
#include "web/http/DescriptorLimit.h"
#include "web/http/HttpAnswers.h"
#include "web/http/HttpConnection.h"

namespace quillory::web {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

constexpr std::chrono::milliseconds kAcceptPause{50};

// No program this one starts may keep its port or its peers' connections open.
void closeOnExec(int descriptor) {
    ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

}  // namespace

HttpServer::HttpServer(const ServerLimits& limits, HttpHandler handler)
    : shared_(std::make_shared<ConnectionShared>(
          ConnectionShared{limits, std::move(handler),
                           std::make_shared<IoOutlet>(io_.get_executor()), ConnectionRoster{}})) {}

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
    shared_->roster.setCapacity(
        connectionCapacity(raiseDescriptorLimit(), shared_->limits.maxConnections));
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
    if (!error) {
        // A peer that leaves between the wake-up and the accept must not stall the io thread.
        acceptor_.non_blocking(true, error);
    }
    if (error) {
        // A full range of ports and a full table of descriptors are mended differently.
        throw std::runtime_error(
            "Quillory could not open a port on 127.0.0.1 for its window: " + error.message() + ".");
    }
    listening_ = acceptor_.local_endpoint();
    return listening_.port();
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
    acceptor_.async_wait(tcp::acceptor::wait_read, [this](boost::system::error_code error) {
        if (error == asio::error::operation_aborted || !acceptor_.is_open()) {
            return;
        }
        // Taken close-on-exec in the same call, so that no program started meanwhile can
        // inherit a peer's connection, not even for a moment; the peer is named by the same call.
        tcp::endpoint peer;
        socklen_t peerSize = static_cast<socklen_t>(peer.capacity());
        const int descriptor = error ? -1
                                     : ::accept4(acceptor_.native_handle(), peer.data(), &peerSize,
                                                 SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor < 0) {
            if (!error && (errno == EAGAIN || errno == EWOULDBLOCK || errno == ECONNABORTED ||
                           errno == EINTR)) {
                accept();  // the peer left before it was taken, or another woke first
                return;
            }
            // Out of descriptors or memory for a moment: try again shortly, not in a busy loop.
            acceptPause_.expires_after(kAcceptPause);
            acceptPause_.async_wait([this](boost::system::error_code paused) {
                if (!paused) {
                    accept();
                }
            });
            return;
        }
        tcp::socket socket(io_);
        boost::system::error_code assigned;
        socket.assign(tcp::v4(), descriptor, assigned);
        if (assigned) {
            ::close(descriptor);
        } else if (shared_->roster.makeRoom()) {
            // At its capacity, the server closes a connection that never showed the key rather
            // than turn a new one away; only when every connection has shown it is the new one
            // closed.
            boost::system::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            peer.resize(peerSize);
            std::make_shared<HttpConnection>(std::move(socket),
                                             ConnectionEnds{listening_, peer, descriptor}, shared_)
                ->start();
        }
        accept();
    });
}

}  // namespace quillory::web
