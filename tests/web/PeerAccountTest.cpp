#include <gtest/gtest.h>
#include <unistd.h>

#include "LoopbackPair.h"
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

// A closed end is held by no one, whatever owner the kernel's table still gives it: nothing
// answered on its connection can reach anyone.
TEST(PeerAccount, APeerThatClosedItsEndIsGone) {
    LoopbackPair connection;
    const web::ConnectionEnds ends = connection.ends();
    ASSERT_TRUE(connection.closeClient());
    EXPECT_EQ(web::peerAccount(ends).finding, Finding::Gone) << "its peer closed";
    connection.server.close();
    EXPECT_EQ(web::peerAccount(ends).finding, Finding::Gone) << "both ends closed";
}

TEST(PeerAccount, WhatTheKernelCannotSayIsUnknownWithItsReason) {
    const LoopbackPair connection;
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
