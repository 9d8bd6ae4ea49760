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

// A secret is as long as asked, in lowercase hexadecimal digits, and no two draws alike.
TEST(Secrets, AreAsLongAsAskedAndNoTwoAlike) {
    std::set<std::string> drawn;
    for (const std::size_t bits : {256U, 256U, 256U, 256U, 256U, 256U, 128U, 4U}) {
        const std::string secret = web::drawSecret(bits);
        EXPECT_EQ(secret.size(), bits / 4) << secret;
        EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos) << secret;
        drawn.insert(secret);
    }
    EXPECT_EQ(drawn.size(), 8U);
}

// Every digit carries four random bits of its own: each of the 256 pairs of digits turns up at
// the places of one byte (0 and 1, 2 and 3...), so no digit is drawn from fewer values, nor from
// the same bits as its neighbour, which would make the secret easier to guess than its length
// says. Over 9,600 such pairs, a good secret misses one with a chance below
// 256 * (255/256)^9600, about 1e-14.
TEST(Secrets, EveryPairOfDigitsTurnsUpAtTheirPlaces) {
    constexpr std::size_t kDraws = 300;
    constexpr std::size_t kBits = 256;
    std::set<std::string> pairs;
    for (std::size_t draw = 0; draw < kDraws; ++draw) {
        const std::string secret = web::drawSecret(kBits);
        ASSERT_EQ(secret.size(), kBits / 4);
        for (std::size_t at = 0; at < secret.size(); at += 2) {
            pairs.insert(secret.substr(at, 2));
        }
    }
    EXPECT_EQ(pairs.size(), 256U);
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
