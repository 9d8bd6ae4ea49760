#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>

#include "web/http/HttpHandler.h"

namespace quillory::testing {

// A loopback connection made by this process, to ask the kernel about its client's end.
struct LoopbackPair {
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor listener{
        io, boost::asio::ip::tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0)};
    boost::asio::ip::tcp::socket client{io};
    boost::asio::ip::tcp::socket server{io};

    LoopbackPair() {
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
