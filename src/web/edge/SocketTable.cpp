#include "web/edge/SocketTable.h"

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

namespace ip = boost::asio::ip;
using ip::tcp;
using Clock = std::chrono::steady_clock;

// The kernel queues its answer while it is asked; the wait is only for one that does otherwise.
constexpr std::chrono::milliseconds kAnswerWait{250};

std::string failure(std::string_view what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

TableLookup failed(std::string reason) {
    return {.socket = std::nullopt, .failure = std::move(reason)};
}

tcp::endpoint plain(const tcp::endpoint& end) {
    const ip::address& address = end.address();
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return {ip::make_address_v4(ip::v4_mapped, address.to_v6()), end.port()};
    }
    return end;
}

// An address in the byte order and the room inet_diag_sockid gives it.
void putAddress(const ip::address& address, __be32 (&room)[4]) {
    if (address.is_v4()) {
        const auto bytes = address.to_v4().to_bytes();
        std::memcpy(room, bytes.data(), bytes.size());
    } else {
        const auto bytes = address.to_v6().to_bytes();
        std::memcpy(room, bytes.data(), bytes.size());
    }
}

struct Question {
    nlmsghdr header;
    inet_diag_req_v2 request;
};

// The exact question, without NLM_F_DUMP: the kernel looks the ends up in its hash, as it does
// for a packet, and walks nothing. A family of IPv4 finds IPv6 sockets that talk IPv4 as well.
Question questionFor(const tcp::endpoint& own, const tcp::endpoint& other, unsigned device,
                     std::uint32_t sequence) {
    Question question{};
    question.header.nlmsg_len = sizeof(question);
    question.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    question.header.nlmsg_flags = NLM_F_REQUEST;
    question.header.nlmsg_seq = sequence;
    question.request.sdiag_family = own.address().is_v4() ? AF_INET : AF_INET6;
    question.request.sdiag_protocol = IPPROTO_TCP;
    question.request.idiag_states = ~0U;
    question.request.id.idiag_sport = htons(own.port());
    question.request.id.idiag_dport = htons(other.port());
    putAddress(own.address(), question.request.id.idiag_src);
    putAddress(other.address(), question.request.id.idiag_dst);
    question.request.id.idiag_if = device;
    question.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    question.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    return question;
}

ip::address addressOf(int family, const __be32 (&room)[4]) {
    if (family == AF_INET) {
        ip::address_v4::bytes_type bytes;
        std::memcpy(bytes.data(), room, bytes.size());
        return ip::address_v4(bytes);
    }
    ip::address_v6::bytes_type bytes;
    std::memcpy(bytes.data(), room, bytes.size());
    return plain({ip::address_v6(bytes), 0}).address();
}

TableSocket socketOf(const inet_diag_msg& found) {
    const int family = found.idiag_family;
    return {.own = {addressOf(family, found.id.idiag_src), ntohs(found.id.idiag_sport)},
            .other = {addressOf(family, found.id.idiag_dst), ntohs(found.id.idiag_dport)},
            .state = found.idiag_state,
            .uid = found.idiag_uid,
            .inode = found.idiag_inode,
            .device = found.id.idiag_if};
}

// Reads the kernel's answer: the socket, the error that says there is none, or another error.
// Nothing where the answer holds neither, as one to an earlier question would.
std::optional<TableLookup> readAnswer(const unsigned char* bytes, std::size_t size,
                                      std::uint32_t sequence) {
    for (std::size_t at = 0; at + sizeof(nlmsghdr) <= size;) {
        nlmsghdr message{};
        std::memcpy(&message, bytes + at, sizeof(message));
        if (message.nlmsg_len < sizeof(nlmsghdr) || message.nlmsg_len > size - at) {
            return failed("the kernel's answer was cut short");
        }
        const unsigned char* payload = bytes + at + NLMSG_HDRLEN;
        const std::size_t payloadSize = message.nlmsg_len - NLMSG_HDRLEN;
        at += NLMSG_ALIGN(message.nlmsg_len);
        if (message.nlmsg_seq != sequence) {
            continue;
        }
        if (message.nlmsg_type == NLMSG_ERROR && payloadSize >= sizeof(int)) {
            int error = 0;
            std::memcpy(&error, payload, sizeof(error));
            if (error == -ENOENT) {
                return TableLookup{};
            }
            return failed(failure("the kernel refused the question", -error));
        }
        if (message.nlmsg_type == SOCK_DIAG_BY_FAMILY && payloadSize >= sizeof(inet_diag_msg)) {
            inet_diag_msg found{};
            std::memcpy(&found, payload, sizeof(found));
            return TableLookup{.socket = socketOf(found), .failure = std::nullopt};
        }
    }
    return std::nullopt;
}

// Waits for the answer until `deadline`, asking again where a signal cut the wait short.
bool answerCame(int fd, Clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd answered{fd, POLLIN, 0};
        const int ready = ::poll(&answered, 1, static_cast<int>(std::max<long long>(left, 0)));
        if (ready >= 0 || errno != EINTR) {
            return ready > 0;
        }
    }
}

}  // namespace

SocketTable::SocketTable()
    : fd_(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)) {
    if (fd_ < 0) {
        unreachable_ = failure("the kernel's socket table could not be opened", errno);
        return;
    }
    // Connected to the kernel, the socket takes answers from nothing else.
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        unreachable_ = failure("the kernel's socket table could not be reached", errno);
    }
}

SocketTable::~SocketTable() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

TableLookup SocketTable::lookUp(const tcp::endpoint& own, const tcp::endpoint& other,
                                unsigned device) {
    if (unreachable_) {
        return failed(*unreachable_);
    }
    // Each question has a number of its own, so that a late answer to an earlier one is not
    // taken for its answer.
    const std::uint32_t sequence = ++asked_;
    const Question question = questionFor(plain(own), plain(other), device, sequence);
    if (::send(fd_, &question, sizeof(question), 0) < 0) {
        return failed(failure("the kernel's socket table could not be asked", errno));
    }
    // One socket's description, with room to spare: the question asks for no extensions.
    std::array<unsigned char, 8192> answer{};
    const Clock::time_point deadline = Clock::now() + kAnswerWait;
    for (;;) {
        if (!answerCame(fd_, deadline)) {
            return failed("the kernel's socket table did not answer");
        }
        const ssize_t got = ::recv(fd_, answer.data(), answer.size(), MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (got < 0) {
            return failed(failure("the kernel's answer could not be read", errno));
        }
        if (auto read = readAnswer(answer.data(), static_cast<std::size_t>(got), sequence)) {
            return std::move(*read);
        }
    }
}

}  // namespace quillory::web
