#pragma once

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "ForkedChild.h"
#include "OtherAccount.h"
#include "PlainGet.h"

namespace quillory::bench {

// Processes of the other account (see OtherAccount.h) that GET one address without pause, each
// GET on a connection of its own, until the flood is destroyed: what another account on the
// machine can make the server do as often as it likes.
class OtherAccountFlood {
  public:
    // Each GET should be answered with `expected`. Returns once every process has become the
    // other account and begun; throws, in words, where one could not.
    OtherAccountFlood(int processes, int port, std::string request, int expected)
        : request_(std::move(request)), server_(loopbackAt(port)), expected_(expected) {
        void* shared = ::mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE,
                              MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) {
            throw std::runtime_error(std::string("no shared memory for the flood's tally: ") +
                                     std::strerror(errno));
        }
        tally_ = new (shared) Tally;
        for (int i = 0; i < processes; ++i) {
            Pipe ready;
            const int told = ready.writing();
            pids_.push_back(forkChild(std::array{told}, [this, told] { flood(told); }));
            ready.closeWriting();
            int error = 0;
            if (!readWhole(ready.reading(), &error, sizeof(error)) || error != 0) {
                stop();
                throw std::runtime_error(std::string("a process could not become uid 65534: ") +
                                         std::strerror(error));
            }
        }
    }
    ~OtherAccountFlood() { stop(); }
    OtherAccountFlood(const OtherAccountFlood&) = delete;
    OtherAccountFlood& operator=(const OtherAccountFlood&) = delete;

    // The GETs answered so far, by all the processes together.
    std::uint64_t answered() const { return tally_->answered.load(); }
    // Those that failed or were answered otherwise than expected.
    std::uint64_t unexpected() const { return tally_->unexpected.load(); }

  private:
    struct Tally {
        std::atomic<std::uint64_t> answered{0};
        std::atomic<std::uint64_t> unexpected{0};
    };
    static_assert(std::atomic<std::uint64_t>::is_always_lock_free);

    // In the child. System calls only, and the lock-free tally in memory it shares.
    void flood(int told) {
        const int error = becomeOtherAccount();
        writeWhole(told, &error, sizeof(error));
        if (error != 0) {
            return;
        }
        while (true) {
            const GetOutcome outcome = timedGet(server_, request_);
            tally_->answered.fetch_add(1);
            if (outcome.error != 0 || outcome.status != expected_) {
                tally_->unexpected.fetch_add(1);
            }
        }
    }

    void stop() {
        for (const pid_t pid : pids_) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        pids_.clear();
        if (tally_ != nullptr) {
            ::munmap(tally_, sizeof(Tally));
            tally_ = nullptr;
        }
    }

    std::string request_;
    sockaddr_in server_;
    int expected_;
    Tally* tally_ = nullptr;
    std::vector<pid_t> pids_;
};

}  // namespace quillory::bench
