#include "web/edge/PeerAccount.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

namespace quillory::web {

namespace {

using boost::asio::ip::tcp;

// The kernel queues its answer before the question's send returns; the wait is only for a
// kernel that does otherwise.
constexpr std::chrono::milliseconds kAnswerWait{250};

// An endpoint's address in the byte order and the room inet_diag_sockid gives it.
void putAddress(const boost::asio::ip::address& address, __be32 (&room)[4]) {
    if (address.is_v4()) {
        const auto bytes = address.to_v4().to_bytes();
        std::memcpy(room, bytes.data(), bytes.size());
    } else {
        const auto bytes = address.to_v6().to_bytes();
        std::memcpy(room, bytes.data(), bytes.size());
    }
}

class NetlinkSocket {
  public:
    NetlinkSocket() : fd_(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)) {}
    ~NetlinkSocket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    NetlinkSocket(const NetlinkSocket&) = delete;
    NetlinkSocket& operator=(const NetlinkSocket&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

// What the kernel's table holds for one pair of ends, or why it could not be asked.
struct Entry {
    bool found = false;
    unsigned state = 0;
    uid_t uid = 0;
    unsigned inode = 0;
    std::optional<std::string> failure;
};

Entry failure(std::string_view what, int error) {
    return {.failure = std::string(what) + ": " + std::strerror(error)};
}

// Reads the kernel's one answer.
Entry readAnswer(const char* bytes, std::size_t size, std::uint32_t sequence) {
    for (std::size_t at = 0; at + sizeof(nlmsghdr) <= size;) {
        const auto* message = reinterpret_cast<const nlmsghdr*>(bytes + at);
        if (message->nlmsg_len < sizeof(nlmsghdr) || message->nlmsg_len > size - at) {
            break;
        }
        at += NLMSG_ALIGN(message->nlmsg_len);
        if (message->nlmsg_seq != sequence) {
            continue;
        }
        if (message->nlmsg_type == NLMSG_ERROR &&
            message->nlmsg_len >= NLMSG_LENGTH(sizeof(nlmsgerr))) {
            const auto* error = static_cast<const nlmsgerr*>(NLMSG_DATA(message));
            if (error->error == -ENOENT) {
                return {};
            }
            return failure("the kernel refused the question", -error->error);
        }
        if (message->nlmsg_type == SOCK_DIAG_BY_FAMILY &&
            message->nlmsg_len >= NLMSG_LENGTH(sizeof(inet_diag_msg))) {
            const auto* socket = static_cast<const inet_diag_msg*>(NLMSG_DATA(message));
            return {.found = true,
                    .state = socket->idiag_state,
                    .uid = socket->idiag_uid,
                    .inode = socket->idiag_inode,
                    .failure = std::nullopt};
        }
    }
    return {.failure = "the kernel's answer named no socket"};
}

// Asks the kernel for the TCP socket whose own end is `own` and whose other end is `other`; or,
// where no connection has those ends, the socket listening at `own`.
Entry ask(const tcp::endpoint& own, const tcp::endpoint& other) {
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } question{};
    constexpr std::uint32_t kSequence = 1;
    question.header.nlmsg_len = sizeof(question);
    question.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    question.header.nlmsg_flags = NLM_F_REQUEST;
    question.header.nlmsg_seq = kSequence;
    question.request.sdiag_family = own.address().is_v4() ? AF_INET : AF_INET6;
    question.request.sdiag_protocol = IPPROTO_TCP;
    question.request.idiag_states = ~0U;
    question.request.id.idiag_sport = htons(own.port());
    question.request.id.idiag_dport = htons(other.port());
    putAddress(own.address(), question.request.id.idiag_src);
    putAddress(other.address(), question.request.id.idiag_dst);
    question.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    question.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;

    const NetlinkSocket kernel;
    if (kernel.fd() < 0) {
        return failure("the kernel's socket table could not be opened", errno);
    }
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    if (::sendto(kernel.fd(), &question, sizeof(question), 0,
                 reinterpret_cast<const sockaddr*>(&address), sizeof(address)) < 0) {
        return failure("the kernel's socket table could not be asked", errno);
    }
    pollfd answered{kernel.fd(), POLLIN, 0};
    if (::poll(&answered, 1, static_cast<int>(kAnswerWait.count())) <= 0) {
        return {.failure = "the kernel's socket table did not answer"};
    }
    alignas(nlmsghdr) std::array<char, 8192> answer{};
    const ssize_t got = ::recv(kernel.fd(), answer.data(), answer.size(), MSG_DONTWAIT);
    if (got < 0) {
        return failure("the kernel's answer could not be read", errno);
    }
    return readAnswer(answer.data(), static_cast<std::size_t>(got), kSequence);
}

PeerAccount unknown(std::string reason) {
    return {PeerAccount::Finding::Unknown, 0, std::move(reason)};
}

PeerAccount gone() {
    return {PeerAccount::Finding::Gone, 0, {}};
}

}  // namespace

PeerAccount peerAccount(const ConnectionEnds& ends) {
    const auto& [server, peer] = ends;
    if (server.port() == 0) {
        return unknown("the connection's ends could not be named");
    }
    // A peer left unnamed was gone before the server could name it.
    if (peer.port() == 0) {
        return gone();
    }
    const Entry entry = ask(peer, server);
    if (entry.failure) {
        return unknown(*entry.failure);
    }
    if (entry.found && entry.state != TCP_LISTEN) {
        // A socket that no file stands for has been closed by whoever held it; the kernel names
        // the owner of the closed ones as root, which must not count.
        return entry.inode == 0 ? gone() : PeerAccount{PeerAccount::Finding::Owner, entry.uid, {}};
    }
    // No socket has the peer's end any more (a reset takes it out of the table at once). That
    // means it has gone only where the table answers at all: it must hold the server's own
    // listening socket.
    const Entry listener = ask(server, tcp::endpoint(server.protocol(), 0));
    if (listener.failure) {
        return unknown(*listener.failure);
    }
    if (!listener.found) {
        return unknown("the kernel's socket table holds not even the program's own socket");
    }
    return gone();
}

}  // namespace quillory::web
