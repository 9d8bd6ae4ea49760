// The splash window's share: all seven kanji tables of bands 5 and 6, compounds of chunk 9.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "ContentFixture.h"

namespace quillory::dictionary::testing {
namespace {

constexpr int kFirstRow = 825;  // bands 5 and 6 hold KanjiIndex 825 to 1199
constexpr int kLastRow = 1199;
constexpr int kFirstCompoundRow = 2780;  // chunk 9
constexpr int kLastCompoundRow = 3079;

using SplashContentTest = ShareContentTest<"Splash">;

TEST_F(SplashContentTest, BuildsItsEighteenArraysInOrderAndNothingElse) {
    Store store;
    buildShare("Splash", store);
    std::vector<ArrayId> expected;
    for (Table table :
         {Table::GlyphTable, Table::NelsonTable, Table::StrokeTable, Table::OnReadingTable,
          Table::KunReadingTable, Table::MeaningTable, Table::KanjiNumberTable}) {
        expected.push_back({table, 5});
        expected.push_back({table, 6});
    }
    for (Table table : kCompoundTables) {
        expected.push_back({table, 9});
    }
    EXPECT_EQ(store.buildRecord(), expected);
    EXPECT_EQ(store.textArray(Table::GlyphTable, 5)->size(), 181U);
    EXPECT_EQ(store.textArray(Table::GlyphTable, 6)->size(), 194U);
    EXPECT_EQ(store.textArray(Table::CompoundKanaTable, 9)->size(), 300U);
}

TEST_F(SplashContentTest, GlyphsAreTheRowListAndDifferWithinTheBands) {
    const Store& store = contentStore();
    EXPECT_EQ(store.kanjiText(Table::GlyphTable, 825), "&#20006");   // 並
    EXPECT_EQ(store.kanjiText(Table::GlyphTable, 1005), "&#39592");  // 骨
    EXPECT_EQ(store.kanjiText(Table::GlyphTable, 1006), "&#19976");  // 丈
    EXPECT_EQ(store.kanjiText(Table::GlyphTable, 1011), "&#34935");  // 衷
    EXPECT_EQ(store.kanjiText(Table::GlyphTable, 1199), "&#23110");  // 婆
    std::set<std::string_view> glyphs;
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        EXPECT_TRUE(glyphs.insert(*store.kanjiText(Table::GlyphTable, row)).second) << row;
    }
    EXPECT_EQ(*glyphs.begin(), "&#19976");
    EXPECT_EQ(*glyphs.rbegin(), "&#39592");
}

TEST_F(SplashContentTest, NelsonNumbersRiseStrictlyWithinEachBand) {
    const Store& store = contentStore();
    struct Bounds {
        int band, first, last;
    };
    for (const Bounds& b : {Bounds{5, 24, 6784}, Bounds{6, 5, 1240}}) {
        const NumberArray& nelson = *store.numberArray(Table::NelsonTable, b.band);
        EXPECT_EQ(nelson.front(), b.first);
        EXPECT_EQ(nelson.back(), b.last);
        EXPECT_TRUE(std::is_sorted(nelson.begin(), nelson.end(), std::less_equal<>()))
            << "band " << b.band;
    }
    EXPECT_EQ(store.kanjiNumber(Table::NelsonTable, 1011), 31);  // 衷, between 丘 and 丹
    EXPECT_EQ(store.kanjiNumber(Table::NelsonTable, 1045), 246);
}

TEST_F(SplashContentTest, StrokeCountBoundsStandAtTheirRows) {
    struct Case {
        int first, last, strokes;
        std::vector<int> rows;
    };
    const Case cases[] = {{825, 1005, 3, {828, 868, 878, 881}},
                          {825, 1005, 19, {962, 988}},
                          {1006, 1199, 1, {1014}},
                          {1006, 1199, 17, {1066, 1144}}};
    for (const Case& c : cases) {
        std::vector<int> rows;
        for (int row = c.first; row <= c.last; ++row) {
            if (contentStore().kanjiNumber(Table::StrokeTable, row) == c.strokes) {
                rows.push_back(row);
            }
        }
        EXPECT_EQ(rows, c.rows) << c.strokes << " strokes";
    }
    const NumberArray& band5 = *contentStore().numberArray(Table::StrokeTable, 5);
    const NumberArray& band6 = *contentStore().numberArray(Table::StrokeTable, 6);
    EXPECT_EQ(*std::min_element(band5.begin(), band5.end()), 3);
    EXPECT_EQ(*std::max_element(band5.begin(), band5.end()), 19);
    EXPECT_EQ(*std::min_element(band6.begin(), band6.end()), 1);
    EXPECT_EQ(*std::max_element(band6.begin(), band6.end()), 17);
}

TEST_F(SplashContentTest, NoReadingRows) {
    EXPECT_EQ(wordSearch(Table::OnReadingTable, "--", kFirstRow, kLastRow), std::vector<int>{1100});
    // The kanji without a Kun reading.
    const std::vector<int> noKun{
        828,  829,  831,  835,  836,  839,  841,  845,  847,  851,  853,  855,  860,  861,  862,
        863,  865,  866,  867,  868,  869,  870,  873,  874,  876,  877,  878,  880,  883,  884,
        886,  889,  890,  892,  893,  894,  899,  903,  907,  910,  911,  912,  913,  915,  918,
        927,  931,  933,  934,  936,  938,  939,  942,  944,  945,  946,  949,  953,  954,  955,
        956,  960,  962,  970,  975,  976,  980,  982,  985,  986,  987,  988,  989,  990,  991,
        992,  993,  995,  997,  998,  1001, 1003, 1021, 1029, 1032, 1039, 1041, 1045, 1047, 1049,
        1057, 1060, 1062, 1063, 1064, 1065, 1071, 1077, 1086, 1087, 1088, 1093, 1095, 1099, 1101,
        1105, 1111, 1112, 1115, 1116, 1119, 1132, 1134, 1135, 1146, 1148, 1150, 1160, 1161, 1163,
        1165, 1168, 1169, 1171, 1173, 1174, 1189, 1193, 1196, 1198};
    EXPECT_EQ(wordSearch(Table::KunReadingTable, "--", kFirstRow, kLastRow), noKun);
}

TEST_F(SplashContentTest, MarksStandOnlyInTheirRows) {
    const MarkRows cases[] = {
        {Table::MeaningTable, " / ", {871, 907, 954, 993, 1000, 1013, 1080, 1118, 1169, 1186}},
        {Table::MeaningTable,
         "(",
         {868, 871, 874, 879, 927, 943, 953, 999, 1099, 1100, 1112, 1148, 1151}},
        {Table::MeaningTable, "&", {836}},
        {Table::MeaningTable, "- ", {954, 1073}},
        {Table::MeaningTable, "~", {}},
        {Table::KunReadingTable, "(", {1018}},
        {Table::KunReadingTable, "- ", {1194}},
        {Table::KunReadingTable, "~", {}},
        {Table::OnReadingTable, "~", {}},
    };
    expectMarkRows(cases, kFirstRow, kLastRow);
    EXPECT_EQ(
        rowsWhere(Table::OnReadingTable, kFirstRow, kLastRow,
                  [](std::string_view v) { return std::count(v.begin(), v.end(), ',') == 2; }),
        std::vector<int>{948});
}

TEST_F(SplashContentTest, BlankRowsAreExactlyTheEmptySlotRows) {
    const std::vector<int> blank{2803, 3008, 3009, 3010, 3075, 3076};
    for (Table table : kCompoundTables) {
        EXPECT_EQ(emptyRows(table, kFirstCompoundRow, kLastCompoundRow), blank) << tableName(table);
    }
}

TEST_F(SplashContentTest, CompoundSlotsListTheirCompoundsInOrder) {
    const SlotCompounds slots[] = {
        {900, {"操作", "操業", "操縦"}}, {907, {"枚挙する", "枚数", ""}},
        {929, {"擬似", "疑問", "疑惑"}}, {976, {"", "", ""}},
        {998, {"陛下", "", ""}},         {999, {"除外", "除草", "除籍する"}},
    };
    expectSlotCompounds(slots);
    // Compounds that stand in chunk 0 too keep their glyph, kana and romaji there.
    for (auto [here, there] : {std::pair{2918, 161}, std::pair{2919, 160}, std::pair{2888, 254}}) {
        for (Table table :
             {Table::CompoundGlyphTable, Table::CompoundKanaTable, Table::CompoundRomajiTable}) {
            const auto other = textAt(table, there);
            if (other) {
                EXPECT_EQ(*textAt(table, here), *other) << tableName(table) << " row " << here;
            }
        }
    }
    if (const auto meaning160 = textAt(Table::CompoundMeaningTable, 160)) {
        EXPECT_EQ(*textAt(Table::CompoundMeaningTable, 2919), *meaning160);
        EXPECT_EQ(*textAt(Table::CompoundMeaningTable, 2918),
                  *textAt(Table::CompoundMeaningTable, 161));
        EXPECT_EQ(*textAt(Table::CompoundMeaningTable, 254), " magnet ");
    }
}

TEST_F(SplashContentTest, CompoundRomajiFollowsTheChunkRules) {
    auto pattern = [](std::initializer_list<std::string_view> needles) {
        return [needles](std::string_view v) {
            return std::any_of(needles.begin(), needles.end(),
                               [&](std::string_view n) { return v.find(n) != v.npos; });
        };
    };
    const Table romaji = Table::CompoundRomajiTable;
    const int first = kFirstCompoundRow;
    const int last = kLastCompoundRow;
    EXPECT_EQ(rowsWhere(romaji, first, last, pattern({"nb", "np"})),
              (std::vector<int>{2793, 2825, 2843, 2882, 2883, 2927, 3038}));
    EXPECT_TRUE(
        rowsWhere(romaji, first, last, pattern({"mb", "mp", "aa", "ee", "oo", ","})).empty());
    EXPECT_EQ(rowsWhere(romaji, first, last, pattern({"~"})), std::vector<int>{2867});
    EXPECT_EQ(rowsWhere(romaji, first, last,
                        [](std::string_view v) {
                            return std::any_of(v.begin(), v.end(),
                                               [](char c) { return c >= 'A' && c <= 'Z'; });
                        }),
              (std::vector<int>{2843, 2992, 3071, 3074}));
    EXPECT_EQ(rowsWhere(romaji, first, last,
                        [](std::string_view v) {
                            return !v.empty() && v.substr(1, v.size() - 2).find(' ') != v.npos;
                        }),
              (std::vector<int>{2801, 2806, 2829, 2833, 2835, 2836, 2876, 2904, 2905, 2923, 2928,
                                2932, 2933, 2964, 2985, 2994, 3037, 3047, 3063, 3068, 3079}));
}

TEST_F(SplashContentTest, CompoundMeaningMarksStandOnlyInTheirRows) {
    const Table meaning = Table::CompoundMeaningTable;
    const int first = kFirstCompoundRow;
    const int last = kLastCompoundRow;
    EXPECT_EQ(rowsWhere(meaning, first, last, holding("'")),
              (std::vector<int>{2821, 2892, 2925, 2985, 2986, 3056, 3057}));
    EXPECT_EQ(rowsWhere(meaning, first, last, holding(" / ")),
              (std::vector<int>{2784, 2841, 2922, 3074}));
    EXPECT_EQ(rowsWhere(meaning, first, last,
                        [](std::string_view v) {
                            return std::any_of(v.begin(), v.end(),
                                               [](char c) { return c >= 'A' && c <= 'Z'; });
                        }),
              (std::vector<int>{2783, 2841, 2843, 2875, 2992, 3014, 3071, 3074}));
    EXPECT_TRUE(rowsWhere(meaning, first, last, [](std::string_view v) {
                    return v.find_first_of("0123456789-.&()") != v.npos;
                }).empty());
}

TEST_F(SplashContentTest, OnlyTheNamedValuesRepeatWithinTheChunk) {
    for (Table table :
         {Table::CompoundKanaTable, Table::CompoundRomajiTable, Table::CompoundMeaningTable}) {
        std::map<std::string_view, std::vector<int>> rowsOf;
        for (int row = kFirstCompoundRow; row <= kLastCompoundRow; ++row) {
            if (!textAt(table, row)->empty()) {
                rowsOf[*textAt(table, row)].push_back(row);
            }
        }
        std::vector<std::vector<int>> repeated;
        for (const auto& entry : rowsOf) {
            if (entry.second.size() > 1) {
                repeated.push_back(entry.second);
            }
        }
        std::sort(repeated.begin(), repeated.end());
        const std::vector<std::vector<int>> expected =
            table == Table::CompoundMeaningTable
                ? std::vector<std::vector<int>>{}
                : std::vector<std::vector<int>>{{2842, 2946}, {3041, 3042}};
        EXPECT_EQ(repeated, expected) << tableName(table);
    }
}

TEST_F(SplashContentTest, LongestValuesAndTheirRows) {
    const Longest cases[] = {
        {Table::OnReadingTable, 825, 1005, 16, {948}},
        {Table::OnReadingTable, 1006, 1199, 15, {1158}},
        {Table::KunReadingTable, 825, 1005, 26, {825}},
        {Table::KunReadingTable, 1006, 1199, 37, {1187}},
        {Table::MeaningTable, 825, 1005, 61, {953}},
        {Table::MeaningTable, 1006, 1199, 64, {1191}},
        {Table::CompoundKanaTable, 2780, 3079, 63, {2916, 2983, 3037}},
        {Table::CompoundRomajiTable, 2780, 3079, 15, {2835}},
        {Table::CompoundMeaningTable, 2780, 3079, 95, {2782}},
    };
    expectLongest(cases);
}

TEST_F(SplashContentTest, WordSearchesFindExactlyTheirRows) {
    const Search kanjiSearches[] = {
        {Table::MeaningTable, "difficulty", {1002}}, {Table::MeaningTable, "(police", {953}},
        {Table::MeaningTable, "next-", {954}},       {Table::MeaningTable, "semi-", {1073}},
        {Table::OnReadingTable, "kei", {946}},
    };
    for (const Search& s : kanjiSearches) {
        const auto found = wordSearch(s.table, s.term, kFirstRow, kLastRow);
        EXPECT_NE(std::find(found.begin(), found.end(), s.rows.front()), found.end())
            << tableName(s.table) << " \"" << s.term << "\" must find " << s.rows.front();
    }
    const Search kanjiMisses[] = {
        {Table::MeaningTable, "disaster", {1002}},
        {Table::MeaningTable, "police", {953}},
        {Table::MeaningTable, "next", {954}},
        {Table::MeaningTable, "semi", {1073}},
    };
    for (const Search& s : kanjiMisses) {
        const auto found = wordSearch(s.table, s.term, kFirstRow, kLastRow);
        EXPECT_EQ(std::find(found.begin(), found.end(), s.rows.front()), found.end())
            << tableName(s.table) << " \"" << s.term << "\" must not find " << s.rows.front();
    }
    for (const char* term : {"umbrella", "opposite"}) {
        EXPECT_FALSE(wordSearch(Table::MeaningTable, term, 973, 1053).empty()) << term;
    }

    const Search compoundSearches[] = {
        {Table::CompoundRomajiTable, "suru", {2801, 2835, 2836, 2923, 2994, 3068, 3079}},
        {Table::CompoundRomajiTable, "maikyo", {2801}},
        {Table::CompoundRomajiTable, "maikyo suru", {2801}},
        {Table::CompoundRomajiTable, "genpei", {2843}},
        {Table::CompoundRomajiTable, "heika", {3074}},
        {Table::CompoundRomajiTable, "giji", {}},
        {Table::CompoundRomajiTable, "giji~", {2867}},
        {Table::CompoundRomajiTable, "seisei", {2842, 2946}},
        {Table::CompoundRomajiTable, "shoshi", {3041, 3042}},
        {Table::CompoundRomajiTable, "", {}},
        {Table::CompoundMeaningTable, "fall", {2922}},
        {Table::CompoundMeaningTable, "her", {3074}},
        {Table::CompoundMeaningTable, "operation", {2780, 2781, 2782}},
        {Table::CompoundMeaningTable, "tree", {}},
        {Table::CompoundMeaningTable, "tree's age", {2821}},
        {Table::CompoundMeaningTable, "compass", {2888}},
        {Table::CompoundMeaningTable, "", {}},
    };
    expectWordSearches(compoundSearches, kFirstCompoundRow, kLastCompoundRow);
}

TEST_F(SplashContentTest, KanaSearchesFindExactlyTheirRows) {
    struct Case {
        const char* term;
        std::vector<int> rows;
    };
    const Case cases[] = {{"だんしょく", {}},
                          {"ごさん", {3033, 3034}},
                          {"せいせい", {2842, 2946}},
                          {"しょし", {3041, 3042}}};
    for (const Case& c : cases) {
        EXPECT_EQ(kanaSearch(references(c.term), kFirstCompoundRow, kLastCompoundRow), c.rows)
            << c.term;
    }
}

}  // namespace
}  // namespace quillory::dictionary::testing
