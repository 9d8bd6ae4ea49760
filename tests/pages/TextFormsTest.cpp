/*
 * Checks how numbers and blanks are turned into text: captions print integers and whole doubles
 * with no decimal point, page cells put a blank on each side unless a minus sign takes the left
 * one, and trimming drops spaces only.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "pages/TextForms.h"

namespace quillory::pages {
namespace {

TEST(TextForms, NumbersInCaptionsAndPageCells) {
    EXPECT_EQ(captionText(std::int64_t{142}), "142");
    EXPECT_EQ(captionText(std::int64_t{-1}), "-1");
    EXPECT_EQ(captionText(1944.0 + 1.0), "1945");
    EXPECT_EQ(captionText(0.0 - 1.0), "-1");
    EXPECT_EQ(captionText(0.5), "0.5");
    EXPECT_EQ(pageCell(142), " 142 ");
    EXPECT_EQ(pageCell(0), " 0 ");
    EXPECT_EQ(pageCell(-3), "-3 ");
}

TEST(TextForms, PageCellsOfTheWidestNumbersKeepEveryDigit) {
    EXPECT_EQ(pageCell(std::numeric_limits<std::int64_t>::max()), " 9223372036854775807 ");
    EXPECT_EQ(pageCell(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808 ");
}

TEST(TextForms, TrimmingRemovesBlanksOnly) {
    EXPECT_EQ(trimBlanks("  rest  "), "rest");
    EXPECT_EQ(trimBlanks(" two words "), "two words");
    // A tab is not a blank here, so tabs at either end stay.
    EXPECT_EQ(trimBlanks("\trest\t"), "\trest\t");
    EXPECT_EQ(trimBlanks("    "), "");
    EXPECT_EQ(trimBlanks(""), "");
}

}  // namespace
}  // namespace quillory::pages
