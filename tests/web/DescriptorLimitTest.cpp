#include <gtest/gtest.h>

#include <stdexcept>

#include "web/http/DescriptorLimit.h"

namespace quillory::testing {
namespace {

TEST(ConnectionCapacity, KeepsAReserveButNeverFewerPlacesThanAPageNeeds) {
    struct Case {
        std::size_t descriptorLimit;
        std::size_t wanted;
        std::size_t capacity;
    };
    const Case cases[] = {
        {20000, 4096, 4096},
        {1024, 4096, 960},
        {80, 4096, 16},
        {64, 4096, 16},
        {48, 4096, 16},
        {20000, 4, 4},
        {static_cast<std::size_t>(-1), 4096, 4096},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(web::connectionCapacity(c.descriptorLimit, c.wanted), c.capacity)
            << c.descriptorLimit;
    }
}

TEST(ConnectionCapacity, RefusesALimitTooLowForAPageInWordsNamingIt) {
    try {
        web::connectionCapacity(47, 4096);
        FAIL() << "a limit of 47 was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "Quillory needs to open at least 48 files at once, but this system allows it "
                     "only 47 (the hard limit of open files, ulimit -Hn).");
    }
}

}  // namespace
}  // namespace quillory::testing
