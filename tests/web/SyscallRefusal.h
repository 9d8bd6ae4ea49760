#pragma once

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <vector>

namespace quillory::testing {

// From here on, in this process, the system call `number` (only where its first argument is
// `firstArgument`, where given) gets `action` from the kernel instead of running. For a death
// test's child: nothing undoes it.
inline void filterSyscall(std::uint32_t number, std::uint32_t action,
                          std::optional<std::uint32_t> firstArgument = std::nullopt) {
    const auto word = [](std::size_t offset) {
        return sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<std::uint32_t>(offset));
    };
    const std::uint8_t toAllow = firstArgument ? 3 : 1;
    std::vector<sock_filter> filter = {
        word(offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, number, 0, toAllow),
    };
    if (firstArgument) {
        // The first argument's low 32 bits, which come first on a little-endian machine.
        filter.push_back(word(offsetof(seccomp_data, args)));
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, *firstArgument, 0, 1));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, action));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        std::cerr << "the system call could not be filtered";
        std::_Exit(2);
    }
}

// From here on the system call `number` fails with `error`, as on a system that lacks it.
inline void refuseSyscall(std::uint32_t number, int error,
                          std::optional<std::uint32_t> firstArgument = std::nullopt) {
    filterSyscall(number,
                  SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA),
                  firstArgument);
}

#if defined(__x86_64__)
// From here on the first poll(2) ends at once with `result` (a count of descriptors ready, or
// -errno), and every later one waits as it would have.
inline void replaceFirstPoll(long result) {
    static long firstResult = 0;
    firstResult = result;
    struct sigaction trapped = {};
    trapped.sa_flags = SA_SIGINFO;
    trapped.sa_sigaction = [](int, siginfo_t*, void* context) {
        static bool replaced = false;
        auto& registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
        if (!replaced) {
            replaced = true;
            registers[REG_RAX] = firstResult;
            return;
        }
        // ppoll, which is let through, waits in poll's place.
        const auto milliseconds = static_cast<int>(registers[REG_RDX]);
        timespec wait{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
        const long waited = ::syscall(SYS_ppoll, registers[REG_RDI], registers[REG_RSI],
                                      milliseconds < 0 ? nullptr : &wait, nullptr, 0);
        registers[REG_RAX] = waited < 0 ? -errno : waited;
    };
    ::sigaction(SIGSYS, &trapped, nullptr);
    filterSyscall(SYS_poll, SECCOMP_RET_TRAP);
}

// From here on the first poll(2) ends at once with EINTR, as where a signal comes while it
// waits, and every later one waits as it would have.
inline void interruptFirstPoll() {
    replaceFirstPoll(-EINTR);
}

// From here on the first poll(2) ends at once as though its time had run out with nothing ready,
// and every later one waits as it would have.
inline void timeOutFirstPoll() {
    replaceFirstPoll(0);
}
#endif

}  // namespace quillory::testing
