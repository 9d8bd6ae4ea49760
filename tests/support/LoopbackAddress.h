#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstdint>

namespace quillory::testing {

// 127.0.0.1 at `port` (0: any port, for bind to pick), as the socket calls take it. Built with no
// library call, so that a child forked from a threaded process may build it.
inline sockaddr_in loopbackAt(int port) {
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<std::uint16_t>(port));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return at;
}

}  // namespace quillory::testing
