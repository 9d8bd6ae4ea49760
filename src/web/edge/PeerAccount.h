#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "web/edge/SocketTable.h"
#include "web/http/HttpHandler.h"

namespace quillory::web {

// Which account on this machine holds the peer's end of a connection. A loopback peer's socket
// is in the kernel's own table of sockets, with the account that made it, and the kernel answers
// for it through NETLINK_SOCK_DIAG, as it answers `ss -e`. What a process says of itself does not
// count: only the kernel's word does.
struct PeerAccount {
    enum class Finding {
        // The program's own account holds the peer's socket.
        Own,
        // Another account holds it.
        Other,
        // No process holds the peer's socket any more (it was closed, or reset): nothing sent
        // on the connection can reach anyone.
        Gone,
        // The socket that the kernel finds with the peer's ends is still connecting: it is not
        // the peer, and the peer, a socket bound to a device behind it, cannot be told from it.
        // Or it is a closed one bound to a device, and the kernel could not say what stands
        // behind it (`reason` says why, as a clause).
        Hidden,
        // The socket that the kernel finds with the peer's ends is a closed one bound to a
        // device, and behind it a socket of the program's own account, bound to no device, holds
        // the same ends: closed after that socket came, it stands before it, as some kernels put a
        // closing socket. The kernel then hands the connection's packets to the closed one, so the
        // peer, most likely the person's browser, gets no answer.
        ClosedInFront,
        // The kernel could not say; `reason` says why, as a clause.
        Unknown,
    };
    Finding finding;
    std::string reason;
};

// Asks the kernel about the peer of the connection with these ends, `account` being the
// program's own, on the calling thread: a few questions about that one connection, each costing
// the same whatever else the machine holds. A connection whose own socket is no longer connected
// has lost its peer, whoever holds the peer's ends now.
PeerAccount peerAccount(const ConnectionEnds& ends, uid_t account);

// A question put to the kernel's table of sockets: see SocketTable::lookUp.
using TableQuestion =
    std::function<TableLookup(const boost::asio::ip::tcp::endpoint& own,
                              const boost::asio::ip::tcp::endpoint& other, unsigned device)>;
// The same, with each question put through `ask`.
PeerAccount peerAccount(const ConnectionEnds& ends, uid_t account, const TableQuestion& ask);

// What the socket found with the peer's ends says of the peer. A closed one bound to a device is
// ClosedInFront here, until what stands behind it is known (see findingBehindClosed).
PeerAccount::Finding findingOf(const TableSocket& socket, uid_t account);

// What stands behind a closed socket bound to a device that the kernel found with the peer's ends
// says of the peer: `behind` is the socket bound to no device that holds those ends, where one
// does. Without one, the closed socket was the peer itself, and has gone.
PeerAccount::Finding findingBehindClosed(const std::optional<TableSocket>& behind, uid_t account);

// Why the kernel cannot tell the connections of `account`, the program's own, from other
// accounts' to the program's socket listening at `listening`, as a clause; nothing where it can.
// Asked once, before anyone is told where to connect.
std::optional<std::string> whyAccountsCannotBeTold(const boost::asio::ip::tcp::endpoint& listening,
                                                   uid_t account);

// Whether the kernel names `account` with `overflowUid`, the number it gives every account that
// a user namespace with the uid map `uidMap` (as /proc/self/uid_map reads) does not map: then
// every such account would pass for the program's own.
bool namedLikeUnmappedAccounts(uid_t account, uid_t overflowUid, std::string_view uidMap);

}  // namespace quillory::web
