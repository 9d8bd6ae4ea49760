#pragma once

#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ForkedChild.h"
#include "support/LoopbackAddress.h"

namespace quillory::bench {

// Loopback connections held open on the machine, as other programs hold theirs: each one
// ESTABLISHED, both its ends in the kernel's socket table. Child processes hold them, so that
// this process's limit on descriptors bounds nothing; each child holds at most kPerChild, behind
// a listening port of its own, so that no one pair of addresses runs out of ephemeral ports.
class LoopbackCrowd {
  public:
    // Within the usual hard limit of 20,000 descriptors, two for each connection.
    static constexpr std::size_t kPerChild = 8000;
    // What a child holds besides its connections: the standard three, the ends of its two pipes
    // and its listening socket.
    static constexpr std::size_t kOwnDescriptors = 6;

    // Returns once every connection is made; throws, in words, where one could not be.
    explicit LoopbackCrowd(std::size_t connections) : size_(connections) {
        if (const auto why = whyBeyondFileLimit(connections)) {
            throw std::runtime_error(*why);
        }
        for (std::size_t left = connections; left > 0;) {
            const std::size_t share = std::min(left, kPerChild);
            auto& child = *children_.emplace_back(std::make_unique<Child>());
            const int ready = child.ready.writing();
            const int hold = child.hold.reading();
            child.pid = forkChild(std::array{ready, hold},
                                  [share, ready, hold] { holdConnections(share, ready, hold); });
            child.ready.closeWriting();
            child.hold.closeReading();
            left -= share;
        }
        // The children connect side by side; each says when it holds its share.
        for (const auto& child : children_) {
            int error = 0;
            if (!readWhole(child->ready.reading(), &error, sizeof(error))) {
                throw std::runtime_error("a process holding loopback connections ended");
            }
            if (error != 0) {
                throw std::runtime_error(std::string("loopback connections could not be held: ") +
                                         std::strerror(error));
            }
        }
    }
    LoopbackCrowd(const LoopbackCrowd&) = delete;
    LoopbackCrowd& operator=(const LoopbackCrowd&) = delete;

    std::size_t size() const { return size_; }

  private:
    // Why the children, which inherit this process's hard limit on open files, cannot hold
    // `connections` within it, or nothing where they can.
    static std::optional<std::string> whyBeyondFileLimit(std::size_t connections) {
        rlimit files{};
        if (connections == 0 || ::getrlimit(RLIMIT_NOFILE, &files) != 0 ||
            files.rlim_max == RLIM_INFINITY) {
            return std::nullopt;
        }
        const std::size_t share = std::min(connections, kPerChild);
        const std::size_t needed = 2 * share + kOwnDescriptors;
        if (needed <= files.rlim_max) {
            return std::nullopt;
        }
        return std::to_string(connections) + " loopback connections held beside the case need " +
               std::to_string(needed) + " open files in each process that holds " +
               std::to_string(share) + " of them, but the hard limit on open files is " +
               std::to_string(files.rlim_max) +
               "; raise it (ulimit -Hn as root, or prlimit --nofile) to run the case";
    }

    // One child: its report that it holds its share, and the pipe whose closing lets it end.
    struct Child {
        Pipe ready;
        Pipe hold;
        pid_t pid = -1;
        Child() = default;
        Child(const Child&) = delete;
        Child& operator=(const Child&) = delete;
        ~Child() {
            hold.closeWriting();
            if (pid > 0) {
                ::waitpid(pid, nullptr, 0);
            }
        }
    };

    // A connection closed with a reset leaves nothing behind in TIME-WAIT, which would stay in the
    // table for a minute and swell the next case's count.
    static void resetOnClose(int socket) {
        const linger abort{1, 0};
        ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
    }

    // In the child: makes `count` connections to a listening socket of its own, says so (0, or
    // the errno that stopped it) on `ready`, and holds them until `hold` is closed. System calls
    // only.
    static void holdConnections(std::size_t count, int ready, int hold) {
        rlimit files{};
        ::getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);

        int error = 0;
        sockaddr_in at = testing::loopbackAt(0);
        socklen_t atSize = sizeof(at);
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        auto* address = reinterpret_cast<sockaddr*>(&at);
        if (listener < 0 || ::bind(listener, address, sizeof(at)) != 0 ||
            ::listen(listener, SOMAXCONN) != 0 || ::getsockname(listener, address, &atSize) != 0) {
            error = errno;
        }
        for (std::size_t i = 0; i < count && error == 0; ++i) {
            const int client = ::socket(AF_INET, SOCK_STREAM, 0);
            if (client < 0 || ::connect(client, address, sizeof(at)) != 0) {
                error = errno;
                break;
            }
            const int server = ::accept(listener, nullptr, nullptr);
            if (server < 0) {
                error = errno;
                break;
            }
            resetOnClose(client);
            resetOnClose(server);
        }
        ::close(listener);
        writeWhole(ready, &error, sizeof(error));
        if (error != 0) {
            return;
        }
        char ignored = 0;
        while (::read(hold, &ignored, 1) < 0 && errno == EINTR) {
        }
    }

    std::size_t size_;
    std::vector<std::unique_ptr<Child>> children_;
};

// Holds `connections` for the case now running, made anew only where the case before held another
// number, since tens of thousands take seconds to make. Where they cannot be held, skips the case
// with the reason, in the one way that Debian 12's Google Benchmark (1.7.1) and Debian 13's share,
// and returns false: the case means nothing without them.
inline bool holdLoopbackCrowd(benchmark::State& state, std::size_t connections) {
    static std::unique_ptr<LoopbackCrowd> crowd;
    if (crowd && crowd->size() == connections) {
        return true;
    }
    crowd.reset();
    try {
        crowd = std::make_unique<LoopbackCrowd>(connections);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return false;
    }
    return true;
}

// The TCP sockets of both families in the kernel's table now, as /proc/net/sockstat counts them:
// what the crowd made of the table.
inline double tcpSocketsInUse() {
    double total = 0;
    for (const char* file : {"/proc/net/sockstat", "/proc/net/sockstat6"}) {
        std::ifstream stat(file);
        for (std::string word; stat >> word;) {
            if (word == "TCP:" || word == "TCP6:") {
                std::string inuse;
                double count = 0;
                stat >> inuse >> count;
                total += count;
            }
        }
    }
    return total;
}

}  // namespace quillory::bench
