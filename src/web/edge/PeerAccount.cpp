#include "web/edge/PeerAccount.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace quillory::web {

namespace {

// The kernel queues its answer before the question's send returns; the wait is only for a
// kernel that does otherwise.
constexpr std::chrono::milliseconds kAnswerWait{250};

PeerAccount unknown(std::string reason) {
    return {PeerAccount::Finding::Unknown, 0, std::move(reason)};
}

PeerAccount failed(std::string_view what, int error) {
    return unknown(std::string(what) + ": " + std::strerror(error));
}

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

// What the kernel's one answer says.
PeerAccount readAnswer(const char* bytes, std::size_t size, std::uint32_t sequence) {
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
                return unknown("the kernel holds no socket with the connection's ends");
            }
            return failed("the kernel refused the question", -error->error);
        }
        if (message->nlmsg_type == SOCK_DIAG_BY_FAMILY &&
            message->nlmsg_len >= NLMSG_LENGTH(sizeof(inet_diag_msg))) {
            const auto* socket = static_cast<const inet_diag_msg*>(NLMSG_DATA(message));
            // A socket that no file stands for has been closed by whoever held it; the kernel
            // names the closed ones' owner as root, which must not count.
            if (socket->idiag_inode == 0) {
                return {PeerAccount::Finding::Gone, 0, {}};
            }
            return {PeerAccount::Finding::Owner, socket->idiag_uid, {}};
        }
    }
    return unknown("the kernel's answer did not name the socket");
}

}  // namespace

PeerAccount peerAccount(const ConnectionEnds& ends) {
    const auto& peer = ends.peer;
    const auto& server = ends.server;
    if (peer.port() == 0 || server.port() == 0 ||
        peer.address().is_v4() != server.address().is_v4()) {
        return unknown("the connection's ends could not be named");
    }
    // The peer's socket is the one whose own end is the peer's and whose other end is ours.
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } question{};
    constexpr std::uint32_t kSequence = 1;
    question.header.nlmsg_len = sizeof(question);
    question.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    question.header.nlmsg_flags = NLM_F_REQUEST;
    question.header.nlmsg_seq = kSequence;
    question.request.sdiag_family = peer.address().is_v4() ? AF_INET : AF_INET6;
    question.request.sdiag_protocol = IPPROTO_TCP;
    question.request.idiag_states = ~0U;
    question.request.id.idiag_sport = htons(peer.port());
    question.request.id.idiag_dport = htons(server.port());
    putAddress(peer.address(), question.request.id.idiag_src);
    putAddress(server.address(), question.request.id.idiag_dst);
    question.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    question.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;

    const NetlinkSocket kernel;
    if (kernel.fd() < 0) {
        return failed("the kernel's socket table could not be opened", errno);
    }
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    if (::sendto(kernel.fd(), &question, sizeof(question), 0,
                 reinterpret_cast<const sockaddr*>(&address), sizeof(address)) < 0) {
        return failed("the kernel's socket table could not be asked", errno);
    }
    pollfd answered{kernel.fd(), POLLIN, 0};
    if (::poll(&answered, 1, static_cast<int>(kAnswerWait.count())) <= 0) {
        return unknown("the kernel's socket table did not answer");
    }
    alignas(nlmsghdr) std::array<char, 8192> answer{};
    const ssize_t got = ::recv(kernel.fd(), answer.data(), answer.size(), MSG_DONTWAIT);
    if (got < 0) {
        return failed("the kernel's answer could not be read", errno);
    }
    return readAnswer(answer.data(), static_cast<std::size_t>(got), kSequence);
}

}  // namespace quillory::web
