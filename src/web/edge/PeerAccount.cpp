#include "web/edge/PeerAccount.h"

#include <netinet/tcp.h>

#include <algorithm>
#include <cstdint>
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

// The program's socket listening at `listening`, or why the kernel could not list it.
struct Listener {
    std::optional<TableSocket> socket;
    std::optional<std::string> failure;
};

Listener listenerAt(const tcp::endpoint& listening) {
    const tcp::endpoint at = plain(listening);
    TableListing listing = listSockets(at.port(), std::nullopt, stateBit(TCP_LISTEN));
    if (listing.failure) {
        return {std::nullopt, std::move(listing.failure)};
    }
    const auto found = std::ranges::find_if(listing.sockets, [&](const TableSocket& socket) {
        return socket.own == at ||
               (socket.own.port() == at.port() && socket.own.address().is_unspecified());
    });
    if (found == listing.sockets.end()) {
        return {std::nullopt, "the kernel's socket table holds not even the program's own socket"};
    }
    return {*found, std::nullopt};
}

PeerAccount unknown(std::string reason) {
    return {PeerAccount::Finding::Unknown, std::move(reason)};
}

}  // namespace

PeerAccount peerAccount(const ConnectionEnds& ends, uid_t account) {
    const tcp::endpoint server = plain(ends.server);
    const tcp::endpoint peer = plain(ends.peer);
    if (server.port() == 0) {
        return unknown("the connection's ends could not be named");
    }
    // A peer left unnamed was gone before the server could name it.
    if (peer.port() == 0) {
        return {PeerAccount::Finding::Gone, {}};
    }
    TableListing listing = listSockets(peer.port(), server.port(), kConnectedStates);
    if (listing.failure) {
        return unknown(std::move(*listing.failure));
    }
    bool own = false;
    for (const TableSocket& socket : listing.sockets) {
        // A socket that no file stands for has been closed by whoever held it; the kernel names
        // the owner of the closed ones as root, which must not count.
        if (socket.own != peer || socket.other != server || socket.inode == 0) {
            continue;
        }
        if (socket.uid != account) {
            return {PeerAccount::Finding::Other, {}};
        }
        own = true;
    }
    if (own) {
        return {PeerAccount::Finding::Own, {}};
    }
    // No socket holds the peer's end any more (a reset takes it out of the table at once). That
    // means it has gone only where the table answers at all: it must hold the server's own
    // listening socket.
    Listener listener = listenerAt(server);
    if (listener.failure) {
        return unknown(std::move(*listener.failure));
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
    Listener listener = listenerAt(listening);
    if (listener.failure) {
        return std::move(listener.failure);
    }
    if (listener.socket->uid != account) {
        return "the kernel's socket table names another account as the holder of the program's "
               "own socket";
    }
    return std::nullopt;
}

}  // namespace quillory::web
