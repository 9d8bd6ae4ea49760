#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

namespace quillory::bench {

// Forks a child that runs `body` and ends. The benchmark's process has threads (the front end's,
// the library's), so the child may make only system calls: no allocation, no locks, no streams.
// It keeps only the descriptors in `kept` besides the standard ones, so that it holds none of the
// server's sockets open, and is killed when the thread that forked it ends, as when the
// benchmark is interrupted. Throws where no child could be made.
template <std::size_t N, class Body>
pid_t forkChild(std::array<int, N> kept, Body body) {
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error(std::string("no child process could be made: ") +
                                 std::strerror(errno));
    }
    if (child > 0) {
        return child;
    }
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) {
        ::_exit(1);  // the parent ended before the line above took effect
    }
    std::sort(kept.begin(), kept.end());
    unsigned from = 3;
    for (const int fd : kept) {
        if (fd >= static_cast<int>(from)) {
            if (static_cast<unsigned>(fd) > from) {
                ::syscall(SYS_close_range, from, static_cast<unsigned>(fd) - 1, 0U);
            }
            from = static_cast<unsigned>(fd) + 1;
        }
    }
    ::syscall(SYS_close_range, from, UINT_MAX, 0U);
    body();
    ::_exit(0);
}

// Writes all of `size` bytes, or fails; a system call alone, for forked children too.
inline bool writeWhole(int fd, const void* bytes, std::size_t size) {
    const auto* at = static_cast<const char*>(bytes);
    while (size > 0) {
        const ssize_t written = ::write(fd, at, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        at += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Reads all of `size` bytes; false where the other end closed first.
inline bool readWhole(int fd, void* bytes, std::size_t size) {
    auto* at = static_cast<char*>(bytes);
    while (size > 0) {
        const ssize_t got = ::read(fd, at, size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// A pipe whose ends close themselves, close-on-exec.
class Pipe {
  public:
    Pipe() {
        if (::pipe2(ends_.data(), O_CLOEXEC) != 0) {
            throw std::runtime_error(std::string("no pipe could be made: ") + std::strerror(errno));
        }
    }
    ~Pipe() {
        closeReading();
        closeWriting();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int reading() const { return ends_[0]; }
    int writing() const { return ends_[1]; }
    void closeReading() { closeEnd(ends_[0]); }
    void closeWriting() { closeEnd(ends_[1]); }

  private:
    static void closeEnd(int& fd) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
    std::array<int, 2> ends_{-1, -1};
};

}  // namespace quillory::bench
