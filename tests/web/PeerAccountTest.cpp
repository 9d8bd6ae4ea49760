#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "LoopbackPair.h"
#include "SyscallRefusal.h"
#include "web/edge/PeerAccount.h"

namespace quillory::testing {
namespace {

using boost::asio::ip::tcp;
using Finding = web::PeerAccount::Finding;

const uid_t kOwn = ::geteuid();
const uid_t kAnother = kOwn + 1;

// The kernel names the account of a peer that is bound to a device, or talks IPv4 from an IPv6
// socket, as of any other; and a peer of the program's own account is no other account's.
TEST(PeerAccount, TheKernelNamesTheAccountThatHoldsThePeersEnd) {
    const struct {
        const char* how;
        LoopbackClient client;
    } clients[] = {
        {"plain", {}},
        {"bound to a device", {.device = "lo"}},
        {"from IPv6", {.ipv6 = true}},
    };
    for (const auto& c : clients) {
        LoopbackPair connection(c.client);
        for (const auto& [account, finding] :
             {std::pair{kOwn, Finding::Own}, std::pair{kAnother, Finding::Other}}) {
            const web::PeerAccount peer = web::peerAccount(connection.ends(), account);
            EXPECT_EQ(peer.finding, finding) << c.how << " " << account << ": " << peer.reason;
        }
    }
}

// A client whose connection the listener cannot take up yet, its queue being full: its socket
// stays SYN-SENT, with ends that no accepted connection has.
struct StillConnecting {
    boost::asio::io_context io;
    tcp::acceptor listener{io};
    tcp::socket waiting{io};
    tcp::socket connecting{io};

