#include <gtest/gtest.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>

#include "SyscallRefusal.h"
#include "web/edge/Secrets.h"

namespace quillory::testing {
namespace {

// Every hex digit turns up over a few draws: a secret drawn from fewer digits (or from fewer
// bits of each byte) is easier to guess than its length says.
TEST(Secrets, AreDrawnOverEveryHexDigit) {
    std::set<char> seen;
    std::set<std::string> drawn;
    for (const std::size_t bits : {256U, 256U, 256U, 256U, 256U, 256U, 128U, 4U}) {
        const std::string secret = web::drawSecret(bits);
        EXPECT_EQ(secret.size(), bits / 4) << secret;
        EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos) << secret;
        seen.insert(secret.begin(), secret.end());
        drawn.insert(secret);
    }
    EXPECT_EQ(std::string(seen.begin(), seen.end()), "0123456789abcdef");
    EXPECT_EQ(drawn.size(), 8U) << "no two draws alike";
}

// Without the kernel's random bytes there is no key worth the name: the program says so and does
// not start, rather than draw one from elsewhere.
TEST(Secrets, WithoutTheKernelsRandomSourceNoneIsDrawn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            refuseSyscall(SYS_getrandom, ENOSYS);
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
