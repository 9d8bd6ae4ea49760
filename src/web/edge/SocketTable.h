#pragma once

#include <sys/types.h>

#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quillory::web {

// One TCP socket as the kernel's table of sockets lists it. An IPv6 socket that talks IPv4 (its
// addresses v4-mapped) is listed with the IPv4 addresses, as its peer sees them.
struct TableSocket {
    boost::asio::ip::tcp::endpoint own;
    boost::asio::ip::tcp::endpoint other;
    unsigned state = 0;  // TCP_ESTABLISHED, TCP_LISTEN, ...
    uid_t uid = 0;
    // 0 for a socket that no file stands for any more: one its holder has closed.
    unsigned inode = 0;
};

struct TableListing {
    std::vector<TableSocket> sockets;
    // Why the kernel could not be asked, as a clause; nothing where it answered.
    std::optional<std::string> failure;
};

// The TCP sockets of either family, whatever device they are bound to, whose own port is
// `ownPort` and whose other end's port is `otherPort` (where given), in one of `states` (a mask
// of 1 << TCP_*), as the kernel's table holds them now (NETLINK_SOCK_DIAG, as `ss` asks it).
// Its uids are named as the program's user namespace names them.
TableListing listSockets(std::uint16_t ownPort, std::optional<std::uint16_t> otherPort,
                         std::uint32_t states);

}  // namespace quillory::web
