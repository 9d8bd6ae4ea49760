#pragma once

#include <sys/types.h>

#include <boost/asio/ip/tcp.hpp>

#include <optional>
#include <string>

namespace quillory::web {

// One TCP socket as the kernel's table of sockets holds it. An IPv6 socket that talks IPv4 (its
// addresses v4-mapped) is named with the IPv4 addresses, as its peer sees them.
struct TableSocket {
    boost::asio::ip::tcp::endpoint own;
    boost::asio::ip::tcp::endpoint other;
    unsigned state = 0;  // TCP_ESTABLISHED, TCP_LISTEN, ...
    uid_t uid = 0;
    // 0 for a socket that no file stands for any more: one its holder has closed.
    unsigned inode = 0;
    // The number of the device the socket is bound to; 0 for none.
    unsigned device = 0;
};

struct TableLookup {
    // Nothing where the kernel holds no such socket.
    std::optional<TableSocket> socket;
    // Why the kernel could not be asked, as a clause; nothing where it answered.
    std::optional<std::string> failure;
};

// The kernel numbers the loopback device of every network namespace 1.
constexpr unsigned kLoopbackDevice = 1;
// The device of a socket bound to none.
constexpr unsigned kNoDevice = 0;

// The TCP socket that the kernel would hand a packet from `other` to `own` arriving on the device
// numbered `device` (0: one that no socket bound to a device takes), as it finds it now: one
// question about one pair of ends, answered from the kernel's hash of connections
// (NETLINK_SOCK_DIAG, as `ss` asks it), so that it costs the same whatever else the machine
// holds. Where no connection has those ends, it is the socket listening at `own`, if any. Its uid
// is named as the program's user namespace names it.
TableLookup lookUpSocket(const boost::asio::ip::tcp::endpoint& own,
                         const boost::asio::ip::tcp::endpoint& other, unsigned device);

}  // namespace quillory::web
