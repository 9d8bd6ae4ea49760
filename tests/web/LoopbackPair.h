#pragma once

#include <sys/socket.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>

#include <cstring>

#include "web/http/HttpHandler.h"

namespace quillory::testing {

// How a LoopbackPair's client connects: bound to `device` first where given (SO_BINDTODEVICE,
// which any process may set on its own socket), and from an IPv6 socket to the listener's
// v4-mapped address where `ipv6`.
struct LoopbackClient {
    const char* device = nullptr;
    bool ipv6 = false;
};

// The ends of the connection that `accepted`, the server's socket, has, as the server names them.
inline web::ConnectionEnds endsOf(boost::asio::ip::tcp::socket& accepted) {
    return {accepted.local_endpoint(), accepted.remote_endpoint(), accepted.native_handle()};
}

// A loopback connection made by this process, to ask the kernel about its client's end.
struct LoopbackPair {
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor listener{
        io, boost::asio::ip::tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0)};
    boost::asio::ip::tcp::socket client{io};
    boost::asio::ip::tcp::socket server{io};

    explicit LoopbackPair(LoopbackClient how = {}) {
        const auto listening = listener.local_endpoint();
        client.open(how.ipv6 ? boost::asio::ip::tcp::v6() : boost::asio::ip::tcp::v4());
        if (how.device != nullptr) {
            const int set =
                ::setsockopt(client.native_handle(), SOL_SOCKET, SO_BINDTODEVICE, how.device,
                             static_cast<socklen_t>(std::strlen(how.device)));
            if (set != 0) {
                throw boost::system::system_error(errno, boost::system::system_category(),
                                                  "SO_BINDTODEVICE");
            }
        }
        const boost::asio::ip::tcp::endpoint to =
            how.ipv6 ? boost::asio::ip::tcp::endpoint(
                           boost::asio::ip::make_address_v6(boost::asio::ip::v4_mapped,
                                                            listening.address().to_v4()),
                           listening.port())
                     : listening;
        // A port that bind picks is held by no other socket, unlike one that connect picks,
        // which may be an earlier connection's in TIME-WAIT: a test can then take it up again.
        client.bind({to.address(), 0});
        client.connect(to);
        listener.accept(server);
    }
    // The ends as the server's side sees them.
    web::ConnectionEnds ends() { return endsOf(server); }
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
