#pragma once

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>

#include <array>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace quillory::testing {

// One IPv4 TCP socket of the kernel's table, as a test reads it for itself, so that what it
// judges does not rest on how the program reads the table.
struct DumpedSocket {
    unsigned state;
    uid_t uid;
    unsigned inode;
    unsigned device;
};

// Every IPv4 TCP socket with the ends `own` and `other`, in the order the kernel keeps them: the
// order it walks them in, to dump them as to find the one a packet goes to. The whole table is
// read, as `ss` reads it; a test alone may afford that.
inline std::vector<DumpedSocket> socketsWithEnds(const boost::asio::ip::tcp::endpoint& own,
                                                 const boost::asio::ip::tcp::endpoint& other) {
    const int kernel = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (kernel < 0) {
        throw std::runtime_error("the kernel's socket table could not be opened");
    }
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } question{};
    question.header.nlmsg_len = sizeof(question);
    question.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    question.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    question.request.sdiag_family = AF_INET;
    question.request.sdiag_protocol = IPPROTO_TCP;
    question.request.idiag_states = ~0U;
    if (::send(kernel, &question, sizeof(question), 0) < 0) {
        ::close(kernel);
        throw std::runtime_error("the kernel's socket table could not be asked");
    }
    const auto ownAddress = own.address().to_v4().to_bytes();
    const auto otherAddress = other.address().to_v4().to_bytes();
    std::vector<DumpedSocket> found;
    std::array<unsigned char, 65536> answer{};
    for (bool done = false; !done;) {
        const ssize_t got = ::recv(kernel, answer.data(), answer.size(), 0);
        if (got <= 0) {
            ::close(kernel);
            throw std::runtime_error("the kernel's socket table did not answer");
        }
        const auto size = static_cast<std::size_t>(got);
        for (std::size_t at = 0; !done && at + sizeof(nlmsghdr) <= size;) {
            nlmsghdr message{};
            std::memcpy(&message, answer.data() + at, sizeof(message));
            if (message.nlmsg_type == NLMSG_DONE) {
                done = true;
                break;
            }
            if (message.nlmsg_type == NLMSG_ERROR ||
                message.nlmsg_len < NLMSG_HDRLEN + sizeof(inet_diag_msg)) {
                ::close(kernel);
                throw std::runtime_error("the kernel's socket table refused to list its sockets");
            }
            inet_diag_msg socket{};
            std::memcpy(&socket, answer.data() + at + NLMSG_HDRLEN, sizeof(socket));
            at += NLMSG_ALIGN(message.nlmsg_len);
            if (ntohs(socket.id.idiag_sport) == own.port() &&
                ntohs(socket.id.idiag_dport) == other.port() &&
                std::memcmp(socket.id.idiag_src, ownAddress.data(), ownAddress.size()) == 0 &&
                std::memcmp(socket.id.idiag_dst, otherAddress.data(), otherAddress.size()) == 0) {
                found.push_back(
                    {socket.idiag_state, socket.idiag_uid, socket.idiag_inode, socket.id.idiag_if});
            }
        }
    }
    ::close(kernel);
    return found;
}

// Why a test of a closed socket cannot be run here, where the kernel keeps none in its table.
constexpr const char* kNoClosedSocketKept =
    "the kernel keeps no closed socket in its table here (net.ipv4.tcp_max_tw_buckets may be 0), "
    "so no closed socket can stand with a peer's ends";

}  // namespace quillory::testing
