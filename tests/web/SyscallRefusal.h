#pragma once

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <vector>

namespace quillory::testing {

// From here on, in this process, the system call `number` fails with `error` as on a system that
// lacks it; where `firstArgument` is given, only the calls whose first argument it is. For a
// death test's child: nothing undoes it.
inline void refuseSyscall(std::uint32_t number, int error,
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
    filter.push_back(
        BPF_STMT(BPF_RET | BPF_K,
                 SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA)));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        std::cerr << "the system call could not be refused";
        std::_Exit(2);
    }
}

}  // namespace quillory::testing
