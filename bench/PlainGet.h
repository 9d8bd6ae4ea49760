#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/LoopbackAddress.h"

namespace quillory::bench {

// What one GET came to: its time from before the connection was made to the answer's last byte,
// the answer's status (0 where none came) and the errno that stopped it (0 where none did).
struct GetOutcome {
    std::int64_t nanos = 0;
    int status = 0;
    int error = 0;
};

// A GET of `target` as a page's reload or another program makes it: its own connection, which
// the server closes after the answer.
inline std::string closingGet(int port, std::string_view target) {
    return "GET " + std::string(target) + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
           "\r\nConnection: close\r\n\r\n";
}

using testing::loopbackAt;

// Sends `request` (see closingGet) on a new connection to `server` and reads the whole answer,
// to the server's close. Only system calls, so that a child forked from this threaded process
// may make it. The connection ends with a reset once the answer is in, so that a loop of them
// leaves no socket in TIME-WAIT behind, where it would swell the kernel's table.
inline GetOutcome timedGet(const sockaddr_in& server, std::string_view request) {
    constexpr int kPatienceMs = 10000;
    const auto now = [] {
        timespec at{};
        ::clock_gettime(CLOCK_MONOTONIC, &at);
        return std::int64_t{at.tv_sec} * 1'000'000'000 + at.tv_nsec;
    };
    GetOutcome outcome;
    const std::int64_t start = now();
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        outcome.error = errno;
        return outcome;
    }
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof(server)) != 0) {
        outcome.error = errno;
    }
    for (std::size_t sent = 0; outcome.error == 0 && sent < request.size();) {
        const ssize_t n =
            ::send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n < 0) {
            outcome.error = errno;
        } else {
            sent += static_cast<std::size_t>(n);
        }
    }
    char head[16] = {};
    std::size_t headSize = 0;
    while (outcome.error == 0) {
        pollfd ready{socket, POLLIN, 0};
        if (::poll(&ready, 1, kPatienceMs) <= 0) {
            outcome.error = ETIMEDOUT;
            break;
        }
        char buffer[8192];
        const ssize_t n = ::recv(socket, buffer, sizeof(buffer), 0);
        if (n < 0) {
            outcome.error = errno;
        } else if (n == 0) {
            break;
        }
        for (ssize_t i = 0; i < n && headSize < sizeof(head); ++i) {
            head[headSize++] = buffer[i];
        }
    }
    outcome.nanos = now() - start;
    // "HTTP/1.1 403 ..."
    if (headSize >= 12) {
        for (std::size_t i = 9; i < 12; ++i) {
            outcome.status = outcome.status * 10 + (head[i] - '0');
        }
    }
    const linger abort{1, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
    ::close(socket);
    return outcome;
}

}  // namespace quillory::bench
