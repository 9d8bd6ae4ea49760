#pragma once

#include <sys/types.h>

#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace quillory::web {

// The kernel numbers the loopback device of every network namespace 1.
constexpr unsigned kLoopbackDevice = 1;
// The device of a socket bound to none.
constexpr unsigned kNoDevice = 0;

// One TCP socket as the kernel's table of sockets holds it. An IPv6 socket that talks IPv4 (its
// addresses v4-mapped) is named with the IPv4 addresses, as its peer sees them.
struct TableSocket {
    boost::asio::ip::tcp::endpoint own;
    boost::asio::ip::tcp::endpoint other;
    unsigned state = 0;  // TCP_ESTABLISHED, TCP_LISTEN, ...
    uid_t uid = 0;
    // 0 for a socket that no file stands for any more: one its holder has closed.
    unsigned inode = 0;
    // The number of the device the socket is bound to.
    unsigned device = kNoDevice;
};

struct TableLookup {
    // Nothing where the kernel holds no such socket.
    std::optional<TableSocket> socket;
    // Why the kernel could not be asked, as a clause; nothing where it answered.
    std::optional<std::string> failure;
};

// The kernel's table of TCP sockets, asked through a NETLINK_SOCK_DIAG socket of its own (as `ss`
// asks it), opened once for all the questions put to one table.
class SocketTable {
  public:
    SocketTable();
    ~SocketTable();
    SocketTable(const SocketTable&) = delete;
    SocketTable& operator=(const SocketTable&) = delete;

    // The TCP socket that the kernel would hand a packet from `other` to `own` arriving on the
    // device numbered `device` (kNoDevice: one that no socket bound to a device takes), as it
    // finds it now: one question about one pair of ends, answered from the kernel's hash of
    // connections, so that it costs the same whatever else the machine holds. Where no
    // connection has those ends, it is the socket listening at `own`, if any. Its uid is named
    // as the program's user namespace names it.
    TableLookup lookUp(const boost::asio::ip::tcp::endpoint& own,
                       const boost::asio::ip::tcp::endpoint& other, unsigned device);

  private:
    int fd_;
    // Why the table cannot be asked at all, where it cannot.
    std::optional<std::string> unreachable_;
    // The number of the last question, which its answer carries.
    std::uint32_t asked_ = 0;
};

}  // namespace quillory::web
