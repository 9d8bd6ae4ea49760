#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <iostream>

#include "LoopbackPair.h"
#include "SyscallRefusal.h"
#include "web/edge/PeerAccount.h"

namespace quillory::testing {
namespace {

using boost::asio::ip::tcp;
using Finding = web::PeerAccount::Finding;

TEST(PeerAccount, TheKernelNamesTheAccountThatHoldsThePeersEnd) {
    const LoopbackPair connection;
    const web::PeerAccount account = web::peerAccount(connection.ends());
    EXPECT_EQ(account.finding, Finding::Owner) << account.reason;
    EXPECT_EQ(account.uid, ::geteuid());
}

// An end that was closed or reset is held by no one, whatever owner the kernel's table still
// gives it, or even where the table has lost it: nothing answered on its connection can reach
// anyone.
TEST(PeerAccount, APeerThatLeftIsGone) {
    const struct {
        const char* how;
        std::function<web::ConnectionEnds(LoopbackPair&)> leave;
    } cases[] = {
        {"closed",
         [](LoopbackPair& pair) {
             const auto ends = pair.ends();
             EXPECT_TRUE(pair.closeClient());
             return ends;
         }},
        {"closed at both ends",
         [](LoopbackPair& pair) {
             const auto ends = pair.ends();
             EXPECT_TRUE(pair.closeClient());
             pair.server.close();
             return ends;
         }},
        {"reset",
         [](LoopbackPair& pair) {
             const auto ends = pair.ends();
             pair.client.set_option(boost::asio::socket_base::linger(true, 0));
             EXPECT_FALSE(pair.closeClient());
             return ends;
         }},
        {"reset before it was named",
         [](LoopbackPair& pair) {
             return web::ConnectionEnds{pair.ends().server, {}};
         }},
    };
    for (const auto& c : cases) {
        LoopbackPair pair;
        const web::ConnectionEnds ends = c.leave(pair);
        const web::PeerAccount account = web::peerAccount(ends);
        EXPECT_EQ(account.finding, Finding::Gone) << c.how << ": " << account.reason;
    }
}

TEST(PeerAccount, WhatTheKernelCannotSayIsUnknownWithItsReason) {
    const LoopbackPair connection;
    const tcp::endpoint nobody(connection.ends().peer.address(), 1);
    const struct {
        web::ConnectionEnds ends;
        const char* reason;
    } cases[] = {
        {{}, "the connection's ends could not be named"},
        // Where nothing listens, the table's silence on the peer says nothing.
        {{nobody, connection.ends().peer},
         "the kernel's socket table holds not even the program's own socket"},
    };
    for (const auto& c : cases) {
        const web::PeerAccount account = web::peerAccount(c.ends);
        EXPECT_EQ(account.finding, Finding::Unknown) << c.reason;
        EXPECT_EQ(account.reason, c.reason);
    }
}

// A kernel without the socket table (or a sandbox that keeps it from the program) cannot say.
TEST(PeerAccount, WithoutTheKernelsSocketTableThePeerIsUnknown) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const LoopbackPair connection;
            refuseSyscall(SYS_socket, EAFNOSUPPORT, AF_NETLINK);
            const web::PeerAccount account = web::peerAccount(connection.ends());
            std::cerr << account.reason;
            std::_Exit(account.finding == Finding::Unknown ? 1 : 0);
        },
        ::testing::ExitedWithCode(1),
        "^the kernel's socket table could not be opened: Address family not supported by "
        "protocol$");
}

}  // namespace
}  // namespace quillory::testing
