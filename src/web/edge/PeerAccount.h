#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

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
        // Another account holds it; also where sockets of several accounts have the peer's ends.
        Other,
        // No process holds the peer's socket any more (it was closed, or reset): nothing sent
        // on the connection can reach anyone.
        Gone,
        // The kernel could not say; `reason` says why, as a clause.
        Unknown,
    };
    Finding finding;
    std::string reason;
};

// Asks the kernel about the peer of the connection with these ends, `account` being the
// program's own, on the calling thread. A connection whose own socket is no longer connected has
// lost its peer, whoever holds the peer's ends now. The kernel answers while it is asked; only its
// first question of a run may wait the moment it takes the kernel to load its socket table's
// module.
PeerAccount peerAccount(const ConnectionEnds& ends, uid_t account);

// What the sockets that the kernel's table lists with the peer's ends say of it, where any is a
// connected socket that someone holds: Own or Other. Nothing where none is.
std::optional<PeerAccount::Finding> findingAmong(const std::vector<TableSocket>& sockets,
                                                 const ConnectionEnds& ends, uid_t account);

// Why the kernel cannot tell the connections of `account`, the program's own, from other
// accounts' to the program's socket listening at `listening`, as a clause; nothing where it can.
// Asked once, before anyone is told where to connect.
std::optional<std::string> whyAccountsCannotBeTold(const boost::asio::ip::tcp::endpoint& listening,
                                                   uid_t account);

}  // namespace quillory::web
