#include <gtest/gtest.h>

#include <optional>

#include "mainwindow/BandLists.h"

namespace quillory::testing {
namespace {

TEST(BandLists, EachItemStandsForItsBandAndTheSeparatorForNone) {
    const struct {
        int item;
        std::optional<int> band;
    } cases[] = {{0, 0},
                 {5, 5},
                 {6, std::nullopt},
                 {7, 6},
                 {11, 10},
                 {12, std::nullopt},
                 {-1, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(bandOfItem(c.item), c.band) << "item " << c.item;
    }
}

}  // namespace
}  // namespace quillory::testing
