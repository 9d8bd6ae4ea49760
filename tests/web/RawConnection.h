#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "support/LoopbackAddress.h"

namespace quillory::testing {

// A raw connection to the server, for requests no well-behaved client sends. Closed on exec,
// as it is the test's and not the program's.
class RawConnection {
  public:
    // With `device`, bound to that device first (SO_BINDTODEVICE, which any process may set).
    // With `fromPort`, from that port, shared (SO_REUSEADDR) with any socket that shares it too.
    explicit RawConnection(int port, const char* device = nullptr, int fromPort = 0)
        : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (device != nullptr && ::setsockopt(fd_, SOL_SOCKET, SO_BINDTODEVICE, device,
                                              static_cast<socklen_t>(std::strlen(device))) != 0) {
            return;
        }
        const int shared = 1;
        if (fromPort != 0 &&
            (::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &shared, sizeof(shared)) != 0 ||
             !bindTo(fromPort))) {
            return;
        }
        const sockaddr_in address = loopbackAt(port);
        connected_ =
            ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~RawConnection() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return connected_; }
    // Whether the server still takes the bytes.
    bool send(std::string_view bytes) {
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }
    // Everything the server sends until it closes the connection or `wait` passes.
    std::string answer(std::chrono::milliseconds wait = std::chrono::seconds(5)) {
        std::string text;
        const auto until = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < until) {
            pollfd entry{fd_, POLLIN, 0};
            if (::poll(&entry, 1, 50) <= 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t got = ::recv(fd_, buffer, sizeof(buffer), 0);
            if (got <= 0) {
                closedByServer_ = true;
                break;
            }
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return text;
    }
    // The next whole answer, head and body, however long the server keeps the connection open.
    std::string nextAnswer(std::chrono::milliseconds wait = std::chrono::seconds(10)) {
        return next(wait, [](const std::string& pending) -> std::size_t {
            const std::size_t headEnd = pending.find("\r\n\r\n");
            if (headEnd == std::string::npos) {
                return 0;
            }
            const std::size_t length = pending.find("Content-Length: ");
            const std::size_t size =
                headEnd + 4 + (length < headEnd ? std::stoul(pending.substr(length + 16)) : 0);
            return pending.size() >= size ? size : 0;
        });
    }
    // The next answer's head alone, through its blank line, as the answer to HEAD comes: its
    // Content-Length measures a body that does not follow.
    std::string nextHead(std::chrono::milliseconds wait = std::chrono::seconds(10)) {
        return next(wait, [](const std::string& pending) -> std::size_t {
            const std::size_t headEnd = pending.find("\r\n\r\n");
            return headEnd == std::string::npos ? 0 : headEnd + 4;
        });
    }
    bool closedByServer() const { return closedByServer_; }
    // Ends the connection with a reset, as a peer that wants no answer may.
    void reset() {
        const linger abrupt{1, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &abrupt, sizeof(abrupt));
        ::close(fd_);
        fd_ = -1;
    }

  private:
    bool bindTo(int port) {
        const sockaddr_in address = loopbackAt(port);
        return ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    // The first `whole(pending)` bytes of what came, once that is more than none; what came
    // before the server closed or `wait` passed, otherwise. What follows waits for the next call.
    template <typename Whole>
    std::string next(std::chrono::milliseconds wait, Whole whole) {
        const auto until = std::chrono::steady_clock::now() + wait;
        for (;;) {
            if (const std::size_t size = whole(pending_); size > 0) {
                std::string taken = pending_.substr(0, size);
                pending_.erase(0, size);
                return taken;
            }
            if (closedByServer_ || std::chrono::steady_clock::now() >= until) {
                return std::exchange(pending_, {});
            }
            pending_ += answer(std::chrono::milliseconds(10));
        }
    }

    int fd_;
    bool connected_ = false;
    bool closedByServer_ = false;
    std::string pending_;
};

}  // namespace quillory::testing
