#pragma once

#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ForkedChild.h"
#include "PlainGet.h"

namespace quillory::bench {

// The account the other processes act as: the one most systems name "nobody".
constexpr uid_t kOtherAccount = 65534;

// Why this process cannot start processes of another account, or nothing where it can.
inline std::optional<std::string> whyNoOtherAccount() {
    if (::geteuid() != 0) {
        return "acting as another account (uid 65534) needs root; run the benchmark as root";
    }
    return std::nullopt;
}

// In a forked child: becomes kOtherAccount, its group too, with no supplementary groups; the errno
// that stopped it, or 0. Straight system calls, which change the calling thread alone: glibc's
// wrappers would signal threads that the child does not have.
inline int becomeOtherAccount() {
    if (::syscall(SYS_setgroups, 0, nullptr) != 0 ||
        ::syscall(SYS_setresgid, kOtherAccount, kOtherAccount, kOtherAccount) != 0 ||
        ::syscall(SYS_setresuid, kOtherAccount, kOtherAccount, kOtherAccount) != 0) {
        return errno;
    }
    return 0;
}

// A process of the other account that makes a timed GET (see timedGet) each time it is asked, so
// that the server sees the connection come from that account. It times the GET itself: the
// asking costs the time nothing.
class OtherAccountClient {
  public:
    // Throws, in words, where the process could not become the other account.
    OtherAccountClient() {
        const int asked = asks_.reading();
        const int answering = answers_.writing();
        pid_ = forkChild(std::array{asked, answering}, [asked, answering] {
            const int error = becomeOtherAccount();
            writeWhole(answering, &error, sizeof(error));
            if (error != 0) {
                return;
            }
            Question question;
            while (readWhole(asked, &question, sizeof(question))) {
                const GetOutcome outcome = timedGet(
                    loopbackAt(question.port), std::string_view(question.request, question.size));
                writeWhole(answering, &outcome, sizeof(outcome));
            }
        });
        asks_.closeReading();
        answers_.closeWriting();
        int error = 0;
        if (!readWhole(answers_.reading(), &error, sizeof(error)) || error != 0) {
            throw std::runtime_error(std::string("a process could not become uid 65534: ") +
                                     std::strerror(error));
        }
    }
    ~OtherAccountClient() {
        asks_.closeWriting();
        ::waitpid(pid_, nullptr, 0);
    }
    OtherAccountClient(const OtherAccountClient&) = delete;
    OtherAccountClient& operator=(const OtherAccountClient&) = delete;

    GetOutcome get(int port, std::string_view request) {
        Question question{};
        if (request.size() > sizeof(question.request)) {
            throw std::length_error("a request too long for the other account's process");
        }
        question.port = port;
        question.size = static_cast<std::uint32_t>(request.size());
        std::memcpy(question.request, request.data(), request.size());
        GetOutcome outcome;
        if (!writeWhole(asks_.writing(), &question, sizeof(question)) ||
            !readWhole(answers_.reading(), &outcome, sizeof(outcome))) {
            throw std::runtime_error("the other account's process ended");
        }
        return outcome;
    }

  private:
    struct Question {
        int port;
        std::uint32_t size;
        char request[1024];
    };

    Pipe asks_;
    Pipe answers_;
    pid_t pid_ = -1;
};

}  // namespace quillory::bench
