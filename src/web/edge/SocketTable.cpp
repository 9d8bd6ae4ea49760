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
using Clock = std::chrono::steady_clock;

// The kernel queues its answer while it is asked; the wait is only for one that does otherwise.
constexpr std::chrono::milliseconds kAnswerWait{250};
// Room for a batch of the kernel's answer, as netlink(7) advises.
constexpr std::size_t kAnswerRoom = 32768;

std::string failure(std::string_view what, int error) {
    return std::string(what) + ": " + std::strerror(error);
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

// The question for every socket of `family` with the ports asked for: the table's states, and a
// filter the kernel runs on each socket, which goes on to the next test while a port matches and
// jumps past its end, refusing the socket, where one does not.
struct Question {
    nlmsghdr header;
    inet_diag_req_v2 request;
    nlattr filterHeader;
    std::array<inet_diag_bc_op, 4> filter;
};

Question questionFor(int family, std::uint16_t ownPort, std::optional<std::uint16_t> otherPort,
                     std::uint32_t states) {
    Question question{};
    constexpr auto kTest = static_cast<std::uint8_t>(2 * sizeof(inet_diag_bc_op));
    const std::size_t tests = otherPort ? 2 : 1;
    const auto filterSize = static_cast<std::uint16_t>(tests * kTest);
    const auto test = [&](std::size_t index, std::uint8_t code, std::uint16_t port) {
        const auto beyondEnd = static_cast<std::uint16_t>(filterSize - index * kTest + 4);
        question.filter[2 * index] = {code, kTest, beyondEnd};
        question.filter[2 * index + 1] = {0, 0, port};
    };
    test(0, INET_DIAG_BC_S_EQ, ownPort);
    if (otherPort) {
        test(1, INET_DIAG_BC_D_EQ, *otherPort);
    }
    question.filterHeader.nla_type = INET_DIAG_REQ_BYTECODE;
    question.filterHeader.nla_len = static_cast<std::uint16_t>(sizeof(nlattr) + filterSize);
    question.header.nlmsg_len = static_cast<std::uint32_t>(offsetof(Question, filter) + filterSize);
    question.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    question.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    question.header.nlmsg_seq = 1;
    question.request.sdiag_family = static_cast<std::uint8_t>(family);
    question.request.sdiag_protocol = IPPROTO_TCP;
    question.request.idiag_states = states;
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
    const ip::address_v6 address(bytes);
    if (address.is_v4_mapped()) {
        return ip::make_address_v4(ip::v4_mapped, address);
    }
    return address;
}

TableSocket socketOf(const inet_diag_msg& listed) {
    const int family = listed.idiag_family;
    return {.own = {addressOf(family, listed.id.idiag_src), ntohs(listed.id.idiag_sport)},
            .other = {addressOf(family, listed.id.idiag_dst), ntohs(listed.id.idiag_dport)},
            .state = listed.idiag_state,
            .uid = listed.idiag_uid,
            .inode = listed.idiag_inode};
}

enum class Read { More, Done };

// Takes one batch of the kernel's answer into `listing`.
Read readBatch(const char* bytes, std::size_t size, TableListing& listing) {
    for (std::size_t at = 0; at + sizeof(nlmsghdr) <= size;) {
        const auto* message = reinterpret_cast<const nlmsghdr*>(bytes + at);
        if (message->nlmsg_len < sizeof(nlmsghdr) || message->nlmsg_len > size - at) {
            listing.failure = "the kernel's answer was cut short";
            return Read::Done;
        }
        at += NLMSG_ALIGN(message->nlmsg_len);
        const auto payload = message->nlmsg_len - NLMSG_HDRLEN;
        if (message->nlmsg_type == NLMSG_DONE || message->nlmsg_type == NLMSG_ERROR) {
            // Both carry the kernel's error number first, 0 where the listing is whole.
            int error = 0;
            if (payload >= sizeof(error)) {
                std::memcpy(&error, NLMSG_DATA(message), sizeof(error));
            }
            if (error != 0) {
                listing.failure = failure("the kernel refused the question", -error);
            }
            return Read::Done;
        }
        if (message->nlmsg_type == SOCK_DIAG_BY_FAMILY && payload >= sizeof(inet_diag_msg)) {
            listing.sockets.push_back(
                socketOf(*static_cast<const inet_diag_msg*>(NLMSG_DATA(message))));
        }
    }
    return Read::More;
}

// Waits for the next batch until `deadline`, asking again where a signal cut the wait short.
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

void listFamily(int family, std::uint16_t ownPort, std::optional<std::uint16_t> otherPort,
                std::uint32_t states, TableListing& listing) {
    const NetlinkSocket kernel;
    if (kernel.fd() < 0) {
        listing.failure = failure("the kernel's socket table could not be opened", errno);
        return;
    }
    const Question question = questionFor(family, ownPort, otherPort, states);
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    if (::sendto(kernel.fd(), &question, question.header.nlmsg_len, 0,
                 reinterpret_cast<const sockaddr*>(&address), sizeof(address)) < 0) {
        listing.failure = failure("the kernel's socket table could not be asked", errno);
        return;
    }
    alignas(nlmsghdr) std::array<char, kAnswerRoom> answer{};
    for (;;) {
        if (!answerCame(kernel.fd(), Clock::now() + kAnswerWait)) {
            listing.failure = "the kernel's socket table did not answer";
            return;
        }
        const ssize_t got = ::recv(kernel.fd(), answer.data(), answer.size(), MSG_DONTWAIT);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            listing.failure = failure("the kernel's answer could not be read", errno);
            return;
        }
        if (readBatch(answer.data(), static_cast<std::size_t>(got), listing) == Read::Done) {
            return;
        }
    }
}

}  // namespace

TableListing listSockets(std::uint16_t ownPort, std::optional<std::uint16_t> otherPort,
                         std::uint32_t states) {
    TableListing listing;
    for (const int family : {AF_INET, AF_INET6}) {
        listFamily(family, ownPort, otherPort, states, listing);
        if (listing.failure) {
            break;
        }
    }
    return listing;
}

}  // namespace quillory::web