    StillConnecting() {
        const tcp::endpoint loopback(boost::asio::ip::address_v4::loopback(), 0);
        listener.open(loopback.protocol());
        listener.bind(loopback);
        listener.listen(0);  // room for one connection, which `waiting` takes
        waiting.connect(listener.local_endpoint());
        connecting.open(loopback.protocol());
        connecting.non_blocking(true);
        // Asio's own connect would wait for the connection to be made.
        const tcp::endpoint to = listener.local_endpoint();
        const int started =
            ::connect(connecting.native_handle(), to.data(), static_cast<socklen_t>(to.size()));
        if (started == 0 || errno != EINPROGRESS) {
            throw std::runtime_error("the connection was not left waiting");
        }
    }
    web::ConnectionEnds ends() const {
        return {listener.local_endpoint(), connecting.local_endpoint()};
    }
};

// An end that was closed or reset is held by no one, whatever owner the kernel's table still
// gives it, or even where the table has lost it: nothing answered on its connection can reach
// anyone. Nor is a socket the peer that only shares some of its ends, or is in no state a
// connected socket is in.
TEST(PeerAccount, APeerThatLeftIsGone) {
    boost::asio::io_context io;
    const tcp::acceptor secondListener(io,
                                       tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
    const StillConnecting stillConnecting;
    tcp::socket successor(io);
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
             auto ends = pair.ends();
             EXPECT_TRUE(pair.closeClient());
             pair.server.close();
             ends.socket = -1;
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
        {"its port at another address",
         [](LoopbackPair& pair) {
             const auto ends = pair.ends();
             return web::ConnectionEnds{
                 ends.server, {boost::asio::ip::make_address("127.0.0.2"), ends.peer.port()}};
         }},
        {"a listening socket's address",
         [&](LoopbackPair& pair) {
             return web::ConnectionEnds{pair.ends().server, secondListener.local_endpoint()};
         }},
        {"a socket still connecting", [&](LoopbackPair&) { return stillConnecting.ends(); }},
        // A reset frees the peer's ends for a new connection at once, which the kernel's table
        // then holds, connected, while a request sent before the reset is still to be judged.
        {"reset, its ends taken by a new connection",
         [&](LoopbackPair& pair) {
             const auto ends = pair.ends();
             pair.client.set_option(boost::asio::socket_base::linger(true, 0));
             EXPECT_FALSE(pair.closeClient());
             successor.open(tcp::v4());
             successor.set_option(boost::asio::socket_base::reuse_address(true));
             successor.bind(ends.peer);
             successor.connect(ends.server);
             return ends;
         }},
    };
    for (const auto& c : cases) {
        LoopbackPair pair;
        const web::ConnectionEnds ends = c.leave(pair);
        const web::PeerAccount account = web::peerAccount(ends, kOwn);
        EXPECT_EQ(account.finding, Finding::Gone) << c.how << ": " << account.reason;
    }
}

// Of the sockets listed with the peer's ends, only the connected ones that someone holds count,
// and any of another account's makes the peer another account's: sockets with the same ends can
// be held by several accounts where one is bound to a device.
TEST(PeerAccount, AmongTheSocketsWithThePeersEndsAnyOtherAccountsConnectedOneCounts) {
    const tcp::endpoint server(boost::asio::ip::make_address("127.0.0.1"), 1000);
    const tcp::endpoint peer(boost::asio::ip::make_address("127.0.0.1"), 2000);
    const tcp::endpoint elsewhere(boost::asio::ip::make_address("127.0.0.2"), 2000);
    const auto row = [&](uid_t uid, unsigned state, unsigned inode = 7,
                         const tcp::endpoint& own = {}) {
        return web::TableSocket{own.port() == 0 ? peer : own, server, state, uid, inode};
    };
    const struct {
        const char* how;
        std::vector<web::TableSocket> sockets;
        std::optional<Finding> finding;
    } cases[] = {
        {"own", {row(kOwn, TCP_ESTABLISHED)}, Finding::Own},
        {"another's", {row(kAnother, TCP_ESTABLISHED)}, Finding::Other},
        {"own still connecting beside another's",
         {row(kOwn, TCP_SYN_SENT), row(kAnother, TCP_ESTABLISHED)},
         Finding::Other},
        {"another's still connecting beside own",
         {row(kAnother, TCP_SYN_SENT), row(kOwn, TCP_ESTABLISHED)},
         Finding::Own},
        {"own and another's",
         {row(kOwn, TCP_ESTABLISHED), row(kAnother, TCP_FIN_WAIT2)},
         Finding::Other},
        {"another's closed beside own",
         {row(kAnother, TCP_FIN_WAIT2, 0), row(kOwn, TCP_ESTABLISHED)},
         Finding::Own},
        {"another's at another address beside own",
         {row(kAnother, TCP_ESTABLISHED, 7, elsewhere), row(kOwn, TCP_ESTABLISHED)},
         Finding::Own},
        {"own still connecting", {row(kOwn, TCP_SYN_SENT)}, std::nullopt},
        {"own listening", {row(kOwn, TCP_LISTEN)}, std::nullopt},
        {"none", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(web::findingAmong(c.sockets, {server, peer}, kOwn), c.finding) << c.how;
    }
}

TEST(PeerAccount, WhatTheKernelCannotSayIsUnknownWithItsReason) {
    LoopbackPair connection;
    const tcp::endpoint nobody(connection.ends().peer.address(), 1);
    const struct {
        web::ConnectionEnds ends;
        const char* reason;
    } cases[] = {
        {{}, "the connection's ends could not be named"},
        // Where nothing listens, the table's silence on the peer says nothing.
        {{nobody, connection.ends().peer},
         "the kernel's socket table holds not even the program's own socket"},
        // The peer's connection is to another address than the server's.
        {{{boost::asio::ip::make_address("127.0.0.2"), connection.ends().server.port()},
          connection.ends().peer},
         "the kernel's socket table holds not even the program's own socket"},
    };
    for (const auto& c : cases) {
        const web::PeerAccount account = web::peerAccount(c.ends, kOwn);
        EXPECT_EQ(account.finding, Finding::Unknown) << c.reason;
        EXPECT_EQ(account.reason, c.reason);
    }
}

// A kernel without the socket table (or a sandbox that keeps it from the program) cannot say.
TEST(PeerAccount, WithoutTheKernelsSocketTableThePeerIsUnknown) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LoopbackPair connection;
            refuseSyscall(SYS_socket, EAFNOSUPPORT, AF_NETLINK);
            const web::PeerAccount account = web::peerAccount(connection.ends(), kOwn);
            std::cerr << account.reason;
            std::_Exit(account.finding == Finding::Unknown ? 1 : 0);
        },
        ::testing::ExitedWithCode(1),
        "^the kernel's socket table could not be opened: Address family not supported by "
        "protocol$");
}

