#include "web/BoundedHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace quillory::web {

namespace {

using Clock = std::chrono::steady_clock;

thread_local bool closeRequested = false;

int millisecondsUntil(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

bool waitFor(socket_t sock, short events, int milliseconds) {
    pollfd entry{sock, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, milliseconds);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

void addressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        port = ntohs(v6.sin6_port);
    }
    ip = text.data();
}

// One request's reading, cut off at its deadline however slowly the bytes come; writing waits
// for the peer a few seconds at a time, as the library's own sockets do.
class DeadlineStream : public httplib::Stream {
  public:
    DeadlineStream(socket_t sock, Clock::time_point deadline) : sock_(sock), deadline_(deadline) {}

    bool is_readable() const override {
        return begin_ < end_ || waitFor(sock_, POLLIN, millisecondsUntil(deadline_));
    }
    bool is_writable() const override { return waitFor(sock_, POLLOUT, kWriteWaitMilliseconds); }

    ssize_t read(char* ptr, size_t size) override {
        if (begin_ == end_) {
            if (Clock::now() >= deadline_ || !is_readable()) {
                return -1;
            }
            ssize_t got = 0;
            do {
                got = ::recv(sock_, buffer_.data(), buffer_.size(), 0);
            } while (got < 0 && errno == EINTR);
            if (got <= 0) {
                return got;
            }
            begin_ = 0;
            end_ = static_cast<std::size_t>(got);
        }
        const std::size_t count = std::min(size, end_ - begin_);
        std::copy_n(buffer_.begin() + static_cast<std::ptrdiff_t>(begin_), count, ptr);
        begin_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) {
            return -1;
        }
        ssize_t sent = 0;
        do {
            sent = ::send(sock_, ptr, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            addressOf(address, ip, port);
        }
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            addressOf(address, ip, port);
        }
    }
    socket_t socket() const override { return sock_; }

  private:
    static constexpr int kWriteWaitMilliseconds = 5000;

    socket_t sock_;
    Clock::time_point deadline_;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

}  // namespace

void BoundedHttpServer::closeAfterAnswer(httplib::Response& response) {
    closeRequested = true;
    response.set_header("Connection", "close");
}

bool BoundedHttpServer::waitForRequest(socket_t sock) const {
    // In short steps, so that a stopping server is noticed.
    const auto until = Clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
    while (svr_sock_ != INVALID_SOCKET) {
        const int step = std::min(millisecondsUntil(until), 100);
        if (waitFor(sock, POLLIN, step)) {
            return true;
        }
        if (step == 0) {
            return false;
        }
    }
    return false;
}

bool BoundedHttpServer::process_and_close_socket(socket_t sock) {
    for (std::size_t left = keep_alive_max_count_; left > 0 && waitForRequest(sock); --left) {
        DeadlineStream stream(sock, Clock::now() + arrivalLimit_);
        closeRequested = false;
        bool connectionClosed = false;
        const bool answered = process_request(stream, left == 1, connectionClosed, nullptr);
        if (!answered || connectionClosed || closeRequested) {
            break;
        }
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return true;
}

}  // namespace quillory::web
