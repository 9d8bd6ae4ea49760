// The start-up share: kanji numbers, readings and meanings of bands 0 to 2, compounds of chunk 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ContentFixture.h"

namespace quillory::dictionary::testing {
namespace {

constexpr int kLastRow = 439;  // bands 0 to 2 hold KanjiIndex 0 to 439
constexpr int kLastCompoundRow = 319;

using StartupContentTest = ShareContentTest<"Startup">;

TEST_F(StartupContentTest, BuildsItsTwentyTwoArraysInOrderAndNothingElse) {
    Store store;
    buildShare("Startup", store);
    std::vector<ArrayId> expected;
    for (Table table : {Table::NelsonTable, Table::StrokeTable, Table::OnReadingTable,
                        Table::KunReadingTable, Table::MeaningTable, Table::KanjiNumberTable}) {
        for (int band = 0; band <= 2; ++band) {
            expected.push_back({table, band});
        }
    }
    for (Table table : kCompoundTables) {
        expected.push_back({table, 0});
    }
    EXPECT_EQ(store.buildRecord(), expected);
    EXPECT_EQ(store.numberArray(Table::StrokeTable, 1)->size(), 160U);
    EXPECT_EQ(store.numberArray(Table::StrokeTable, 1)->back(), 11);  // 黒, KanjiIndex 239
    EXPECT_EQ(store.textArray(Table::MeaningTable, 2)->size(), 200U);
    EXPECT_EQ(store.textArray(Table::CompoundMeaningTable, 0)->size(), 320U);
    // The main window's share builds GlyphTable bands 0 to 2.
    EXPECT_FALSE(store.isBuilt(Table::GlyphTable, 0));
}

TEST_F(StartupContentTest, NelsonNumbersKeepTheirBoundsAndOrder) {
    const Store& store = contentStore();
    struct Bounds {
        int band, least, leastRow, greatest, greatestRow;
    };
    for (const Bounds& b :
         {Bounds{0, 1, 46, 6607, 32}, Bounds{1, 7, 80, 7052, 239}, Bounds{2, 2, 240, 7082, 439}}) {
        const NumberArray& nelson = *store.numberArray(Table::NelsonTable, b.band);
        EXPECT_EQ(*std::min_element(nelson.begin(), nelson.end()), b.least) << "band " << b.band;
        EXPECT_EQ(*std::max_element(nelson.begin(), nelson.end()), b.greatest) << "band " << b.band;
        EXPECT_EQ(store.kanjiNumber(Table::NelsonTable, b.leastRow), b.least);
        EXPECT_EQ(store.kanjiNumber(Table::NelsonTable, b.greatestRow), b.greatest);
        if (b.band > 0) {
            EXPECT_TRUE(std::is_sorted(nelson.begin(), nelson.end(), std::less_equal<>()))
                << "band " << b.band << " rises strictly";
        }
    }
    const NumberArray& band0 = *store.numberArray(Table::NelsonTable, 0);
    EXPECT_EQ(std::vector<std::int16_t>(band0.begin(), band0.begin() + 5),
              (std::vector<std::int16_t>{142, 99, 28, 10, 9}));
    // 439 different numbers: only 9 stands twice, at 下 and 火.
    std::multiset<int> numbers;
    for (int k = 0; k <= kLastRow; ++k) {
        numbers.insert(*store.kanjiNumber(Table::NelsonTable, k));
    }
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 439U);
    EXPECT_EQ(numbers.count(9), 2U);
    std::vector<int> nine;
    for (int k = 0; k <= kLastRow; ++k) {
        if (store.kanjiNumber(Table::NelsonTable, k) == 9) {
            nine.push_back(k);
        }
    }
    EXPECT_EQ(nine, (std::vector<int>{4, 58}));
}

TEST_F(StartupContentTest, StrokeCountsKeepTheirBounds) {
    const Store& store = contentStore();
    struct Bounds {
        int band, least, greatest;
    };
    for (const Bounds& b : {Bounds{0, 1, 12}, Bounds{1, 2, 18}, Bounds{2, 2, 18}}) {
        const NumberArray& strokes = *store.numberArray(Table::StrokeTable, b.band);
        EXPECT_EQ(*std::min_element(strokes.begin(), strokes.end()), b.least) << "band " << b.band;
        EXPECT_EQ(*std::max_element(strokes.begin(), strokes.end()), b.greatest)
            << "band " << b.band;
    }
    for (int row : {157, 228, 435}) {
        EXPECT_EQ(store.kanjiNumber(Table::StrokeTable, row), 18) << row;
    }
}

TEST_F(StartupContentTest, NoReadingRows) {
    // The kanji without an On reading, and those without a Kun reading.
    EXPECT_EQ(wordSearch(Table::OnReadingTable, "--", 0, kLastRow), std::vector<int>{360});
    const std::vector<int> noKun{
        8,   11,  18,  20,  40,  43,  45,  68,  80,  83,  157, 168, 191, 195, 200, 216, 254, 255,
        257, 259, 263, 264, 266, 269, 276, 282, 287, 291, 292, 296, 297, 300, 301, 304, 310, 311,
        312, 322, 325, 332, 345, 352, 356, 359, 362, 366, 371, 372, 375, 376, 377, 378, 379, 381,
        385, 395, 396, 404, 405, 412, 414, 422, 427, 428, 430, 431, 432, 435, 437, 438};
    EXPECT_EQ(wordSearch(Table::KunReadingTable, "--", 0, kLastRow), noKun);
    for (int row = 0; row <= kLastRow; ++row) {
        EXPECT_NE(*textAt(Table::MeaningTable, row), " -- ") << row;
        EXPECT_FALSE(*textAt(Table::OnReadingTable, row) == " -- " &&
                     *textAt(Table::KunReadingTable, row) == " -- ")
            << row;
    }
}

TEST_F(StartupContentTest, OnReadingsWriteLongVowelsAsTheRowsDemand) {
    auto longVowel = [](std::string_view v) {
        return v.find("ou") != v.npos || v.find("uu") != v.npos || v.find("oo") != v.npos;
    };
    std::vector<int> rows;
    for (int row = 0; row <= kLastRow; ++row) {
        if (longVowel(*textAt(Table::OnReadingTable, row))) {
            rows.push_back(row);
        }
    }
    EXPECT_EQ(rows,
              (std::vector<int>{361, 363, 365, 367, 376, 377, 378, 379, 382, 384, 385, 386, 389,
                                391, 393, 399, 403, 406, 407, 414, 416, 421, 426, 432, 433}));
    EXPECT_EQ(
        rowsWhere(Table::OnReadingTable, 361, kLastRow,
                  [](std::string_view v) { return v.find("oo") != v.npos; }),
        (std::vector<int>{376, 378, 379, 382, 384, 389, 399, 403, 406, 407, 414, 416, 426, 432}));
    EXPECT_EQ(*textAt(Table::OnReadingTable, 361), " byou ");
    EXPECT_EQ(*textAt(Table::OnReadingTable, 363), " tou , to ");
    EXPECT_EQ(*textAt(Table::OnReadingTable, 365), " bei , myou ");
    EXPECT_EQ(*textAt(Table::OnReadingTable, 367), " sou , shou ");
}

TEST_F(StartupContentTest, MarksStandOnlyInTheirRows) {
    struct Case {
        Table table;
        char mark;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {Table::KunReadingTable, '~', {69, 140, 258, 303, 353, 407, 410}},
        {Table::MeaningTable, '\'', {219, 388}},
        {Table::MeaningTable, '.', {219, 296, 304}},
        {Table::MeaningTable, '/', {266}},
        {Table::MeaningTable, '(', {271, 296, 304, 330, 376, 377, 396}},
        {Table::MeaningTable, '-', {}},
        {Table::CompoundMeaningTable, '/', {44, 186, 291}},
        {Table::CompoundMeaningTable, '&', {266}},
        {Table::CompoundMeaningTable, '(', {}},
        {Table::CompoundRomajiTable, '-', {252, 308, 316}},
    };
    for (const Case& c : cases) {
        const int last = isCompoundTable(c.table) ? kLastCompoundRow : kLastRow;
        std::vector<int> rows;
        for (int row = 0; row <= last; ++row) {
            if (textAt(c.table, row)->find(c.mark) != std::string_view::npos) {
                rows.push_back(row);
            }
        }
        EXPECT_EQ(rows, c.rows) << tableName(c.table) << " '" << c.mark << "'";
    }
    // "-" in a Kun reading: the no-reading mark aside, only rows 165 and 349.
    std::vector<int> hyphens;
    for (int row = 0; row <= kLastRow; ++row) {
        const auto kun = *textAt(Table::KunReadingTable, row);
        if (kun != " -- " && kun.find('-') != std::string_view::npos) {
            hyphens.push_back(row);
        }
    }
    EXPECT_EQ(hyphens, (std::vector<int>{165, 349}));
}

TEST_F(StartupContentTest, CapitalsAndDigitsStandOnlyInTheirRows) {
    auto any = [](std::string_view v, char first, char last) {
        return std::any_of(v.begin(), v.end(), [&](char c) { return c >= first && c <= last; });
    };
    std::vector<int> capitals, digits, romajiCapitals, compoundDigits;
    for (int row = 0; row <= kLastRow; ++row) {
        const auto meaning = *textAt(Table::MeaningTable, row);
        if (any(meaning, 'A', 'Z'))
            capitals.push_back(row);
        if (any(meaning, '0', '9'))
            digits.push_back(row);
    }
    for (int row = 0; row <= kLastCompoundRow; ++row) {
        if (any(*textAt(Table::CompoundRomajiTable, row), 'A', 'Z'))
            romajiCapitals.push_back(row);
        if (any(*textAt(Table::CompoundMeaningTable, row), '0', '9'))
            compoundDigits.push_back(row);
    }
    EXPECT_EQ(capitals, (std::vector<int>{240, 245, 271, 296, 353}));
    EXPECT_EQ(digits, (std::vector<int>{100, 219, 240}));
    EXPECT_EQ(romajiCapitals, (std::vector<int>{46, 182}));
    EXPECT_EQ(compoundDigits, (std::vector<int>{198, 219}));
}

TEST_F(StartupContentTest, CompoundRomajiFollowsTheChunkRules) {
    auto has = [](std::string_view needle) {
        return [needle](int row) {
            return textAt(Table::CompoundRomajiTable, row)->find(needle) != std::string_view::npos;
        };
    };
    std::vector<int> mBeforeLabial, nBeforeLabial, doubledVowel, twoReadings, twoWords;
    for (int row = 0; row <= kLastCompoundRow; ++row) {
        const std::string romaji(*textAt(Table::CompoundRomajiTable, row));
        if (has("mb")(row) || has("mm")(row) || has("mp")(row))
            mBeforeLabial.push_back(row);
        if (has("nb")(row) || has("nm")(row) || has("np")(row))
            nBeforeLabial.push_back(row);
        if (has("aa")(row) || has("ee")(row) || has("oo")(row))
            doubledVowel.push_back(row);
        if (has(" , ")(row))
            twoReadings.push_back(row);
        const std::string inner = romaji.substr(1, romaji.size() - 2);
        bool wordSplit = false;
        for (std::size_t at = inner.find(' '); at != std::string::npos;
             at = inner.find(' ', at + 1)) {
            wordSplit = wordSplit || (inner[at - 1] != ',' && inner[at + 1] != ',');
        }
        if (wordSplit)
            twoWords.push_back(row);
    }
    EXPECT_EQ(mBeforeLabial, (std::vector<int>{34, 45, 55, 65, 164, 182, 183, 207}));
    EXPECT_TRUE(nBeforeLabial.empty());
    EXPECT_TRUE(doubledVowel.empty());
    EXPECT_EQ(twoReadings, (std::vector<int>{22, 32, 55, 149, 179, 198, 302, 313}));
    EXPECT_EQ(twoWords, (std::vector<int>{21, 22, 27, 58, 59, 143, 154}));
}

TEST_F(StartupContentTest, OnlyTheNamedCompoundValuesRepeat) {
    for (Table table : {Table::CompoundRomajiTable, Table::CompoundMeaningTable}) {
        std::map<std::string_view, std::vector<int>> rowsOf;
        for (int row = 0; row <= kLastCompoundRow; ++row) {
            rowsOf[*textAt(table, row)].push_back(row);
        }
        std::map<std::string_view, std::vector<int>> repeated;
        for (const auto& [value, rows] : rowsOf) {
            if (rows.size() > 1)
                repeated[value] = rows;
        }
        const std::map<std::string_view, std::vector<int>> expected =
            table == Table::CompoundRomajiTable
                ? std::map<std::string_view, std::vector<int>>{{" aozora ", {134, 248}},
                                                               {" kodomo ", {39, 144}},
                                                               {" sanzen ", {203, 229}},
                                                               {" tenjou ", {140, 142}}}
                : std::map<std::string_view, std::vector<int>>{{" blue sky ", {134, 248}},
                                                               {" three thousand ", {203, 229}}};
        EXPECT_EQ(repeated, expected) << tableName(table);
    }
}

TEST_F(StartupContentTest, CompoundSlotsListTheirCompoundsInOrder) {
    struct Case {
        int kanjiIndex;
        std::vector<std::string> compounds;
    };
    const Case cases[] = {
        {0, {"休日", "休止", "休怠", "休養"}},
        {3, {"じょうげすいどう", "上辺", "上下線", "上達"}},
        {21, {"正直", "正月", "正午", "正方形"}},
        {35, {"天井", "天才", "天井", "天気予報"}},
        {73, {"名前", "有名", "名人", "名分"}},
        {79, {"大雨", "雨戸", "雨期", "雨雲"}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.compounds.size(); ++i) {
            EXPECT_EQ(*textAt(Table::CompoundGlyphTable, 4 * c.kanjiIndex + static_cast<int>(i)),
                      references(c.compounds[i]))
                << "KanjiIndex " << c.kanjiIndex << " compound " << i;
        }
    }
    EXPECT_EQ(*textAt(Table::CompoundKanaTable, 12), *textAt(Table::CompoundGlyphTable, 12));
    EXPECT_EQ(*textAt(Table::CompoundKanaTable, 85), references("しょうがつ"));
    EXPECT_EQ(*textAt(Table::CompoundKanaTable, 292), references("なまえ"));
    EXPECT_EQ(*textAt(Table::CompoundKanaTable, 39), *textAt(Table::CompoundKanaTable, 144));
    for (int row = 0; row <= kLastCompoundRow; ++row) {
        EXPECT_FALSE(textAt(Table::CompoundGlyphTable, row)->empty()) << "chunk 0 has no blank row";
    }
}

TEST_F(StartupContentTest, LongestValuesAndTheirRows) {
    const Longest cases[] = {
        {Table::OnReadingTable, 0, 79, 21, {63}},
        {Table::OnReadingTable, 80, 239, 22, {97}},
        {Table::OnReadingTable, 240, 439, 15, {288, 355, 362, 383}},
        {Table::KunReadingTable, 0, 79, 40, {4}},
        {Table::KunReadingTable, 80, 239, 40, {132}},
        {Table::KunReadingTable, 240, 439, 28, {347}},
        {Table::MeaningTable, 0, 79, 50, {68}},
        {Table::MeaningTable, 80, 239, 59, {203, 219}},
        {Table::MeaningTable, 240, 439, 66, {240}},
        {Table::CompoundKanaTable, 0, 319, 88, {179}},
        {Table::CompoundRomajiTable, 0, 319, 24, {55, 179}},
        {Table::CompoundMeaningTable, 0, 319, 85, {198}},
    };
    expectLongest(cases);
}

TEST_F(StartupContentTest, WordSearchesFindExactlyTheirKanji) {
    const Search searches[] = {
        {Table::OnReadingTable, "zen", {57, 98}},
        {Table::OnReadingTable, "zu", {110, 147, 407}},
        {Table::OnReadingTable, "ke", {20, 125}},
        {Table::KunReadingTable, "ikiru", {}},
        {Table::KunReadingTable, "kome", {}},
        {Table::MeaningTable, "money", {}},
        {Table::MeaningTable, "sufficient", {}},
        {Table::MeaningTable, "gold", {27}},
        {Table::MeaningTable, "foot", {29}},
        {Table::MeaningTable, "farm", {}},
        {Table::MeaningTable, "field", {26, 103, 220, 360}},
        {Table::MeaningTable, "study", {371, 391}},
        {Table::MeaningTable, "(study)", {377}},
        {Table::MeaningTable, "generation", {249}},
        {Table::MeaningTable, "place", {116, 313}},
        {Table::KunReadingTable, "~ka", {69}},
        {Table::KunReadingTable, "~gata", {140}},
        {Table::KunReadingTable, "~suke", {258}},
        {Table::KunReadingTable, "~ji", {410}},
    };
    expectWordSearches(searches, 0, kLastRow);
    const Search misses[] = {
        {Table::OnReadingTable, "zen", {250}},   {Table::OnReadingTable, "zu", {227}},
        {Table::OnReadingTable, "ke", {262}},    {Table::MeaningTable, "period", {396}},
        {Table::MeaningTable, "term", {396}},    {Table::KunReadingTable, "ka", {69}},
        {Table::KunReadingTable, "gata", {140}}, {Table::KunReadingTable, "suke", {258}},
        {Table::KunReadingTable, "ji", {410}},
    };
    for (const Search& s : misses) {
        const auto found = wordSearch(s.table, s.term, 0, kLastRow);
        EXPECT_EQ(std::count(found.begin(), found.end(), s.rows.front()), 0)
            << tableName(s.table) << " \"" << s.term << "\" must not find " << s.rows.front();
    }
    EXPECT_EQ(wordSearch(Table::KunReadingTable, "shiki", 303, 303), std::vector<int>{303});
    EXPECT_EQ(wordSearch(Table::KunReadingTable, "kan", 353, 353), std::vector<int>{353});
}

TEST_F(StartupContentTest, CompoundSearchesFindExactlyTheirRows) {
    const Search searches[] = {
        {Table::CompoundMeaningTable, "grassy", {124}},
        {Table::CompoundMeaningTable, "plain", {}},
        {Table::CompoundMeaningTable, "grassy plain", {}},
        {Table::CompoundMeaningTable, "early", {289, 291}},
        {Table::CompoundMeaningTable, "spring", {}},
        {Table::CompoundMeaningTable, "thicket", {51}},
        {Table::CompoundMeaningTable, "standing trees", {51}},
        {Table::CompoundMeaningTable, "grove", {92}},
        {Table::CompoundMeaningTable, "grove, standing trees", {51}},
        {Table::CompoundRomajiTable, "nihon", {46}},
        {Table::CompoundRomajiTable, "mombushou", {182}},
        {Table::CompoundRomajiTable, "monbushou", {}},
        {Table::CompoundRomajiTable, "kyuujitsu", {0}},
        {Table::CompoundRomajiTable, "kyujitsu", {}},
        {Table::CompoundRomajiTable, "rokuju", {78}},
        {Table::CompoundRomajiTable, "rokujuu", {}},
        {Table::CompoundRomajiTable, "ko-ishi", {252}},
        {Table::CompoundRomajiTable, "koishi", {}},
        {Table::CompoundRomajiTable, "marugata", {32}},
        {Table::CompoundRomajiTable, "tetsukekin", {179}},
        {Table::CompoundRomajiTable, "usetsu suru", {21}},
        {Table::CompoundRomajiTable, "suru", {21, 58}},
        {Table::CompoundRomajiTable, "aozora", {134, 248}},
        {Table::CompoundMeaningTable, "blue sky", {134, 248}},
        {Table::CompoundRomajiTable, "tenjou", {140, 142}},
        {Table::CompoundRomajiTable, "kodomo", {39, 144}},
        {Table::CompoundRomajiTable, "sanzen", {203, 229}},
        {Table::CompoundMeaningTable, "three thousand", {203, 229}},
    };
    expectWordSearches(searches, 0, kLastCompoundRow);
}

}  // namespace
}  // namespace quillory::dictionary::testing
