#include "web/edge/PeerAccount.h"

#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "web/edge/SocketTable.h"

namespace quillory::web {

namespace {

namespace ip = boost::asio::ip;
using ip::tcp;

constexpr std::uint32_t stateBit(unsigned state) {
    return 1U << state;
}

// The states a socket can be in once its connection has been made. A socket still making one
// (SYN-SENT) is no accepted connection's peer, though it may have the same ends as one: a socket
// bound to a device shares its ends with one that is not.
constexpr std::uint32_t kConnectedStates = stateBit(TCP_ESTABLISHED) | stateBit(TCP_FIN_WAIT1) |
                                           stateBit(TCP_FIN_WAIT2) | stateBit(TCP_TIME_WAIT) |
                                           stateBit(TCP_CLOSE_WAIT) | stateBit(TCP_LAST_ACK) |
                                           stateBit(TCP_CLOSING);

// The kernel's uid for every account that the program's user namespace does not map.
uid_t overflowUid() {
    uid_t uid = 65534;  // the kernel's own default
    std::ifstream("/proc/sys/kernel/overflowuid") >> uid;
    return uid;
}

// Whether the program's user namespace maps every account there is, as the first one does.
bool mapsEveryAccount() {
    std::ifstream map("/proc/self/uid_map");
    std::uint64_t mapped = 0;
    for (std::uint64_t inside = 0, outside = 0, count = 0; map >> inside >> outside >> count;) {
        mapped += count;
    }
    return mapped >= 0xFFFFFFFFULL;
}

tcp::endpoint plain(const tcp::endpoint& end) {
    const ip::address& address = end.address();
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return {ip::make_address_v4(ip::v4_mapped, address.to_v6()), end.port()};
    }
    return end;
}

PeerAccount unknown(std::string reason) {
    return {PeerAccount::Finding::Unknown, std::move(reason)};
}

bool connected(const TableSocket& socket) {
    return (kConnectedStates & stateBit(socket.state)) != 0;
}

// Why the kernel's table does not hold the program's socket listening at `listening`, or could
// not be asked; nothing where it holds it, in `listener`.
std::optional<std::string> listenerAt(const tcp::endpoint& listening,
                                      std::optional<TableSocket>& listener) {
    TableListing listing = listSockets(plain(listening), std::nullopt, stateBit(TCP_LISTEN));
    if (listing.failure) {
        return std::move(listing.failure);
    }
    if (listing.sockets.empty()) {
        return "the kernel's socket table holds not even the program's own socket";
    }
    listener = listing.sockets.front();
    return std::nullopt;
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

}  // namespace

std::optional<PeerAccount::Finding> findingAmong(const std::vector<TableSocket>& sockets,
                                                 const ConnectionEnds& ends, uid_t account) {
    const tcp::endpoint server = plain(ends.server);
    const tcp::endpoint peer = plain(ends.peer);
    bool own = false;
    for (const TableSocket& socket : sockets) {
        // A socket that no file stands for has been closed by whoever held it; the kernel names
        // the owner of the closed ones as root, which must not count.
        if (socket.own != peer || socket.other != server || !connected(socket) ||
            socket.inode == 0) {
            continue;
        }
        if (socket.uid != account) {
            return PeerAccount::Finding::Other;
        }
        own = true;
    }
    return own ? std::optional(PeerAccount::Finding::Own) : std::nullopt;
}

PeerAccount peerAccount(const ConnectionEnds& ends, uid_t account) {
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
    TableListing listing = listSockets(plain(ends.peer), plain(ends.server), kConnectedStates);
    if (listing.failure) {
        return unknown(std::move(*listing.failure));
    }
    if (const auto finding = findingAmong(listing.sockets, ends, account)) {
        return {*finding, {}};
    }
    // No socket holds the peer's end any more (a reset takes it out of the table at once). That
    // means it has gone only where the table answers at all: it must hold the server's own
    // listening socket.
    std::optional<TableSocket> listener;
    if (auto failed = listenerAt(ends.server, listener)) {
        return unknown(std::move(*failed));
    }
    return {PeerAccount::Finding::Gone, {}};
}

std::optional<std::string> whyAccountsCannotBeTold(const tcp::endpoint& listening, uid_t account) {
    // In a user namespace that leaves the program's account unmapped, or maps it to the
    // overflow uid (a container run as "nobody"), the kernel names every unmapped account with
    // that one uid: each would pass for the program's own.
    if (account == overflowUid() && !mapsEveryAccount()) {
        return "the kernel names the account Quillory runs as with the number it gives every "
               "account that Quillory's user namespace does not map";
    }
    std::optional<TableSocket> listener;
    if (auto failed = listenerAt(listening, listener)) {
        return failed;
    }
    if (listener->uid != account) {
        return "the kernel's socket table names another account as the holder of the program's "
               "own socket";
    }
    return std::nullopt;
}

}  // namespace quillory::web
