#include "web/edge/SocketTable.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace quillory::web {

namespace {

namespace ip = boost::asio::ip;
using ip::tcp;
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

// A test of the filter the kernel runs on each socket: whether one of its ends is `end`. It goes
// on to the next test where the end matches, and jumps past the filter's end, refusing the
// socket, where it does not. An IPv4 end matches an IPv6 socket's v4-mapped one too.
void appendTest(std::vector<unsigned char>& filter, std::uint8_t code, const tcp::endpoint& end,
                std::size_t lengthAfter) {
    const bool v4 = end.address().is_v4();
    const std::size_t addressSize = v4 ? 4 : 16;
    const std::size_t length = sizeof(inet_diag_bc_op) + sizeof(inet_diag_hostcond) + addressSize;
    const inet_diag_bc_op test{code, static_cast<std::uint8_t>(length),
                               static_cast<std::uint16_t>(length + lengthAfter + 4)};
    const inet_diag_hostcond condition{static_cast<std::uint8_t>(v4 ? AF_INET : AF_INET6),
                                       static_cast<std::uint8_t>(8 * addressSize), end.port()};
    const auto append = [&](const void* bytes, std::size_t size) {
        const auto* first = static_cast<const unsigned char*>(bytes);
        filter.insert(filter.end(), first, first + size);
    };
    append(&test, sizeof(test));
    append(&condition, sizeof(condition));
    if (v4) {
        append(end.address().to_v4().to_bytes().data(), addressSize);
    } else {
        append(end.address().to_v6().to_bytes().data(), addressSize);
    }
}

constexpr std::uint32_t kSequence = 1;

// The question for every socket of `family` with the ends asked for, in one of `states`.
std::vector<unsigned char> questionFor(int family, const tcp::endpoint& own,
                                       const std::optional<tcp::endpoint>& other,
                                       std::uint32_t states) {
    std::vector<unsigned char> filter;
    std::vector<unsigned char> otherTest;
    if (other) {
        appendTest(otherTest, INET_DIAG_BC_D_COND, *other, 0);
    }
    appendTest(filter, INET_DIAG_BC_S_COND, own, otherTest.size());
    filter.insert(filter.end(), otherTest.begin(), otherTest.end());

    nlmsghdr header{};
    inet_diag_req_v2 request{};
    nlattr filterHeader{};
    const std::size_t size =
        sizeof(header) + sizeof(request) + sizeof(filterHeader) + filter.size();
    header.nlmsg_len = static_cast<std::uint32_t>(size);
    header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    header.nlmsg_seq = kSequence;
    request.sdiag_family = static_cast<std::uint8_t>(family);
    request.sdiag_protocol = IPPROTO_TCP;
    request.idiag_states = states;
    filterHeader.nla_type = INET_DIAG_REQ_BYTECODE;
    filterHeader.nla_len = static_cast<std::uint16_t>(sizeof(filterHeader) + filter.size());

    std::vector<unsigned char> question(size);
    std::memcpy(question.data(), &header, sizeof(header));
    std::memcpy(question.data() + sizeof(header), &request, sizeof(request));
    std::memcpy(question.data() + sizeof(header) + sizeof(request), &filterHeader,
                sizeof(filterHeader));
    std::memcpy(question.data() + sizeof(header) + sizeof(request) + sizeof(filterHeader),
                filter.data(), filter.size());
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
Read readBatch(const unsigned char* bytes, std::size_t size, TableListing& listing) {
    for (std::size_t at = 0; at + sizeof(nlmsghdr) <= size;) {
        nlmsghdr message{};
        std::memcpy(&message, bytes + at, sizeof(message));
        if (message.nlmsg_len < sizeof(nlmsghdr) || message.nlmsg_len > size - at) {
            listing.failure = "the kernel's answer was cut short";
            return Read::Done;
        }
        const unsigned char* payload = bytes + at + NLMSG_HDRLEN;
        const std::size_t payloadSize = message.nlmsg_len - NLMSG_HDRLEN;
        at += NLMSG_ALIGN(message.nlmsg_len);
        if (message.nlmsg_seq != kSequence) {
            continue;
        }
        if (message.nlmsg_type == NLMSG_DONE || message.nlmsg_type == NLMSG_ERROR) {
            // Both carry the kernel's error number first, 0 where the listing is whole.
            int error = 0;
            if (payloadSize >= sizeof(error)) {
                std::memcpy(&error, payload, sizeof(error));
            }
            if (error != 0) {
                listing.failure = failure("the kernel refused the question", -error);
            }
            return Read::Done;
        }
        if (message.nlmsg_type == SOCK_DIAG_BY_FAMILY && payloadSize >= sizeof(inet_diag_msg)) {
            inet_diag_msg listed{};
            std::memcpy(&listed, payload, sizeof(listed));
            listing.sockets.push_back(socketOf(listed));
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

void listFamily(int family, const tcp::endpoint& own, const std::optional<tcp::endpoint>& other,
                std::uint32_t states, TableListing& listing) {
    const NetlinkSocket kernel;
    if (kernel.fd() < 0) {
        listing.failure = failure("the kernel's socket table could not be opened", errno);
        return;
    }
    // Connected to the kernel, the socket takes answers from nothing else.
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    if (::connect(kernel.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        listing.failure = failure("the kernel's socket table could not be reached", errno);
        return;
    }
    const std::vector<unsigned char> question = questionFor(family, own, other, states);
    if (::send(kernel.fd(), question.data(), question.size(), 0) < 0) {
        listing.failure = failure("the kernel's socket table could not be asked", errno);
        return;
    }
    std::vector<unsigned char> answer(kAnswerRoom);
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

TableListing listSockets(const tcp::endpoint& own, const std::optional<tcp::endpoint>& other,
                         std::uint32_t states) {
    TableListing listing;
    for (const int family : {AF_INET, AF_INET6}) {
        listFamily(family, own, other, states, listing);
        if (listing.failure) {
            break;
        }
    }
    return listing;
}

}  // namespace quillory::web
