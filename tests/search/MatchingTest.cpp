#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "search/Matching.h"

namespace quillory::search {
namespace {

TEST(Matching, OneWindows1252FoldForEveryLetter) {
    struct Case {
        unsigned char upper, lower;
    };
    const Case letters[] = {
        {'A', 'a'},           {'Z', 'z'},           {0xC0, 0xE0} /* À */,
        {0xC9, 0xE9} /* É */, {0xDE, 0xFE} /* Þ */, {0x8A, 0x9A} /* Š */,
        {0x8C, 0x9C} /* Œ */, {0x8E, 0x9E} /* Ž */, {0x9F, 0xFF} /* Ÿ */,
    };
    for (const Case& c : letters) {
        EXPECT_EQ(foldCase(c.upper), c.lower) << int{c.upper};
        EXPECT_EQ(foldCase(c.lower), c.lower) << int{c.lower};
    }
    // Neither the multiplication sign nor ß nor any other byte has a small letter to fold to.
    for (int unchanged : {0xD7, 0xDF, 0xF7, 0x40, 0x5B, 0x00, 0x80, 0xFF, int{'7'}, int{' '}}) {
        EXPECT_EQ(foldCase(static_cast<unsigned char>(unchanged)), unchanged);
    }
}

TEST(Matching, WordMatchFindsWholeWordsAndPhrasesOnly) {
    struct Case {
        std::string_view value, term;
        bool match;
    };
    const Case cases[] = {
        {" rest , vacation ", "rest", true},
        {" rest , vacation ", "REST", true},
        {" rest , vacation ", "vacation", true},
        {" rest , vacation ", "rest , vacation", true},
        {" rest , vacation ", "res", false},
        {" rest , vacation ", "rest,vacation", false},
        {" rest , vacation ", ",", true},
        {" gold , money", "money", false},
        {" gold , money", "gold", true},
        {" zen", "zen", false},
        {" war , battle , hostilities  ", "", true},
        {" rest , vacation ", "", false},
        {"", "", false},
        {" ", "", false},
        {" sak\xe9 measure ", "SAK\xc9 MEASURE", true},
        {" rest ", " rest ", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordMatch(c.value, c.term), c.match)
            << "'" << c.value << "' / '" << c.term << "'";
    }
}

TEST(Matching, ValueMatchComparesTheTermAsText) {
    struct Case {
        std::int16_t stored;
        std::string_view term;
        bool match;
    };
    const Case cases[] = {
        {7, "7", true},
        {7, "07", false},
        {7, "7.0", false},
        {7, "+7", false},
        {7, "7 7", false},
        {7, "", false},
        {7, " 7", false},
        {0, "-0", false},
        {1945, "1945", true},
        {22, "2", false},
        {7093, "99999999999999", false},
        {-3, "-3", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueMatch(c.stored, c.term), c.match) << c.stored << " / '" << c.term << "'";
    }
}

TEST(Matching, KanaMatchFindsReadingsInsideTheComposedTerm) {
    constexpr std::string_view kyou = "&#12365;&#12423;&#12358";                      // きょう
    constexpr std::string_view kyoudai = "&#12365;&#12423;&#12358;&#12384;&#12356;";  // きょうだい
    struct Case {
        std::string_view value, term;
        bool match;
    };
    const Case cases[] = {
        {"&#12365;&#12423;&#12358;&#12384;&#12356", kyoudai, true},  // the whole term
        {kyou, kyoudai, true},                                       // at its start
        {"&#12384;&#12356", kyoudai, true},                          // at its end
        {"&#12384;&#12356;", kyoudai, true},                         // with a trailing ";"
        {"&#12356;&#12365", kyoudai, false},                         // not an unbroken run
        {"", kyoudai, false},                                        // a blank row
        {kyou, "", false},                                           // an empty term
        {" &#12365", "&#12365;", false},                             // a leading blank
        {"&#12365;, ", "&#12365;", true},                            // into the ", " behind it
        {"&#12365;&#12358;, ", "&#12365;&#12358;", true},            // a longer one into it
        {"8, ", kyou, true},                                         // shorter than a reference
        {"&#12365;&#12423;&#12358;, x", kyou, false},                // longer than the text
        {"&#12365;&#12358", kyou, false},                            // a right start only
        {"&#12365;&#12358", "&#12365;&#12365;&#12358;", true},       // at its start's second place
        {"Ab&#12365", "aB&#12365;", true},                           // letters in either case
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KanaMatch(c.value, c.term), c.match) << c.value << " in " << c.term;
    }
}

}  // namespace
}  // namespace quillory::search
