// The complete store: what holds only once every share's content is in. Each share's own
// tests check its arrays; these check the counts and lists that span all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ContentFixture.h"
#include "dictionary/Shares.h"

namespace quillory::dictionary::testing {
namespace {

constexpr std::string_view kEveryShare[] = {
    "Startup",          "Splash", "MainWindow", "CompoundsWindow", "PrintHost", "ResultsWindow",
    "GradeTableWindow", "Form4",  "Form5",      "Form6",           "Form7"};

int slotStart(int kanjiIndex) {
    return kanjiIndex < 80 ? 4 * kanjiIndex : 3 * kanjiIndex + 80;
}

int slotSize(int kanjiIndex) {
    return kanjiIndex < 80 ? 4 : 3;
}

int compoundsOf(int kanjiIndex) {
    int filled = 0;
    for (int row = slotStart(kanjiIndex); row < slotStart(kanjiIndex) + slotSize(kanjiIndex);
         ++row) {
        filled += textAt(Table::CompoundGlyphTable, row)->empty() ? 0 : 1;
    }
    return filled;
}

std::string_view text(Table table, int row) {
    return *textAt(table, row);
}

int lastRow(Table table) {
    return isCompoundTable(table) ? kCompoundRowCount - 1 : kKanjiCount - 1;
}

template <typename Holds>
std::vector<int> rowsWhere(Table table, Holds holds) {
    std::vector<int> rows;
    for (int row = 0; row <= lastRow(table); ++row) {
        if (holds(text(table, row))) {
            rows.push_back(row);
        }
    }
    return rows;
}

// The code points of a value's character references, in order.
std::vector<int> codePoints(std::string_view value) {
    std::vector<int> codes;
    for (std::size_t at = value.find("&#"); at != value.npos; at = value.find("&#", at + 2)) {
        codes.push_back(std::stoi(std::string(value.substr(at + 2, 5))));
    }
    return codes;
}

TEST(WholeStoreTest, EveryShareBuildsItsArraysAndTogetherThey157ArraysOnce) {
    using Arrays = std::set<std::pair<Table, int>>;
    auto bands = [](std::initializer_list<Table> tables, std::initializer_list<int> parts) {
        Arrays arrays;
        for (Table table : tables) {
            for (int part : parts) {
                arrays.insert({table, part});
            }
        }
        return arrays;
    };
    const std::initializer_list<Table> allButGlyph{Table::NelsonTable,    Table::StrokeTable,
                                                   Table::OnReadingTable, Table::KunReadingTable,
                                                   Table::MeaningTable,   Table::KanjiNumberTable};
    const std::initializer_list<Table> allKanji{
        Table::GlyphTable,      Table::NelsonTable,  Table::StrokeTable,     Table::OnReadingTable,
        Table::KunReadingTable, Table::MeaningTable, Table::KanjiNumberTable};
    const std::initializer_list<Table> compound{Table::CompoundKanaTable, Table::CompoundGlyphTable,
                                                Table::CompoundRomajiTable,
                                                Table::CompoundMeaningTable};
    auto join = [](Arrays a, const Arrays& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    const std::map<std::string_view, Arrays> expected{
        {"Startup", join(bands(allButGlyph, {0, 1, 2}), bands(compound, {0}))},
        {"Splash", join(bands(allKanji, {5, 6}), bands(compound, {9}))},
        {"MainWindow",
         join(bands({Table::GlyphTable}, {0, 1, 2, 3, 4}), bands(allButGlyph, {3, 4}))},
        {"CompoundsWindow", join(bands(allKanji, {7, 8}), bands(compound, {1}))},
        {"PrintHost", join(bands(allKanji, {9, 10}), bands(compound, {10}))},
        {"ResultsWindow", bands(compound, {2, 3})},
        {"GradeTableWindow", bands(compound, {4, 5})},
        {"Form4", bands(compound, {6, 7, 8})},
        {"Form5", bands(compound, {11, 12, 13})},
        {"Form6", bands(compound, {14, 15, 16})},
        {"Form7", bands(compound, {17, 18, 19})},
    };
    std::vector<std::string_view> order;
    Store store;
    std::size_t builtBefore = 0;
    for (const Share& share : kShares) {
        order.push_back(share.name);
        share.build(store);
        const auto& record = store.buildRecord();
        Arrays built;
        for (std::size_t i = builtBefore; i < record.size(); ++i) {
            built.insert({record[i].table, record[i].part});
        }
        EXPECT_EQ(record.size() - builtBefore, built.size())
            << share.name << " builds an array twice";
        EXPECT_EQ(built, expected.at(share.name)) << share.name;
        builtBefore = record.size();
    }
    EXPECT_EQ(order, std::vector<std::string_view>(std::begin(kEveryShare), std::end(kEveryShare)));
    EXPECT_EQ(store.buildRecord().size(), 157U);

    std::size_t values = 0;
    for (Table table : kAllTables) {
        for (int part = 0; part < partCount(table); ++part) {
            const auto size = static_cast<std::size_t>(partSize(table, part));
            const TextArray* texts = store.textArray(table, part);
            const NumberArray* numbers = store.numberArray(table, part);
            ASSERT_TRUE(texts || numbers) << tableName(table) << " " << part << " is absent";
            EXPECT_EQ(texts ? texts->size() : numbers->size(), size)
                << tableName(table) << " " << part;
            values += texts ? texts->size() : numbers->size();
        }
    }
    EXPECT_EQ(values, 37275U);
    EXPECT_EQ(store.absentReads(), 0);
}

TEST(WholeStoreTest, CompoundsPerKanjiAndBlankRowsPerChunk) {
    std::map<int, int> kanjiWith;
    std::vector<int> withoutCompounds;
    for (int k = 0; k < kKanjiCount; ++k) {
        const int count = compoundsOf(k);
        ++kanjiWith[count];
        if (count == 0) {
            withoutCompounds.push_back(k);
        }
        if (count == 4) {
            EXPECT_LT(k, 80) << "only the kanji of band 0 have four compounds";
        }
    }
    EXPECT_EQ(kanjiWith, (std::map<int, int>{{0, 46}, {1, 70}, {2, 92}, {3, 1657}, {4, 80}}));
    EXPECT_EQ(
        withoutCompounds,
        (std::vector<int>{498,  513,  545,  654,  660,  770,  976,  1008, 1013, 1044, 1086, 1087,
                          1099, 1100, 1104, 1130, 1148, 1196, 1239, 1262, 1320, 1333, 1425, 1448,
                          1469, 1487, 1521, 1533, 1536, 1555, 1560, 1581, 1598, 1615, 1629, 1634,
                          1670, 1680, 1687, 1697, 1711, 1752, 1797, 1811, 1878, 1944}));

    const std::vector<int> blankPerChunk{0,  2,  2,  25, 8,  9,  22, 6,  8,  6,
                                         28, 54, 28, 16, 25, 33, 34, 24, 29, 11};
    for (Table table : kCompoundTables) {
        std::vector<int> blank(kChunkCount, 0);
        for (int chunk = 0; chunk < kChunkCount; ++chunk) {
            for (std::string_view value : *wholeStore().textArray(table, chunk)) {
                blank[static_cast<std::size_t>(chunk)] += value.empty() ? 1 : 0;
            }
        }
        EXPECT_EQ(blank, blankPerChunk) << tableName(table);
    }
    EXPECT_EQ(
        rowsWhere(Table::CompoundGlyphTable, [](std::string_view v) { return v.empty(); }).size(),
        370U);
}

TEST(WholeStoreTest, LongestValuesAndNoLongerOnes) {
    const Longest cases[] = {
        {Table::GlyphTable, 0, 1944, 8, {1647, 1662, 1683, 1684, 1743}},
        {Table::OnReadingTable, 0, 1944, 25, {1767}},
        {Table::KunReadingTable, 0, 1944, 57, {1762}},
        {Table::MeaningTable, 0, 1944, 89, {1899}},
        {Table::CompoundGlyphTable, 0, 5914, 63, {12}},
        {Table::CompoundKanaTable, 0, 5914, 154, {3933}},
        {Table::CompoundRomajiTable, 0, 5914, 39, {351}},
        {Table::CompoundMeaningTable, 0, 5914, 108, {4929}},
    };
    expectLongest(cases);
    EXPECT_EQ(text(Table::OnReadingTable, 1767), " shin , shou , jou , sei ");
    EXPECT_EQ(text(Table::KunReadingTable, 1762),
              " tsumu , tsumaru , najiru , tsumaranai , tsumari , ~zume ");
    EXPECT_EQ(text(Table::MeaningTable, 1899),
              " separation , digress , be 3 miles away , separated by 3 years , leave , isolate , "
              "sever ");
    EXPECT_EQ(text(Table::CompoundRomajiTable, 351), " kyoudai , keitei , anioto , aniotouto ");
    EXPECT_EQ(
        text(Table::CompoundMeaningTable, 4929),
        " thrust into , poke into , plunge into , dip , penetrate , pierce , ram in , close in "
        "on , give one a shove ");
}

TEST(WholeStoreTest, KanaValuesWithSeveralReadings) {
    const std::vector<int> several{
        22,   32,   55,   149,  179,  198,  302,  322,  351,  413,  455,  504,  626,  3641, 3705,
        3732, 3740, 3817, 3831, 3841, 3851, 3869, 3879, 3897, 3898, 3901, 3909, 3928, 3932, 3933,
        3992, 4043, 4065, 4067, 4068, 4161, 4210, 4216, 4236, 4260, 4261, 4292, 4307, 4339, 4382,
        4404, 4441, 4470, 4491, 4515, 4517, 4518, 4551, 4557, 4558, 4578, 4601, 4620, 4653, 4667,
        4671, 4672, 4707, 4758, 4775, 4785, 4792, 4838, 4885, 4912, 4929, 4976, 4981, 5021, 5024,
        5030, 5032, 5040, 5057, 5065, 5133, 5153, 5156, 5170, 5176, 5181, 5188, 5205, 5220, 5251,
        5278, 5311, 5333, 5361, 5367, 5369, 5394, 5412, 5420, 5460, 5483, 5494, 5501, 5538, 5552,
        5578, 5611, 5618, 5636, 5658, 5666, 5756, 5779, 5811, 5846, 5863, 5903};
    std::map<int, std::vector<int>> byCommas;
    std::size_t commas = 0;
    for (int row : rowsWhere(Table::CompoundKanaTable,
                             [](std::string_view v) { return v.find("&#12289") != v.npos; })) {
        const auto codes = codePoints(text(Table::CompoundKanaTable, row));
        const auto count = static_cast<int>(std::count(codes.begin(), codes.end(), 12289));
        byCommas[count].push_back(row);
        commas += static_cast<std::size_t>(count);
    }
    std::vector<int> found;
    for (const auto& [count, rows] : byCommas) {
        found.insert(found.end(), rows.begin(), rows.end());
    }
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, several);
    EXPECT_EQ(byCommas[1].size(), 107U);
    EXPECT_EQ(byCommas[2], (std::vector<int>{351, 455, 504, 3897, 5333, 5420, 5811, 5846}));
    EXPECT_EQ(byCommas[3], (std::vector<int>{3928, 3933}));
    EXPECT_EQ(commas, 129U);
}

TEST(WholeStoreTest, CompoundGlyphsTheirCharactersAndSlotKanji) {
    // Rows 85 and 292 hold characters of the implementer's choosing and are not counted.
    std::map<std::size_t, int> byLength;
    std::set<int> kanji;
    int withHiragana = 0;
    int iterationMarks = 0;
    std::set<int> iterationRows;
    std::vector<int> smallKe;
    std::vector<int> kanaOnly;
    std::vector<int> otherKanji;
    for (int row = 0; row < kCompoundRowCount; ++row) {
        const std::string_view glyphs = text(Table::CompoundGlyphTable, row);
        if (glyphs.empty()) {
            continue;
        }
        const auto codes = codePoints(glyphs);
        const int kanjiIndex = row < 320 ? row / 4 : (row - 80) / 3;
        const auto own = codePoints(text(Table::GlyphTable, kanjiIndex)).front();
        const bool allKana =
            std::all_of(codes.begin(), codes.end(), [](int c) { return c < 19968; });
        if (allKana) {
            kanaOnly.push_back(row);
        } else if (std::find(codes.begin(), codes.end(), own) == codes.end()) {
            otherKanji.push_back(row);
        }
        if (row == 85 || row == 292) {
            continue;
        }
        ++byLength[codes.size()];
        withHiragana +=
            std::any_of(codes.begin(), codes.end(), [](int c) { return c >= 12353 && c <= 12435; })
                ? 1
                : 0;
        for (int code : codes) {
            if (code >= 19968) {
                kanji.insert(code);
            }
            if (code == 12293) {
                ++iterationMarks;
                iterationRows.insert(row);
            }
            if (code == 12534) {
                smallKe.push_back(row);
            }
        }
    }
    EXPECT_EQ(byLength, (std::map<std::size_t, int>{
                            {2, 4092}, {3, 850}, {4, 491}, {5, 103}, {6, 6}, {8, 1}}));
    std::set<int> glyphTableKanji;
    for (int k = 0; k < kKanjiCount; ++k) {
        glyphTableKanji.insert(codePoints(text(Table::GlyphTable, k)).front());
    }
    EXPECT_EQ(glyphTableKanji.size(), 1937U);
    EXPECT_EQ(kanji.size(), 2048U);
    EXPECT_EQ(std::count_if(kanji.begin(), kanji.end(),
                            [&](int c) { return glyphTableKanji.count(c) == 0; }),
              135);
    EXPECT_EQ(withHiragana, 925);
    EXPECT_EQ(iterationMarks, 44);
    EXPECT_EQ(iterationRows.size(), 43U);
    EXPECT_EQ(smallKe, (std::vector<int>{53, 77, 197, 213}));
    EXPECT_EQ(kanaOnly, (std::vector<int>{12,   405,  732,  985,  2107, 2265, 2832, 3034,
                                          3210, 4501, 4608, 4609, 4665, 4737, 4956, 4957,
                                          4962, 4963, 5593, 5595, 5671, 5676, 5895}));
    EXPECT_EQ(otherKanji,
              (std::vector<int>{584,  1512, 1955, 2110, 2255, 2256, 2323, 2393, 2644, 2657, 2867,
                                3168, 3197, 3198, 3299, 3348, 3501, 3506, 3549, 3569, 3570, 3596,
                                3603, 3660, 3661, 3872, 3873, 3883, 3914, 3915, 4001, 4002, 4003,
                                4013, 4625, 4626, 4627, 5198, 5224, 5567, 5600, 5609, 5703}));
    EXPECT_EQ(rowsWhere(Table::CompoundGlyphTable,
                        [](std::string_view v) { return !v.empty() && v.front() == ' '; }),
              (std::vector<int>{321, 368, 5654}));
}

TEST(WholeStoreTest, KanjiGlyphsNelsonNumbersAndReadings) {
    EXPECT_EQ(rowsWhere(Table::GlyphTable, [](std::string_view v) { return v.front() == ' '; }),
              (std::vector<int>{1647, 1662, 1683, 1684, 1743}));

    std::map<int, std::vector<int>> kanjiAtNelson;
    for (int k = 0; k < kKanjiCount; ++k) {
        kanjiAtNelson[*wholeStore().kanjiNumber(Table::NelsonTable, k)].push_back(k);
    }
    EXPECT_EQ(kanjiAtNelson.size(), 1943U);
    EXPECT_EQ(kanjiAtNelson[9], (std::vector<int>{4, 58}));
    EXPECT_EQ(kanjiAtNelson[246], (std::vector<int>{460, 1045}));
    // Nelson numbers rise over bands 1 to 5 and over bands 6 to 10, but for one step in each.
    std::vector<int> falls;
    for (int k = 81; k < kKanjiCount; ++k) {
        const bool runStarts = k == 240 || k == 440 || k == 640 || k == 825 || k == 1006;
        if (!runStarts && *wholeStore().kanjiNumber(Table::NelsonTable, k) <=
                              *wholeStore().kanjiNumber(Table::NelsonTable, k - 1)) {
            falls.push_back(k);
        }
    }
    EXPECT_EQ(falls, (std::vector<int>{460, 1601}));

    EXPECT_EQ(rowsWhere(Table::OnReadingTable, [](std::string_view v) { return v == " -- "; }),
              (std::vector<int>{360, 1100, 1236, 1426, 1814}));
    std::vector<std::vector<int>> noKunPerBand(kBandCount);
    for (int k = 0; k < kKanjiCount; ++k) {
        const std::string_view kun = text(Table::KunReadingTable, k);
        const bool none = kun == " -- " || kun == " --";
        const auto band = static_cast<std::size_t>(
            std::upper_bound(std::begin(kBandStart), std::end(kBandStart), k) -
            std::begin(kBandStart) - 1);
        if (none) {
            noKunPerBand[band].push_back(k);
        }
        EXPECT_FALSE(none && text(Table::OnReadingTable, k) == " -- ")
            << "KanjiIndex " << k << " has no reading";
    }
    EXPECT_EQ(noKunPerBand[1], (std::vector<int>{80, 83, 157, 168, 191, 195, 200, 216}));
    EXPECT_EQ(
        noKunPerBand[6],
        (std::vector<int>{1021, 1029, 1032, 1039, 1041, 1045, 1047, 1049, 1057, 1060, 1062, 1063,
                          1064, 1065, 1071, 1077, 1086, 1087, 1088, 1093, 1095, 1099, 1101, 1105,
                          1111, 1112, 1115, 1116, 1119, 1132, 1134, 1135, 1146, 1148, 1150, 1160,
                          1161, 1163, 1165, 1168, 1169, 1171, 1173, 1174, 1189, 1193, 1196, 1198}));
    std::vector<std::size_t> counts;
    for (const auto& rows : noKunPerBand) {
        counts.push_back(rows.size());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{8, 8, 54, 65, 78, 82, 48, 22, 36, 46, 24}));
    EXPECT_EQ(rowsWhere(Table::KunReadingTable, [](std::string_view v) { return v == " --"; }),
              std::vector<int>{518});
}

// Who the word searches find over the whole store: the kanji searches by meaning and reading,
// and the compound searches by meaning and romaji. A hit is a value that holds the term with one
// blank on each side, whatever the case.
TEST(WholeStoreTest, SearchesFindExactlyTheirRows) {
    const std::vector<int> noKunBands0To2{
        8,   11,  18,  20,  40,  43,  45,  68,  80,  83,  157, 168, 191, 195, 200, 216, 254, 255,
        257, 259, 263, 264, 266, 269, 276, 282, 287, 291, 292, 296, 297, 300, 301, 304, 310, 311,
        312, 322, 325, 332, 345, 352, 356, 359, 362, 366, 371, 372, 375, 376, 377, 378, 379, 381,
        385, 395, 396, 404, 405, 412, 414, 422, 427, 428, 430, 431, 432, 435, 437, 438};
    const std::vector<int> noKunBands5And6{
        828,  829,  831,  835,  836,  839,  841,  845,  847,  851,  853,  855,  860,  861,  862,
        863,  865,  866,  867,  868,  869,  870,  873,  874,  876,  877,  878,  880,  883,  884,
        886,  889,  890,  892,  893,  894,  899,  903,  907,  910,  911,  912,  913,  915,  918,
        927,  931,  933,  934,  936,  938,  939,  942,  944,  945,  946,  949,  953,  954,  955,
        956,  960,  962,  970,  975,  976,  980,  982,  985,  986,  987,  988,  989,  990,  991,
        992,  993,  995,  997,  998,  1001, 1003, 1021, 1029, 1032, 1039, 1041, 1045, 1047, 1049,
        1057, 1060, 1062, 1063, 1064, 1065, 1071, 1077, 1086, 1087, 1088, 1093, 1095, 1099, 1101,
        1105, 1111, 1112, 1115, 1116, 1119, 1132, 1134, 1135, 1146, 1148, 1150, 1160, 1161, 1163,
        1165, 1168, 1169, 1171, 1173, 1174, 1189, 1193, 1196, 1198};
    struct Case {
        Table table;
        const char* term;
        int first, last;
        std::vector<int> rows;
    };
    constexpr int kLastKanji = kKanjiCount - 1;
    constexpr int kLastCompound = kCompoundRowCount - 1;
    const Case cases[] = {
        {Table::MeaningTable, "rest", 0, kLastKanji, {0, 1320, 1417}},
        {Table::MeaningTable, "REST", 0, kLastKanji, {0, 1320, 1417}},
        {Table::MeaningTable, "res", 0, kLastKanji, {}},
        {Table::MeaningTable, "rest , vacation", 0, kLastKanji, {0}},
        {Table::MeaningTable, "gold", 0, kLastKanji, {27}},
        {Table::MeaningTable, "money", 0, kLastKanji, {535, 794, 813, 823, 1613, 1855}},
        {Table::MeaningTable, "", 0, kLastKanji, {}},
        {Table::OnReadingTable, "zen", 0, kLastKanji, {57, 98, 567, 851, 1512, 1604, 1663}},
        {Table::OnReadingTable, "--", 0, kLastKanji, {360, 1100, 1236, 1426, 1814}},
        {Table::OnReadingTable, "", 0, kLastKanji, {}},
        {Table::KunReadingTable, "kome", 0, kLastKanji, {}},
        {Table::KunReadingTable, "--", 0, 439, noKunBands0To2},
        {Table::KunReadingTable, "--", 825, 1199, noKunBands5And6},
        {Table::KunReadingTable, "", 0, kLastKanji, {}},
        {Table::CompoundMeaningTable, "holiday", 0, kLastCompound, {0, 1202, 4332}},
        {Table::CompoundMeaningTable, "HOLIDAY", 0, kLastCompound, {0, 1202, 4332}},
        {Table::CompoundMeaningTable, "holi", 0, kLastCompound, {}},
        {Table::CompoundMeaningTable, "holiday , day off", 0, kLastCompound, {4332}},
        {Table::CompoundMeaningTable, "holiday, day off", 0, kLastCompound, {}},
        {Table::CompoundMeaningTable, "grassy", 0, kLastCompound, {124}},
        {Table::CompoundMeaningTable, "vowel", 0, kLastCompound, {130, 572}},
        {Table::CompoundMeaningTable, "", 0, kLastCompound, {327}},
        {Table::CompoundRomajiTable, "kyuujitsu", 0, kLastCompound, {0}},
        {Table::CompoundRomajiTable, "doushoku", 0, kLastCompound, {}},
        {Table::CompoundRomajiTable, "", 0, kLastCompound, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wordSearch(c.table, c.term, c.first, c.last), c.rows)
            << tableName(c.table) << " \"" << c.term << "\" over " << c.first << "-" << c.last;
    }
    EXPECT_EQ(text(Table::CompoundMeaningTable, 4332), " holiday , day off ");
    EXPECT_EQ(wordSearch(Table::KunReadingTable, "--", 0, kLastKanji).size(), 470U);
    EXPECT_TRUE(
        std::ranges::none_of(wordSearch(Table::CompoundMeaningTable, "plain", 0, kLastCompound),
                             [](int row) { return row == 124; }));
}

// How many items the compound meanings of chunks 2 and 3 hold: so many values of one item, so
// many of two, and so on; a search for "," finds every value of two or more.
TEST(WholeStoreTest, CompoundMeaningItemsPerValueInChunks2And3) {
    struct Case {
        int chunk;
        std::vector<int> valuesWithItems;  // [n - 1]: the values of n items
        std::size_t foundByComma;
    };
    const Case cases[] = {{2, {140, 94, 37, 17, 6, 3, 1}, 158}, {3, {106, 95, 42, 17, 14, 1}, 169}};
    for (const Case& c : cases) {
        std::vector<int> valuesWithItems;
        for (std::string_view value :
             *wholeStore().textArray(Table::CompoundMeaningTable, c.chunk)) {
            if (value.empty()) {
                continue;
            }
            std::size_t items = 1;
            for (std::size_t at = value.find(" , "); at != value.npos;
                 at = value.find(" , ", at + 3)) {
                ++items;
            }
            valuesWithItems.resize(std::max(valuesWithItems.size(), items));
            ++valuesWithItems[items - 1];
        }
        EXPECT_EQ(valuesWithItems, c.valuesWithItems) << "chunk " << c.chunk;
        const int first = 680 + 300 * (c.chunk - 2);
        EXPECT_EQ(wordSearch(Table::CompoundMeaningTable, ",", first, first + 299).size(),
                  c.foundByComma)
            << "chunk " << c.chunk;
    }
}

TEST(WholeStoreTest, MarksCapitalsAndForeignCharactersStandOnlyInTheirRows) {
    auto holding = [](std::string_view needle) {
        return [needle](std::string_view v) { return v.find(needle) != v.npos; };
    };
    auto capital = [](std::string_view v) {
        return std::any_of(v.begin(), v.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    };
    EXPECT_EQ(rowsWhere(Table::CompoundRomajiTable, capital),
              (std::vector<int>{46,   182,  331,  388,  638,  968,  969,  1056, 1520, 1665, 2843,
                                2992, 3071, 3074, 3275, 3276, 3277, 3635, 3701, 3702, 3955, 4217,
                                4365, 4466, 4467, 4468, 4650, 4946, 5228, 5239, 5403}));
    EXPECT_EQ(rowsWhere(Table::CompoundRomajiTable, holding("-")),
              (std::vector<int>{252, 308, 316, 489, 588, 644, 646, 695, 3933}));
    EXPECT_EQ(rowsWhere(Table::CompoundRomajiTable, holding("~")), std::vector<int>{2867});
    EXPECT_EQ(rowsWhere(Table::CompoundRomajiTable, holding("(")), std::vector<int>{488});
    EXPECT_EQ(rowsWhere(Table::CompoundRomajiTable, holding("l")), std::vector<int>{435});
    EXPECT_TRUE(rowsWhere(Table::CompoundRomajiTable, holding("oo")).empty());
    EXPECT_EQ(rowsWhere(Table::KunReadingTable, capital), (std::vector<int>{1474, 1908}));
    EXPECT_EQ(rowsWhere(Table::CompoundMeaningTable, holding("?")), std::vector<int>{3641});
    EXPECT_EQ(rowsWhere(Table::CompoundMeaningTable, holding("&")), std::vector<int>{266});
    EXPECT_EQ(rowsWhere(Table::CompoundMeaningTable, holding("~")), std::vector<int>{4466});
    EXPECT_EQ(rowsWhere(Table::MeaningTable, holding("~")), std::vector<int>{514});
    EXPECT_EQ(rowsWhere(Table::MeaningTable, holding("\xE9")), std::vector<int>{1399});
    EXPECT_EQ(rowsWhere(Table::CompoundMeaningTable, holding("\xE9")), std::vector<int>{147});
    EXPECT_EQ(rowsWhere(Table::MeaningTable, holding(" / ")).size(), 29U);
    EXPECT_EQ(rowsWhere(Table::CompoundMeaningTable, holding(" / ")).size(), 33U);
    EXPECT_EQ(rowsWhere(Table::CompoundMeaningTable,
                        [](std::string_view v) { return v.find('(') != v.npos; }),
              (std::vector<int>{3282, 3691, 3919, 4011, 4138, 4466, 4946, 5130, 5594, 5880}));
    for (Table table : kAllTables) {
        if (isNumberTable(table) || table == Table::OnReadingTable ||
            table == Table::KunReadingTable) {
            continue;
        }
        EXPECT_TRUE(rowsWhere(table, holding("--")).empty()) << tableName(table);
    }
}

}  // namespace
}  // namespace quillory::dictionary::testing
