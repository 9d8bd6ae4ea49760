#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>

#include "web/edge/Secrets.h"

namespace quillory::testing {
namespace {

// Every hex digit turns up over a few draws: a secret drawn from fewer digits (or from fewer
// bits of each byte) is easier to guess than its length says.
TEST(Secrets, AreDrawnOverEveryHexDigit) {
    std::set<char> seen;
    std::set<std::string> drawn;
    for (const std::size_t bits : {256U, 256U, 128U, 128U, 4U}) {
        const std::string secret = web::drawSecret(bits);
        EXPECT_EQ(secret.size(), bits / 4) << secret;
        EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos) << secret;
        seen.insert(secret.begin(), secret.end());
        drawn.insert(secret);
    }
    EXPECT_EQ(std::string(seen.begin(), seen.end()), "0123456789abcdef");
    EXPECT_EQ(drawn.size(), 5U) << "no two draws alike";
}

// From here on, the kernel's random source answers as a kernel without it does.
void withoutKernelRandomBytes() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_getrandom, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        std::cerr << "the filter could not be set";
        std::_Exit(2);
    }
}

// Without the kernel's random bytes there is no key worth the name: the program says so and does
// not start, rather than draw one from elsewhere.
TEST(Secrets, WithoutTheKernelsRandomSourceNoneIsDrawn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            withoutKernelRandomBytes();
            try {
                const std::string secret = web::drawSecret(256);
                std::cerr << "drawn: " << secret;
                std::_Exit(0);
            } catch (const std::runtime_error& error) {
                std::cerr << error.what();
                std::_Exit(1);
            }
        },
        ::testing::ExitedWithCode(1),
        "^Quillory did not start: it could not draw the random key that keeps its screen to you, "
        "because the system's random source failed \\(Function not implemented\\)\\.$");
}

}  // namespace
}  // namespace quillory::testing
