#include "quiz/TestRange.h"

#include <gtest/gtest.h>

#include <string>

namespace quillory::testing {
namespace {

struct Row {
    int position;
    int band;
    int size;
    int start;
    const char* idle;
    const char* question;
};

// The grades up to the separator, the number ranges after it standing one band lower.
const Row kRanges[] = {
    {0, 0, 80, 0, "Testing the 80 Elementary School 1st Grade Kanji.",
     "Testing the 80 Elementary School 1st Grade Kanji."},
    {5, 5, 181, 825, "Testing the 181 Elementary School 6th Grade Kanji.",
     "Testing the 181 Elementary School 6th Grade Kanji."},
    {7, 6, 194, 1006, "Testing essential kanji numbers 1007 to 1200.",
     "Testing Essential Kanji numbers 1007 to 1200."},
    {11, 10, 145, 1800, "Testing essential kanji numbers 1801 to 1945.",
     "Testing Essential Kanji numbers 1801 to 1945."},
};

TEST(TestRangeTest, RangeItemsNameTheirBandAndMessages) {
    for (const Row& row : kRanges) {
        SCOPED_TRACE("list position " + std::to_string(row.position));
        const auto range = quiz::testRange(row.position);
        ASSERT_TRUE(range.has_value());
        EXPECT_EQ(range->band, row.band);
        EXPECT_EQ(range->size, row.size);
        EXPECT_EQ(range->start, row.start);
        EXPECT_EQ(range->idleMessage, row.idle);
        EXPECT_EQ(range->questionMessage, row.question);
    }
}

TEST(TestRangeTest, TheSeparatorAndPositionsOutsideTheListAreNoRange) {
    for (const int position : {6, -1, 12}) {
        EXPECT_FALSE(quiz::testRange(position).has_value()) << position;
    }
}

}  // namespace
}  // namespace quillory::testing
