#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <boost/asio/write.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "LoopbackPair.h"
#include "PlantedSocket.h"
#include "SocketDump.h"
#include "SyscallRefusal.h"
#include "web/edge/PeerAccount.h"

namespace quillory::testing {
namespace {

using boost::asio::ip::tcp;
using Finding = web::PeerAccount::Finding;

const uid_t kOwn = ::geteuid();
const uid_t kAnother = kOwn + 1;
constexpr uid_t kNobody = 65534;

// The kernel names the account of a peer that is bound to a device, or talks IPv4 from an IPv6
// socket, as of any other, and the device it is bound to; and a peer of the program's own account
// is no other account's.
TEST(PeerAccount, TheKernelNamesTheAccountThatHoldsThePeersEnd) {
    const struct {
        const char* how;
        LoopbackClient client;
        unsigned device;
    } clients[] = {
        {"plain", {}, web::kNoDevice},
        {"bound to a device", {.device = "lo"}, web::kLoopbackDevice},
        {"from IPv6", {.ipv6 = true}, web::kNoDevice},
    };
    for (const auto& c : clients) {
        LoopbackPair connection(c.client);
        const web::TableLookup found = web::SocketTable().lookUp(
            connection.ends().peer, connection.ends().server, web::kLoopbackDevice);
        ASSERT_TRUE(found.socket) << c.how << ": " << found.failure.value_or("");
        EXPECT_EQ(found.socket->device, c.device) << c.how;
        for (const auto& [account, finding] :
             {std::pair{kOwn, Finding::Own}, std::pair{kAnother, Finding::Other}}) {
            const web::PeerAccount peer = web::peerAccount(connection.ends(), account);
            EXPECT_EQ(peer.finding, finding) << c.how << " " << account << ": " << peer.reason;
        }
    }
}

// An end that was closed or reset is held by no one, whatever owner the kernel's table still
// gives it, or even where the table has lost it: nothing answered on its connection can reach
// anyone. Nor is a socket the peer that only shares some of its ends.
TEST(PeerAccount, APeerThatLeftIsGone) {
    boost::asio::io_context io;
    const tcp::acceptor secondListener(io,
                                       tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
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
             return web::ConnectionEnds{pair.ends().server, tcp::endpoint()};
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

// The socket the kernel finds with the peer's ends is the peer only where it is connected; closed,
// or closing, it has gone, but for one bound to a device, which may stand before the peer.
TEST(PeerAccount, TheSocketFoundWithThePeersEndsIsThePeerOnlyWhereItIsConnected) {
    const struct {
        uid_t uid;
        unsigned state;
        unsigned inode;
        Finding finding;
        unsigned device = 0;
    } cases[] = {
        {kOwn, TCP_ESTABLISHED, 7, Finding::Own},
        {kAnother, TCP_ESTABLISHED, 7, Finding::Other},
        {kAnother, TCP_FIN_WAIT2, 7, Finding::Other},
        {kOwn, TCP_CLOSE_WAIT, 7, Finding::Own},
        {0, TCP_FIN_WAIT2, 0, Finding::Gone},
        {0, TCP_TIME_WAIT, 0, Finding::Gone},
        {0, TCP_TIME_WAIT, 0, Finding::ClosedInFront, web::kLoopbackDevice},
        {kAnother, TCP_ESTABLISHED, 7, Finding::Other, web::kLoopbackDevice},
        {kOwn, TCP_SYN_SENT, 7, Finding::Hidden},
        {kAnother, TCP_SYN_SENT, 7, Finding::Hidden, web::kLoopbackDevice},
        // Caught in the moment of closing, with its file or without.
        {kOwn, TCP_CLOSE, 7, Finding::Gone},
        {0, TCP_CLOSE, 0, Finding::Gone},
        {kAnother, TCP_CLOSE, 7, Finding::ClosedInFront, web::kLoopbackDevice},
    };
    for (const auto& c : cases) {
        const web::TableSocket socket{.own = {},
                                      .other = {},
                                      .state = c.state,
                                      .uid = c.uid,
                                      .inode = c.inode,
                                      .device = c.device};
        EXPECT_EQ(web::findingOf(socket, kOwn), c.finding)
            << c.uid << " " << c.state << " " << c.device;
    }
}

// Behind a closed socket bound to a device, only a connected socket of the program's own account
// was most likely the person's browser; another account's is that account's peer, and one still
// connecting hides the peer as it would in front. With none behind it, or only a closed or a
// listening one, the closed socket was the visitor itself, gone.
TEST(PeerAccount, WhatStandsBehindAClosedSocketBoundToADeviceTellsWhoItHid) {
    const auto behind = [](uid_t uid, unsigned state, unsigned inode) {
        return web::TableSocket{.own = {}, .other = {}, .state = state, .uid = uid, .inode = inode};
    };
    const struct {
        const char* how;
        std::optional<web::TableSocket> behind;
        Finding finding;
    } cases[] = {
        {"nobody", std::nullopt, Finding::Gone},
        {"a socket listening at the peer's end", behind(kOwn, TCP_LISTEN, 7), Finding::Gone},
        {"the program's own account's", behind(kOwn, TCP_ESTABLISHED, 7), Finding::ClosedInFront},
        {"the program's own account's, closed by the server", behind(kOwn, TCP_CLOSE_WAIT, 7),
         Finding::ClosedInFront},
        {"another account's", behind(kAnother, TCP_ESTABLISHED, 7), Finding::Other},
        {"a closed one", behind(0, TCP_TIME_WAIT, 0), Finding::Gone},
        {"one still connecting", behind(kOwn, TCP_SYN_SENT, 7), Finding::Hidden},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(web::findingBehindClosed(c.behind, kOwn), c.finding) << c.how;
    }
}

// A visitor bound to a device that closes at once after it came stands before nobody: it was the
// peer, and has gone, whichever account the program's is.
TEST(PeerAccount, AClosedPeerBoundToADeviceWithNobodyBehindItIsGone) {
    LoopbackPair visitor({.device = "lo"});
    const web::ConnectionEnds ends = visitor.ends();
    ASSERT_TRUE(visitor.closeClient());
    const std::vector<DumpedSocket> held = socketsWithEnds(ends.peer, ends.server);
    if (held.empty()) {
        GTEST_SKIP() << kNoClosedSocketKept;
    }
    ASSERT_EQ(held.size(), 1U);
    ASSERT_EQ(held.front().inode, 0U) << "the visitor's socket is closed";
    ASSERT_EQ(held.front().device, web::kLoopbackDevice);
    for (const uid_t account : {kOwn, kAnother}) {
        const web::PeerAccount peer = web::peerAccount(ends, account);
        EXPECT_EQ(peer.finding, Finding::Gone) << account << ": " << peer.reason;
    }
}

// A loopback listener that takes one connection and then no more, its queue being full: a
// client that connects after that stays SYN-SENT.
struct FullListener {
    boost::asio::io_context io;
    tcp::acceptor listener{io};
    tcp::socket waiting{io};
    tcp::socket taken{io};

    FullListener() {
        const tcp::endpoint loopback(boost::asio::ip::address_v4::loopback(), 0);
        listener.open(loopback.protocol());
        listener.bind(loopback);
        listener.listen(0);  // room for one connection
    }
    // Fills the queue, with the one connection it has room for.
    void fill() { waiting.connect(listener.local_endpoint()); }
    tcp::endpoint at() const { return listener.local_endpoint(); }
};

// Binds the open `socket` to `from`, an address it shares with any socket that shares it too.
void bindSharing(tcp::socket& socket, const tcp::endpoint& from) {
    socket.set_option(boost::asio::socket_base::reuse_address(true));
    socket.bind(from);
}

// A client's socket left connecting (SYN-SENT) to `to` from `from` (where given, shared with
// another socket that shares it).
tcp::socket& leftConnecting(tcp::socket& client, const tcp::endpoint& to,
                            std::optional<tcp::endpoint> from = std::nullopt) {
    client.open(tcp::v4());
    if (from) {
        bindSharing(client, *from);
    }
    client.non_blocking(true);
    // Asio's own connect would wait for the connection to be made.
    const int started =
        ::connect(client.native_handle(), to.data(), static_cast<socklen_t>(to.size()));
    if (started == 0 || errno != EINPROGRESS) {
        throw std::runtime_error("the connection was not left waiting");
    }
    return client;
}

// A socket bound to the loopback device, connected to `to` from a port that no other socket
// holds, which a socket bound to no device may then share.
void connectBoundToLoopback(tcp::socket& socket, const tcp::endpoint& to) {
    socket.open(tcp::v4());
    if (::setsockopt(socket.native_handle(), SOL_SOCKET, SO_BINDTODEVICE, "lo", 2) != 0) {
        throw std::runtime_error("the socket could not be bound to the loopback device");
    }
    bindSharing(socket, {to.address(), 0});
    socket.connect(to);
}

// Whether `socket` comes to `state` within a few seconds: an acknowledgement may be delayed.
bool cameTo(tcp::socket& socket, unsigned state) {
    for (int tries = 0; tries < 500; ++tries) {
        tcp_info info{};
        socklen_t size = sizeof(info);
        if (::getsockopt(socket.native_handle(), IPPROTO_TCP, TCP_INFO, &info, &size) == 0 &&
            info.tcpi_state == state) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Whether `socket` receives a byte within a few seconds: loopback delivers at once what the
// kernel hands it.
bool receivesAByte(tcp::socket& socket) {
    pollfd readable{.fd = socket.native_handle(), .events = POLLIN, .revents = 0};
    return ::poll(&readable, 1, 5000) == 1;
}

// A socket bound to no device may take the ends of one bound to a device, and the kernel then
// hands it the connection's packets: where it is still connecting, the peer, behind it, cannot be
// singled out. A socket still connecting with ends that no connection has is no peer either.
TEST(PeerAccount, ASocketWithThePeersEndsThatMayStandBeforeItHidesThePeer) {
    {
        FullListener full;
        full.fill();
        tcp::socket connecting(full.io);
        leftConnecting(connecting, full.at());
        const web::PeerAccount alone =
            web::peerAccount({full.at(), connecting.local_endpoint()}, kOwn);
        EXPECT_EQ(alone.finding, Finding::Hidden) << "alone: " << alone.reason;
    }
    FullListener full;
    tcp::socket bound(full.io);
    connectBoundToLoopback(bound, full.at());
    full.listener.accept(full.taken);
    full.fill();
    tcp::socket twin(full.io);
    leftConnecting(twin, full.at(), bound.local_endpoint());
    // Judged as the server's socket of the bound one's connection stood before the twin's first
    // packet reached it.
    const web::PeerAccount hidden = web::peerAccount({full.at(), bound.local_endpoint()}, kOwn);
    EXPECT_EQ(hidden.finding, Finding::Hidden)
        << "behind a twin still connecting: " << hidden.reason;
}

// A socket bound to a device that closes after a socket bound to no device took its ends goes,
// as it closes, before that socket on some kernels, and back to its own place, behind it, on
// others. Where it goes in front, the kernel hands it the connection's packets, and it hides the
// peer of the program's own account behind it; where it stays behind, the peer gets them, and is
// found as before. Another account's peer is that account's either way.
TEST(PeerAccount, AClosedSocketWithThePeersEndsHidesThePeerWhereTheKernelPutsItInFront) {
    boost::asio::io_context io;
    tcp::acceptor listener(io, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
    tcp::socket bound(io);
    tcp::socket boundsConnection(io);
    connectBoundToLoopback(bound, listener.local_endpoint());
    listener.accept(boundsConnection);
    bound.shutdown(tcp::socket::shutdown_send);
    char byte = 0;
    boost::system::error_code end;
    boost::asio::read(boundsConnection, boost::asio::buffer(&byte, 1), end);
    ASSERT_EQ(end, boost::asio::error::eof);
    // Its end closed for sending and acknowledged, it leaves its place as it closes.
    ASSERT_TRUE(cameTo(bound, TCP_FIN_WAIT2));
    tcp::socket browser(io);
    browser.open(tcp::v4());
    bindSharing(browser, bound.local_endpoint());
    browser.connect(listener.local_endpoint());
    tcp::socket browsersConnection(io);
    listener.accept(browsersConnection);
    const web::ConnectionEnds ends = endsOf(browsersConnection);
    const web::PeerAccount before = web::peerAccount(ends, kOwn);
    EXPECT_EQ(before.finding, Finding::Own) << "before the twin closed: " << before.reason;
    bound.close();

    const std::vector<DumpedSocket> held = socketsWithEnds(ends.peer, ends.server);
    const auto closed =
        std::find_if(held.begin(), held.end(), [](const DumpedSocket& s) { return s.inode == 0; });
    if (closed == held.end()) {
        GTEST_SKIP() << kNoClosedSocketKept;
    }
    ASSERT_EQ(held.size(), 2U) << "the closed twin and the browser";
    EXPECT_EQ(closed->device, web::kLoopbackDevice);
    const bool twinInFront = closed == held.begin();
    const std::pair<uid_t, Finding> judged[] = {
        {kOwn, twinInFront ? Finding::ClosedInFront : Finding::Own},
        {kAnother, Finding::Other},
    };
    for (const auto& [account, finding] : judged) {
        const web::PeerAccount after = web::peerAccount(ends, account);
        EXPECT_EQ(after.finding, finding)
            << account << (twinInFront ? ", the twin in front: " : ", the twin behind: ")
            << after.reason;
    }
    if (!twinInFront) {
        boost::asio::write(browsersConnection, boost::asio::buffer("x", 1));
        EXPECT_TRUE(receivesAByte(browser))
            << "the browser, before the closed twin, gets the bytes";
    }
}

// Another account's sockets bound to the loopback device, planted on the ports a browser may be
// given, with the server's ends, do not make the browser's connection theirs: the browser's
// socket, bound to no device, is found first and is the connection's own.
TEST(PeerAccount, AnotherAccountsSocketBoundToADeviceWithThePeersEndsIsNotThePeer) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can take another account";
    }
    boost::asio::io_context io;
    tcp::acceptor listener(io, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
    const PlantedSocket planted(kNobody, listener.local_endpoint().port());
    ASSERT_NE(planted.port(), 0) << "the socket could not be planted";
    tcp::socket plantedsConnection(io);
    listener.accept(plantedsConnection);

    tcp::socket browser(io);
    browser.open(tcp::v4());
    bindSharing(browser,
                {listener.local_endpoint().address(), static_cast<unsigned short>(planted.port())});
    browser.connect(listener.local_endpoint());
    tcp::socket browsersConnection(io);
    listener.accept(browsersConnection);
    const web::ConnectionEnds ends = endsOf(browsersConnection);
    for (const auto& [account, finding] :
         {std::pair{kOwn, Finding::Own}, std::pair{kNobody, Finding::Other}}) {
        const web::PeerAccount peer = web::peerAccount(ends, account);
        EXPECT_EQ(peer.finding, finding) << account << ": " << peer.reason;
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

// Each question put to the kernel's table has a number of its own, and only the answer with that
// number answers it: an answer that came too late for its question, still waiting to be read, is
// not taken for the next question's.
TEST(PeerAccount, ALateAnswerIsNotTakenForTheNextQuestions) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LoopbackPair first;
            LoopbackPair second;
            web::SocketTable table;
            timeOutFirstPoll();
            const web::TableLookup late =
                table.lookUp(first.ends().peer, first.ends().server, web::kNoDevice);
            const web::TableLookup next =
                table.lookUp(second.ends().peer, second.ends().server, web::kNoDevice);
            std::cerr << late.failure.value_or("the first question was answered in time") << "; ";
            if (!next.socket) {
                std::cerr << next.failure.value_or("no socket");
            } else if (next.socket->own == second.ends().peer) {
                std::cerr << "its own answer";
            } else {
                std::cerr << "the answer to another question";
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "^the kernel's socket table did not answer; its own answer$");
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
            return std::string("this process can make no user namespace (") + std::strerror(errno) +
                   "), as in a chroot, in a container under its default seccomp profile, or "
                   "where user.max_user_namespaces is 0";
        }
        if (inside && !(std::ofstream("/proc/self/uid_map")
                        << *inside << " " << outside << " 1" << std::flush)) {
            return std::string("no map");
        }
        return std::string();
    };
}

// Why this process can make no user namespace, where it cannot.
std::string whyNoUserNamespace() {
#if defined(__SANITIZE_THREAD__)
    return "ThreadSanitizer starts a thread of its own in a forked child, and unshare makes no "
           "user namespace for a process of more than one thread";
#else
    return fromChild(userNamespace(std::nullopt));
#endif
}

const std::string kCannotTell =
    "the kernel names the account Quillory runs as with the number it gives every account that "
    "Quillory's user namespace does not map";

// Where the program's user namespace leaves its account unmapped, or maps it to the overflow uid
// (a container run as "nobody"), the kernel names every account it does not map with that same
// uid, the program's own too: it cannot tell them apart.
TEST(PeerAccount, AUserNamespaceThatCannotNameTheProgramsAccountCannotTellAccountsApart) {
    if (const std::string why = whyNoUserNamespace(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const struct {
        const char* how;
        std::function<std::string()> become;
        std::string learnt;
    } cases[] = {
        {"unmapped", userNamespace(std::nullopt), kCannotTell},
        {"mapped to the overflow uid", userNamespace(kNobody), kCannotTell},
        {"mapped to root", userNamespace(0), "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(learntAs(c.become), c.learnt) << c.how;
    }
}

// Whether the overflow uid stands for the program's account: only where it is the program's, and
// the namespace leaves some account unmapped. Where every account is mapped, "nobody" is an
// account like any other.
TEST(PeerAccount, TheOverflowUidStandsForEveryUnmappedAccountOnlyWhereSomeAreUnmapped) {
    const struct {
        const char* how;
        uid_t account;
        uid_t overflow;
        const char* uidMap;
        bool named;
    } cases[] = {
        {"every account mapped", kNobody, kNobody, "         0          0 4294967295\n", false},
        {"every account mapped in two ranges", kNobody, kNobody,
         "0 0 65534\n65534 65534 4294901761\n", false},
        {"all accounts but one mapped", kNobody, kNobody, "0 0 65534\n65535 65535 4294901760\n",
         true},
        {"one account mapped", kNobody, kNobody, "0 1000 1\n", true},
        {"no account mapped", kNobody, kNobody, "", true},
        {"an account other than the overflow uid", 1000, kNobody, "0 1000 1\n", false},
        {"an overflow uid set otherwise", kNobody, 4242, "0 1000 1\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(web::namedLikeUnmappedAccounts(c.account, c.overflow, c.uidMap), c.named)
            << c.how;
    }
}

// The real "nobody", where the program's namespace maps every account, is told apart from others.
TEST(PeerAccount, NobodyWhereEveryAccountIsMappedCanTellAccountsApart) {
    std::ifstream uidMap("/proc/self/uid_map");
    const std::string map{std::istreambuf_iterator<char>(uidMap), std::istreambuf_iterator<char>()};
    if (::geteuid() != 0 || web::namedLikeUnmappedAccounts(kNobody, kNobody, map)) {
        GTEST_SKIP() << "only root, in a user namespace that maps every account, can become an "
                        "account that the kernel names as it names every unmapped one";
    }
    const std::string learnt = learntAs([] {
        return ::syscall(SYS_setresuid, kNobody, kNobody, kNobody) == 0 ? std::string()
                                                                        : std::string("root");
    });
    EXPECT_EQ(learnt, "none");
}

}  // namespace
}  // namespace quillory::testing
