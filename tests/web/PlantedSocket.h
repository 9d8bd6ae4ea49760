#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

#include "support/LoopbackAddress.h"

namespace quillory::testing {

// A socket of another account, bound to the loopback device and connected to `port` on
// 127.0.0.1, held open by a child process of that account until the object goes: one of the
// sockets another account can plant on every port a browser's connection may be given, since a
// socket bound to no device may still take a port and ends that one bound to a device holds. A
// browser is given the port by connect; a test names it instead, which takes SO_REUSEADDR on
// both sockets. Only root can take another account.
class PlantedSocket {
  public:
    PlantedSocket(uid_t account, int port) {
        int told[2];
        int held[2];
        if (::pipe2(told, O_CLOEXEC) != 0) {
            return;
        }
        if (::pipe2(held, O_CLOEXEC) != 0) {
            ::close(told[0]);
            ::close(told[1]);
            return;
        }
        child_ = ::fork();
        if (child_ == 0) {
            ::close(told[0]);
            ::close(held[1]);
            const std::uint16_t planted = plant(account, port);
            (void)!::write(told[1], &planted, sizeof(planted));
            char none = 0;
            (void)!::read(held[0], &none, 1);  // until the test lets go
            ::_exit(0);
        }
        ::close(told[1]);
        ::close(held[0]);
        hold_ = held[1];
        if (child_ < 0 || ::read(told[0], &port_, sizeof(port_)) != sizeof(port_)) {
            port_ = 0;
        }
        ::close(told[0]);
    }
    ~PlantedSocket() {
        if (hold_ >= 0) {
            ::close(hold_);
        }
        if (child_ > 0) {
            ::waitpid(child_, nullptr, 0);
        }
    }
    PlantedSocket(const PlantedSocket&) = delete;
    PlantedSocket& operator=(const PlantedSocket&) = delete;

    // The planted socket's port; 0 where it could not be planted.
    int port() const { return port_; }

  private:
    // In the child, which has one thread: system calls alone.
    static std::uint16_t plant(uid_t account, int port) {
        if (::syscall(SYS_setgroups, 0, nullptr) != 0 ||
            ::syscall(SYS_setresgid, account, account, account) != 0 ||
            ::syscall(SYS_setresuid, account, account, account) != 0) {
            return 0;
        }
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int shared = 1;
        static constexpr char kDevice[] = "lo";
        const sockaddr_in to = loopbackAt(port);
        // A port that bind picks is held by no other socket, TIME-WAIT ones included, which
        // the test's own socket could not share.
        sockaddr_in own = loopbackAt(0);
        socklen_t size = sizeof(own);
        if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &shared, sizeof(shared)) != 0 ||
            ::setsockopt(fd, SOL_SOCKET, SO_BINDTODEVICE, kDevice, sizeof(kDevice) - 1) != 0 ||
            ::bind(fd, reinterpret_cast<const sockaddr*>(&own), sizeof(own)) != 0 ||
            ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&own), &size) != 0) {
            return 0;
        }
        return ntohs(own.sin_port);
    }

    pid_t child_ = -1;
    int hold_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace quillory::testing