#if defined(__x86_64__)
// A signal that cuts short the wait for the kernel's answer does not cost the answer.
TEST(PeerAccount, AWaitForTheKernelCutShortBySignalIsTakenUpAgain) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LoopbackPair connection;
            interruptFirstPoll();
            const web::PeerAccount account = web::peerAccount(connection.ends(), kOwn);
            std::cerr << (account.finding == Finding::Own ? "own" : account.reason);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "^own$");
}
#endif

TEST(PeerAccount, TheKernelTellsAccountsApartWhereItNamesTheProgramsOwnSocketAsItsAccounts) {
    LoopbackPair connection;
    const tcp::endpoint listening = connection.listener.local_endpoint();
    const struct {
        tcp::endpoint listening;
        uid_t account;
        std::optional<std::string> reason;
    } cases[] = {
        {listening, kOwn, std::nullopt},
        {listening, kAnother,
         "the kernel's socket table names another account as the holder of the program's own "
         "socket"},
        {{listening.address(), 1},
         kOwn,
         "the kernel's socket table holds not even the program's own socket"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(web::whyAccountsCannotBeTold(c.listening, c.account), c.reason)
            << c.listening << " " << c.account;
    }
}

// What the program learns of its accounts in a child of this process (which alone has a single
// thread, as unshare requires) once `become` has made it the account to ask as: the reason
// accounts cannot be told apart, or "none"; or what `become` could not do.
std::string learntAs(const std::function<std::string()>& become) {
    return fromChild([&] {
        const std::string failed = become();
        if (!failed.empty()) {
            return failed;
        }
        LoopbackPair connection;
        return web::whyAccountsCannotBeTold(connection.listener.local_endpoint(), ::geteuid())
            .value_or("none");
    });
}

// A user namespace of its own, with the process's uid mapped to `inside` where given.
std::function<std::string()> userNamespace(std::optional<uid_t> inside) {
    return [inside] {
        const uid_t outside = ::geteuid();
        if (::unshare(CLONE_NEWUSER) != 0) {
            return std::string("no user namespace");
        }
        if (inside && !(std::ofstream("/proc/self/uid_map")
                        << *inside << " " << outside << " 1" << std::flush)) {
            return std::string("no map");
        }
        return std::string();
    };
}

constexpr uid_t kNobody = 65534;

// Where the program's user namespace leaves its account unmapped, or maps it to the overflow uid
// (a container run as "nobody"), the kernel names every account it does not map with that same
// uid, the program's own too: it cannot tell them apart. Where every account is mapped, "nobody"
// is an account like any other.
TEST(PeerAccount, AUserNamespaceThatCannotNameTheProgramsAccountCannotTellAccountsApart) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "ThreadSanitizer starts a thread of its own in a forked child, and unshare "
                    "makes no user namespace for a process of more than one thread";
#endif
    const std::string kCannot =
        "the kernel names the account Quillory runs as with the number it gives every account "
        "that Quillory's user namespace does not map";
    const struct {
        const char* how;
        std::function<std::string()> become;
        std::string learnt;
    } cases[] = {
        {"unmapped", userNamespace(std::nullopt), kCannot},
        {"mapped to the overflow uid", userNamespace(kNobody), kCannot},
        {"mapped to root", userNamespace(0), "none"},
        {"nobody where every account is mapped",
         [] {
             return ::geteuid() != 0 || ::syscall(SYS_setresuid, kNobody, kNobody, kNobody) != 0
                        ? std::string("none")  // only root can take another account
                        : std::string();
         },
         "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(learntAs(c.become), c.learnt) << c.how;
    }
}

}  // namespace
}  // namespace quillory::testing
