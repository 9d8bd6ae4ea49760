#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tableview/PrintRangeRules.h"

namespace quillory {
namespace {

TEST(PrintRangeRules, EntriesThatAreNumbers) {
    const std::pair<std::string, double> cases[] = {
        {"1", 1.0},
        {"1945", 1945.0},
        {" 7 ", 7.0},
        {"+7", 7.0},
        {"-1", -1.0},
        {"1.5", 1.5},
        {"007", 7.0},
        {"40000", 40000.0},
        {"0", 0.0},
        {"1945.5", 1945.5},
        {"-0", -0.0},
        {"0." + std::string(400, '0') + "1", 0.0},
        {std::string(100'000, '0') + "80", 80.0},
    };
    for (const auto& [text, expected] : cases) {
        const auto number = entryNumber(text);
        ASSERT_TRUE(number.has_value()) << text.substr(0, 20);
        EXPECT_EQ(*number, expected) << text.substr(0, 20);
    }
}

TEST(PrintRangeRules, EntriesThatAreNot) {
    const std::string cases[] = {
        "",
        "   ",
        "abc",
        "1e3",
        "0x10",
        "inf",
        "nan",
        "1,945",
        "?",
        "+",
        "-",
        "+-1",
        "1.",
        ".5",
        "1.2.3",
        "1 2",
        "\t1",
        "1\n",
        "٣",
        "\xEF\xBC\x91",
        std::string(100'000, '1'),
        std::string(100'000, '9') + ".5",
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(entryNumber(text).has_value()) << text.substr(0, 20);
    }
}

TEST(PrintRangeRules, RangesRoundHalfToEvenAndStayInside) {
    struct Case {
        double from;
        double to;
        int highest;
        std::optional<KanjiRange> expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {1, 1, 1945, KanjiRange{0, 0}},       {5, 3, 1945, KanjiRange{4, 2}},
        {1.5, 2.5, 1945, KanjiRange{0, 2}},   {80.5, 80.5, 1945, KanjiRange{80, 80}},
        {1945, 1, 1945, KanjiRange{1944, 0}}, {80, 1.5, 80, KanjiRange{79, 0}},
        {0, 5, 1945, std::nullopt},           {1, 1946, 1945, std::nullopt},
        {1945.5, 1, 1945, std::nullopt},      {80.5, 1, 80, std::nullopt},
        {0.999, 1, 1945, std::nullopt},       {nan, 1, 1945, std::nullopt},
        {1, nan, 1945, std::nullopt},         {-infinity, infinity, 1945, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kanjiRange(c.from, c.to, c.highest), c.expected) << c.from << " " << c.to;
    }
}

}  // namespace
}  // namespace quillory
