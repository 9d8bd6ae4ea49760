#pragma once

#include <sys/socket.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>

#include <cstring>

#include "web/http/HttpHandler.h"

namespace quillory::testing {

// A loopback connection made by this process, to ask the kernel about its client's end.
struct LoopbackPair {
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor listener{
        io, boost::asio::ip::tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0)};
    boost::asio::ip::tcp::socket client{io};
    boost::asio::ip::tcp::socket server{io};

    // With `device`, the client is bound to that device first (SO_BINDTODEVICE, which any
    // process may set on its own socket).
    explicit LoopbackPair(const char* device = nullptr) {
        client.open(boost::asio::ip::tcp::v4());
        if (device != nullptr) {
            const int set = ::setsockopt(client.native_handle(), SOL_SOCKET, SO_BINDTODEVICE,
                                         device, static_cast<socklen_t>(std::strlen(device)));
            if (set != 0) {
                throw boost::system::system_error(errno, boost::system::system_category(),
                                                  "SO_BINDTODEVICE");
            }
        }
        client.connect(listener.local_endpoint());
        listener.accept(server);
    }
    // The ends as the server's side sees them.
    web::ConnectionEnds ends() const { return {server.local_endpoint(), server.remote_endpoint()}; }
    // Closes the client's end, and returns once the server's side has seen it go.
    bool closeClient() {
        client.close();
        char byte = 0;
        boost::system::error_code end;
        boost::asio::read(server, boost::asio::buffer(&byte, 1), end);
        return end == boost::asio::error::eof;
    }
};

}  // namespace quillory::testing
