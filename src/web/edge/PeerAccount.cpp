#include "web/edge/PeerAccount.h"

#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace quillory::web {

namespace {

using boost::asio::ip::tcp;

constexpr std::uint32_t stateBit(unsigned state) {
    return 1U << state;
}

// The states a socket that a file stands for can be in once its connection has been made. The
// kernel names TIME-WAIT only for sockets that no file stands for.
constexpr std::uint32_t kConnectedStates = stateBit(TCP_ESTABLISHED) | stateBit(TCP_FIN_WAIT1) |
                                           stateBit(TCP_FIN_WAIT2) | stateBit(TCP_CLOSE_WAIT) |
                                           stateBit(TCP_LAST_ACK) | stateBit(TCP_CLOSING);

// Every uid a user namespace can map: all but (uid_t)-1, which names no account.
constexpr std::uint64_t kEveryAccount = 0xFFFFFFFFULL;

std::string readWhole(const char* path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The kernel's uid for every account that the program's user namespace does not map.
uid_t overflowUid() {
    uid_t uid = 65534;  // the kernel's own default
    std::ifstream("/proc/sys/kernel/overflowuid") >> uid;
    return uid;
}

PeerAccount unknown(std::string reason) {
    return {PeerAccount::Finding::Unknown, std::move(reason)};
}

// Whether the server's own socket of the connection is still connected to its peer: one that a
// reset has closed has lost it, and its ends may be taken by a new connection at once.
std::optional<PeerAccount> lostBySocket(int socket) {
    if (socket < 0) {
        return std::nullopt;
    }
    tcp_info info{};
    socklen_t size = sizeof(info);
    if (::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) {
        return unknown(std::string("the connection's own socket could not be asked: ") +
                       std::strerror(errno));
    }
    if (info.tcpi_state != TCP_ESTABLISHED && info.tcpi_state != TCP_CLOSE_WAIT) {
        return PeerAccount{PeerAccount::Finding::Gone, {}};
    }
    return std::nullopt;
}

// Every question put to `table`, which must outlive them.
TableQuestion questionsTo(SocketTable& table) {
    return [&table](const tcp::endpoint& own, const tcp::endpoint& other, unsigned device) {
        return table.lookUp(own, other, device);
    };
}

// The socket listening at `listening`, as the kernel finds it, or why there is none to be found.
TableLookup listenerAt(const tcp::endpoint& listening, const TableQuestion& ask) {
    // Ends that no connection has lead the kernel on to the listening socket.
    TableLookup found = ask(listening, tcp::endpoint(listening.protocol(), 0), kNoDevice);
    if (!found.failure && (!found.socket || found.socket->state != TCP_LISTEN)) {
        found.failure = "the kernel's socket table holds not even the program's own socket";
    }
    return found;
}

}  // namespace

PeerAccount::Finding findingOf(const TableSocket& socket, uid_t account) {
    // A socket that no file stands for has been closed by whoever held it, and the kernel names
    // the owner of the closed ones as root, which must not count; one caught in the moment of
    // closing, in state CLOSE, may still have its file. Bound to no device, such a socket was
    // the peer itself. One bound to a device may have been the peer, or a socket that stood in
    // front of it once closed (where a kernel puts a closing socket in its table, in its own
    // place or first, differs between kernels): what stands behind it tells which.
    if (socket.inode == 0 || socket.state == TCP_CLOSE) {
        return socket.device == kNoDevice ? PeerAccount::Finding::Gone
                                          : PeerAccount::Finding::ClosedInFront;
    }
    if ((kConnectedStates & stateBit(socket.state)) == 0) {
        return PeerAccount::Finding::Hidden;
    }
    return socket.uid == account ? PeerAccount::Finding::Own : PeerAccount::Finding::Other;
}

PeerAccount::Finding findingBehindClosed(const std::optional<TableSocket>& behind, uid_t account) {
    // A visitor bound to a device that closed at once stands before nobody: telling the person
    // that their browser was hidden would be false, and would use up the one telling of it.
    if (!behind || behind->state == TCP_LISTEN) {
        return PeerAccount::Finding::Gone;
    }
    const PeerAccount::Finding finding = findingOf(*behind, account);
    return finding == PeerAccount::Finding::Own ? PeerAccount::Finding::ClosedInFront : finding;
}

PeerAccount peerAccount(const ConnectionEnds& ends, uid_t account) {
    SocketTable table;
    return peerAccount(ends, account, questionsTo(table));
}

PeerAccount peerAccount(const ConnectionEnds& ends, uid_t account, const TableQuestion& ask) {
    if (ends.server.port() == 0) {
        return unknown("the connection's ends could not be named");
    }
    // A peer left unnamed was gone before the server could name it.
    if (ends.peer.port() == 0) {
        return {PeerAccount::Finding::Gone, {}};
    }
    if (auto lost = lostBySocket(ends.socket)) {
        return std::move(*lost);
    }
    // The peer is the socket that the kernel hands the connection's packets to: of the sockets
    // with the peer's ends, the first it finds that takes packets from the loopback device. A
    // socket bound to no device can share its ends only with sockets bound to a device that were
    // there before it, and is put before them; but one of those that closes afterwards goes, as
    // it closes, first on some kernels and back to its own place on others. The kernel answers
    // this question as it picks the socket for a packet, so the one found is the one that gets
    // the packets, whichever the kernel's order. Where no connection has the ends, the kernel
    // finds a socket listening at the peer's end, which is no peer.
    const TableLookup found = ask(ends.peer, ends.server, kLoopbackDevice);
    if (found.failure) {
        return unknown(*found.failure);
    }
    if (found.socket && found.socket->state != TCP_LISTEN) {
        const PeerAccount::Finding finding = findingOf(*found.socket, account);
        if (finding != PeerAccount::Finding::ClosedInFront) {
            return {finding, {}};
        }
        // Asked for the ends on no device, the kernel finds only a socket bound to no device: the
        // one that may stand behind the closed one, which alone can share its ends.
        // Where it cannot say, the closed one may stand before the person's browser as before
        // another account's visitor: which account asks cannot be told, and opening the screen
        // to it would let any account in.
        const TableLookup behind = ask(ends.peer, ends.server, kNoDevice);
        if (behind.failure) {
            return {PeerAccount::Finding::Hidden, std::move(*behind.failure)};
        }
        return {findingBehindClosed(behind.socket, account), {}};
    }
    // No socket holds the peer's end any more (a reset takes it out of the table at once). That
    // means it has gone only where the table answers at all: it must hold the server's own
    // listening socket.
    if (auto failed = listenerAt(ends.server, ask).failure) {
        return unknown(std::move(*failed));
    }
    return {PeerAccount::Finding::Gone, {}};
}

bool namedLikeUnmappedAccounts(uid_t account, uid_t overflowUid, std::string_view uidMap) {
    if (account != overflowUid) {
        return false;
    }
    std::istringstream map{std::string(uidMap)};
    std::uint64_t mapped = 0;
    for (std::uint64_t inside = 0, outside = 0, count = 0; map >> inside >> outside >> count;) {
        mapped += count;
    }
    return mapped < kEveryAccount;
}

std::optional<std::string> whyAccountsCannotBeTold(const tcp::endpoint& listening, uid_t account) {
    // In a user namespace that leaves the program's account unmapped, or maps it to the
    // overflow uid (a container run as "nobody"), the kernel names every unmapped account with
    // that one uid: each would pass for the program's own.
    if (namedLikeUnmappedAccounts(account, overflowUid(), readWhole("/proc/self/uid_map"))) {
        return "the kernel names the account Quillory runs as with the number it gives every "
               "account that Quillory's user namespace does not map";
    }
    SocketTable table;
    const TableLookup listener = listenerAt(listening, questionsTo(table));
    if (listener.failure) {
        return listener.failure;
    }
    if (listener.socket->uid != account) {
        return "the kernel's socket table names another account as the holder of the program's "
               "own socket";
    }
    return std::nullopt;
}

}  // namespace quillory::web
