// The main window's share: the kanji of bands 0 to 4, all values of bands 3 and 4.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ContentFixture.h"

namespace quillory::dictionary::testing {
namespace {

constexpr int kFirstRow = 440;  // bands 3 and 4 hold KanjiIndex 440 to 824
constexpr int kLastRow = 824;

using MainWindowContentTest = ShareContentTest<"MainWindow">;

TEST_F(MainWindowContentTest, BuildsItsSeventeenArraysInOrderAndNothingElse) {
    Store store;
    buildShare("MainWindow", store);
    std::vector<ArrayId> expected;
    for (int band = 0; band <= 4; ++band) {
        expected.push_back({Table::GlyphTable, band});
    }
    for (Table table : {Table::NelsonTable, Table::StrokeTable, Table::OnReadingTable,
                        Table::KunReadingTable, Table::MeaningTable, Table::KanjiNumberTable}) {
        expected.push_back({table, 3});
        expected.push_back({table, 4});
    }
    EXPECT_EQ(store.buildRecord(), expected);
    EXPECT_EQ(store.textArray(Table::GlyphTable, 0)->size(), 80U);
    EXPECT_EQ(store.textArray(Table::GlyphTable, 4)->size(), 185U);
    EXPECT_EQ(store.numberArray(Table::KanjiNumberTable, 3)->front(), 441);
    EXPECT_EQ(store.numberArray(Table::KanjiNumberTable, 4)->back(), 825);
}

TEST_F(MainWindowContentTest, GlyphsOfBandsZeroToFour) {
    const Store& store = contentStore();
    const std::map<int, std::string_view> firstAndLast{
        {0, "&#20241"},   {79, "&#38632"},  {80, "&#19975"},  {239, "&#40658"}, {240, "&#19969"},
        {439, "&#40763"}, {440, "&#19981"}, {639, "&#39443"}, {640, "&#20037"}, {824, "&#39164"},
    };
    for (const auto& [row, glyph] : firstAndLast) {
        EXPECT_EQ(store.kanjiText(Table::GlyphTable, row), glyph) << row;
    }
    // Every glyph is one reference of seven characters; only 健 (457, 514) stands twice here.
    std::map<std::string_view, std::vector<int>> rowsOf;
    for (int row = 0; row <= kLastRow; ++row) {
        const std::string_view glyph = *store.kanjiText(Table::GlyphTable, row);
        EXPECT_EQ(glyph.size(), 7U) << row;
        rowsOf[glyph].push_back(row);
    }
    EXPECT_EQ(rowsOf.begin()->first, "&#19968");
    EXPECT_EQ(rowsOf.rbegin()->first, "&#40763");
    std::vector<std::vector<int>> repeated;
    for (const auto& entry : rowsOf) {
        if (entry.second.size() > 1) {
            repeated.push_back(entry.second);
        }
    }
    EXPECT_EQ(repeated, (std::vector<std::vector<int>>{{457, 514}}));
    // The other kanji that stand twice have their second row in a later band.
    for (auto [first, second] :
         {std::pair{40, 946}, std::pair{342, 1483}, std::pair{388, 1868}, std::pair{427, 1860},
          std::pair{459, 1323}, std::pair{688, 1246}}) {
        if (const auto other = store.kanjiText(Table::GlyphTable, second)) {
            EXPECT_EQ(*store.kanjiText(Table::GlyphTable, first), *other) << first;
            EXPECT_NE(store.kanjiText(Table::MeaningTable, first),
                      store.kanjiText(Table::MeaningTable, second))
                << first;
        }
    }
}

TEST_F(MainWindowContentTest, NelsonNumbersRiseButForOneStep) {
    const Store& store = contentStore();
    std::vector<int> falls;
    for (int row = 81; row <= kLastRow; ++row) {
        if (*store.kanjiNumber(Table::NelsonTable, row) <=
            *store.kanjiNumber(Table::NelsonTable, row - 1)) {
            falls.push_back(row);
        }
    }
    // Band 1 starts a new run at 80; 460 (246) follows 459 (321).
    EXPECT_EQ(falls, (std::vector<int>{240, 440, 460, 640}));
    EXPECT_EQ(store.kanjiNumber(Table::NelsonTable, 440), 13);
    EXPECT_EQ(store.kanjiNumber(Table::NelsonTable, 639), 6758);
    EXPECT_EQ(store.kanjiNumber(Table::NelsonTable, 640), 47);
    EXPECT_EQ(store.kanjiNumber(Table::NelsonTable, 824), 6685);
    EXPECT_EQ(store.kanjiNumber(Table::NelsonTable, 514), 1660);
    std::vector<int> with246;
    for (int row = 0; row < kKanjiCount; ++row) {
        if (store.kanjiNumber(Table::NelsonTable, row) == 246) {
            with246.push_back(row);
        }
    }
    EXPECT_EQ(with246.front(), 460);
}

TEST_F(MainWindowContentTest, StrokeCountsRunFromThreeToTwenty) {
    std::map<int, std::vector<int>> rowsOf;
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        rowsOf[*contentStore().kanjiNumber(Table::StrokeTable, row)].push_back(row);
    }
    EXPECT_EQ(rowsOf.begin()->first, 3);
    EXPECT_EQ(rowsOf.begin()->second, (std::vector<int>{496, 640}));
    EXPECT_EQ(rowsOf.rbegin()->first, 20);
    EXPECT_EQ(rowsOf.rbegin()->second, (std::vector<int>{581, 612, 792}));
}

TEST_F(MainWindowContentTest, NoReadingRows) {
    EXPECT_TRUE(wordSearch(Table::OnReadingTable, "--", kFirstRow, kLastRow).empty());
    const std::vector<int> noKun{
        443, 450, 459, 460, 478, 480, 483, 484, 487, 494, 496, 498, 501, 503, 505, 508, 509, 511,
        513, 515, 516, 520, 525, 530, 532, 533, 537, 539, 545, 547, 548, 551, 554, 560, 565, 567,
        573, 578, 586, 587, 588, 593, 594, 596, 597, 598, 600, 602, 607, 608, 611, 612, 613, 614,
        616, 617, 618, 621, 627, 630, 631, 633, 634, 639, 642, 648, 651, 654, 656, 657, 658, 660,
        661, 665, 666, 670, 671, 672, 680, 681, 688, 691, 692, 694, 695, 696, 697, 698, 702, 703,
        705, 708, 713, 715, 716, 718, 720, 721, 722, 723, 724, 725, 727, 728, 730, 732, 733, 734,
        738, 743, 745, 746, 756, 759, 760, 762, 763, 768, 770, 774, 776, 781, 782, 783, 788, 790,
        791, 792, 794, 797, 798, 800, 801, 802, 803, 811, 812, 814, 818, 819, 820, 822};
    EXPECT_EQ(wordSearch(Table::KunReadingTable, "--", kFirstRow, kLastRow), noKun);
    EXPECT_EQ(textAt(Table::KunReadingTable, 518), " --");
}

TEST_F(MainWindowContentTest, MarksStandOnlyInTheListedRows) {
    // Parentheses, "~", "/", "'", "&" and "." in the meanings; "~", "(" and a single "-" in the
    // Kun readings; nothing but lower-case letters, blanks and commas in the On readings.
    EXPECT_EQ(
        rowsWhere(Table::MeaningTable, kFirstRow, kLastRow, holdingAnyOf("()~/'&.")),
        (std::vector<int>{460, 482, 507, 514, 518, 529, 559, 562, 564, 576, 580, 604, 643, 677,
                          682, 686, 697, 711, 713, 727, 737, 742, 749, 758, 773, 775, 806, 823}));
    EXPECT_EQ(
        rowsWhere(
            Table::KunReadingTable, kFirstRow, kLastRow,
            [](std::string_view v) { return v != " -- " && v.find_first_of("~()-") != v.npos; }),
        (std::vector<int>{440, 469, 485, 514, 518, 529, 564, 569, 622, 625, 669, 757, 773, 808}));
    EXPECT_TRUE(rowsWhere(Table::OnReadingTable, kFirstRow, kLastRow, [](std::string_view v) {
                    return v.find_first_not_of("abcdefghijklmnopqrstuvwxyz ,") != v.npos;
                }).empty());
    // Long o is written "oo" in one On reading of these bands.
    EXPECT_EQ(rowsWhere(Table::OnReadingTable, kFirstRow, kLastRow,
                        [](std::string_view v) { return v.find("oo") != v.npos; }),
              std::vector<int>{595});
}

TEST_F(MainWindowContentTest, LongestValuesAndTheirRows) {
    const Longest cases[] = {
        {Table::OnReadingTable, kFirstRow, kLastRow, 20, {650}},
        {Table::KunReadingTable, kFirstRow, kLastRow, 36, {622}},
        {Table::MeaningTable, kFirstRow, kLastRow, 59, {646}},
    };
    expectLongest(cases);
}

TEST_F(MainWindowContentTest, WordSearchesFindExactlyTheirRows) {
    const Search searches[] = {
        {Table::MeaningTable, "grade", {}},
        {Table::MeaningTable, "approximately", {447, 587}},
        {Table::MeaningTable, "borrowing", {}},
        {Table::MeaningTable, "debt", {454}},
        {Table::MeaningTable, "gather", {682, 711}},
        {Table::MeaningTable, "(v.i)", {758, 773}},
        {Table::MeaningTable, "(v.i & v.t)", {677, 737, 742}},
        {Table::MeaningTable, "~storied building", {514}},
        {Table::KunReadingTable, "(lit.)", {569, 625}},
        {Table::KunReadingTable, "nashi (lit.)", {569}},
        {Table::KunReadingTable, "~zure", {622}},
        {Table::MeaningTable, "", {}},
        {Table::OnReadingTable, "", {}},
        {Table::KunReadingTable, "", {}},
    };
    expectWordSearches(searches, kFirstRow, kLastRow);
}

}  // namespace
}  // namespace quillory::dictionary::testing
