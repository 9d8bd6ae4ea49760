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

// The TCP sockets of either family, whatever device they are bound to, whose own end is `own` and
// whose other end is `other` (where given), in one of `states` (a mask of 1 << TCP_*), as the
// kernel's table holds them now (NETLINK_SOCK_DIAG, as `ss` asks it). The kernel picks them out
// itself, so the answer is as short as the question is exact. Their uids are named as the
// program's user namespace names them.
TableListing listSockets(const boost::asio::ip::tcp::endpoint& own,
                         const std::optional<boost::asio::ip::tcp::endpoint>& other,
                         std::uint32_t states);

}  // namespace quillory::web
