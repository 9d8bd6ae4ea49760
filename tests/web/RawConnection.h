#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

namespace quillory::testing {

// A raw connection to the server, for requests no well-behaved client sends. Closed on exec,
// as it is the test's and not the program's.
class RawConnection {
  public:
    explicit RawConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~RawConnection() { ::close(fd_); }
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
        const auto until = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < until && !closedByServer_) {
            const std::size_t headEnd = pending_.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                const std::size_t length = pending_.find("Content-Length: ");
                const std::size_t size =
                    headEnd + 4 + (length < headEnd ? std::stoul(pending_.substr(length + 16)) : 0);
                if (pending_.size() >= size) {
                    std::string whole = pending_.substr(0, size);
                    pending_.erase(0, size);
                    return whole;
                }
            }
            pending_ += answer(std::chrono::milliseconds(10));
        }
        return std::exchange(pending_, {});
    }
    // The next answer's head alone, through its blank line, as the answer to HEAD comes: its
    // Content-Length measures a body that does not follow.
    std::string nextHead(std::chrono::milliseconds wait = std::chrono::seconds(10)) {
        const auto until = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < until && !closedByServer_) {
            if (const std::size_t headEnd = pending_.find("\r\n\r\n");
                headEnd != std::string::npos) {
                std::string head = pending_.substr(0, headEnd + 4);
                pending_.erase(0, headEnd + 4);
                return head;
            }
            pending_ += answer(std::chrono::milliseconds(10));
        }
        return std::exchange(pending_, {});
    }
    bool closedByServer() const { return closedByServer_; }

  private:
    int fd_;
    bool connected_ = false;
    bool closedByServer_ = false;
    std::string pending_;
};

}  // namespace quillory::testing
