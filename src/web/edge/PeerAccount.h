#pragma once

#include <sys/types.h>

#include <string>

#include "web/http/HttpHandler.h"

namespace quillory::web {

// Which account on this machine holds the peer's end of a connection. A loopback peer's socket
// is in the kernel's own table of sockets, with the account that made it, and the kernel answers
// for one connection through NETLINK_SOCK_DIAG, as it answers `ss -e`. What a process says of
// itself does not count: only the kernel's word does.
struct PeerAccount {
    enum class Finding {
        // `uid` holds the peer's socket.
        Owner,
        // No process holds the peer's socket any more (it was closed, or reset): nothing sent
        // on the connection can reach anyone.
        Gone,
        // The kernel could not say; `reason` says why, as a clause.
        Unknown,
    };
    Finding finding;
    uid_t uid = 0;
    std::string reason;
};

// Asks the kernel about the peer of the connection with these ends, on the calling thread. The
// kernel answers while it is asked; only its first question of a run may wait the moment it takes
// the kernel to load its socket table's module.
PeerAccount peerAccount(const ConnectionEnds& ends);

}  // namespace quillory::web
