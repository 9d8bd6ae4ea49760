#include <gtest/gtest.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>

#include "web/edge/PeerAccount.h"

namespace quillory::testing {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using Finding = web::PeerAccount::Finding;

// A loopback connection made by this process, and the ends the server's side sees.
struct Connection {
    asio::io_context io;
    tcp::acceptor listener{io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
    tcp::socket client{io};
    tcp::socket server{io};

    Connection() {
        client.connect(listener.local_endpoint());
        listener.accept(server);
    }
    web::ConnectionEnds ends() const { return {server.local_endpoint(), server.remote_endpoint()}; }
};

TEST(PeerAccount, TheKernelNamesTheAccountThatHoldsThePeersEnd) {
    const Connection connection;
    const web::PeerAccount account = web::peerAccount(connection.ends());
    EXPECT_EQ(account.finding, Finding::Owner) << account.reason;
    EXPECT_EQ(account.uid, ::geteuid());
}

// A closed end is held by no one, whatever owner the kernel's table still gives it: nothing
// answered on its connection can reach anyone.
TEST(PeerAccount, APeerThatClosedItsEndIsGone) {
    Connection connection;
    const web::ConnectionEnds ends = connection.ends();
    connection.client.close();
    char byte = 0;
    boost::system::error_code end;
    asio::read(connection.server, asio::buffer(&byte, 1), end);
    ASSERT_EQ(end, asio::error::eof);
    EXPECT_EQ(web::peerAccount(ends).finding, Finding::Gone) << "its peer closed";
    connection.server.close();
    EXPECT_EQ(web::peerAccount(ends).finding, Finding::Gone) << "both ends closed";
}

TEST(PeerAccount, WhatTheKernelCannotSayIsUnknownWithItsReason) {
    const Connection connection;
    const web::ConnectionEnds live = connection.ends();
    const struct {
        web::ConnectionEnds ends;
        const char* reason;
    } cases[] = {
        {{}, "the connection's ends could not be named"},
        {{live.server, tcp::endpoint(live.peer.address(), 1)},
         "the kernel holds no socket with the connection's ends"},
    };
    for (const auto& c : cases) {
        const web::PeerAccount account = web::peerAccount(c.ends);
        EXPECT_EQ(account.finding, Finding::Unknown) << c.reason;
        EXPECT_EQ(account.reason, c.reason);
    }
}

}  // namespace
}  // namespace quillory::testing
