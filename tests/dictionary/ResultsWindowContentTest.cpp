// The results window's share: the compounds of chunks 2 and 3.
#include <gtest/gtest.h>

#include <vector>

#include "ContentFixture.h"

namespace quillory::dictionary::testing {
namespace {

constexpr int kChunk2First = 680;
constexpr int kChunk2Last = 979;
constexpr int kChunk3First = 980;
constexpr int kChunk3Last = 1279;

using ResultsWindowContentTest = ShareContentTest<"ResultsWindow">;

TEST_F(ResultsWindowContentTest, BuildsItsEightArraysInOrderAndNothingElse) {
    Store store;
    buildShare("ResultsWindow", store);
    const std::vector<ArrayId> expected = compoundArrays({2, 3});
    EXPECT_EQ(store.buildRecord(), expected);
    for (Table table : kCompoundTables) {
        EXPECT_EQ(store.textArray(table, 2)->size(), 300U);
        EXPECT_EQ(store.textArray(table, 3)->size(), 300U);
    }
}

TEST_F(ResultsWindowContentTest, FirstAndLastRowsOfEachChunk) {
    struct Row {
        int row;
        std::string_view glyph, kana, romaji, meaning;
    };
    const Row rows[] = {
        {680, "茶畑", "ちゃばたけ", " chabatake ", " tea plantation "},
        {979, "幸福", "こうふく", " koufuku ", " happiness , welfare "},
        {980, "度外視する", "どがいしする", " dogaishi suru ", " disregard , neglect , overlook "},
        {1279, "葉書", "はがき", " hagaki ", " postcard "},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(textAt(Table::CompoundGlyphTable, r.row), references(r.glyph)) << r.row;
        EXPECT_EQ(textAt(Table::CompoundKanaTable, r.row), references(r.kana)) << r.row;
        EXPECT_EQ(textAt(Table::CompoundRomajiTable, r.row), r.romaji) << r.row;
        EXPECT_EQ(textAt(Table::CompoundMeaningTable, r.row), r.meaning) << r.row;
    }
}

TEST_F(ResultsWindowContentTest, BlankRowsAreExactlyTheEmptySlotRows) {
    const std::vector<int> blank{910,  922,  1047, 1048, 1057, 1069, 1087, 1114, 1131,
                                 1132, 1150, 1159, 1162, 1176, 1177, 1203, 1204, 1210,
                                 1213, 1221, 1222, 1224, 1225, 1233, 1234, 1257, 1258};
    for (Table table : kCompoundTables) {
        EXPECT_EQ(emptyRows(table, kChunk2First, kChunk3Last), blank) << tableName(table);
    }
}

TEST_F(ResultsWindowContentTest, CompoundsStandInTheirSlotsWhateverTheirText) {
    const SlotCompounds slots[] = {
        {217, {"道心", "どうちゅ", "道路"}},
        {276, {"員外", "員数", ""}},
        {296, {"本州", "九州", "州議会"}},
        {301, {"車庫", "倉庫", "れいぞうこ"}},
        {322, {"族長", "", ""}},
        {325, {"昭代", "昭和", ""}},
    };
    expectSlotCompounds(slots);
    // A kana value that the glyph does not spell out.
    EXPECT_EQ(textAt(Table::CompoundKanaTable, 732), references("どうちゅう"));
    EXPECT_EQ(textAt(Table::CompoundKanaTable, 806), references("りょうぶんする"));
    EXPECT_EQ(textAt(Table::CompoundKanaTable, 1079), references("ようすぶる"));
    EXPECT_EQ(textAt(Table::CompoundKanaTable, 981), references("たびたび"));
    EXPECT_EQ(textAt(Table::CompoundKanaTable, 985), *textAt(Table::CompoundGlyphTable, 985));
}

TEST_F(ResultsWindowContentTest, RowsSharedWithChunkZeroHoldItsReading) {
    for (auto [here, there] : {std::pair{713, 60}, std::pair{1164, 82}, std::pair{1168, 129},
                               std::pair{1169, 66}, std::pair{1259, 293}}) {
        for (Table table :
             {Table::CompoundGlyphTable, Table::CompoundKanaTable, Table::CompoundRomajiTable}) {
            if (const auto other = textAt(table, there)) {
                EXPECT_EQ(*textAt(table, here), *other) << tableName(table) << " row " << here;
            }
        }
    }
}

TEST_F(ResultsWindowContentTest, KanaUsesOnlyThePadsKanaAndPaPuOnlyOnce) {
    const Table kana = Table::CompoundKanaTable;
    for (std::string_view pa : {"&#12401", "&#12404", "&#12407"}) {
        EXPECT_TRUE(rowsWhere(kana, kChunk2First, kChunk2Last, holding(pa)).empty()) << pa;
    }
    EXPECT_EQ(rowsWhere(kana, kChunk3First, kChunk3Last, holding("&#12401")),
              std::vector<int>{1192});
    EXPECT_EQ(rowsWhere(kana, kChunk3First, kChunk3Last, holding("&#12407")),
              std::vector<int>{1199});
    EXPECT_TRUE(rowsWhere(kana, kChunk2First, kChunk3Last, holding("&#12404")).empty());
    EXPECT_TRUE(rowsWhere(kana, kChunk2First, kChunk3Last, holding("&#12289")).empty());
}

TEST_F(ResultsWindowContentTest, RomajiFollowsTheChunkRules) {
    const Table romaji = Table::CompoundRomajiTable;
    EXPECT_EQ(rowsWhere(romaji, kChunk2First, kChunk2Last, severalWords),
              (std::vector<int>{959, 963}));
    EXPECT_EQ(rowsWhere(romaji, kChunk3First, kChunk3Last, severalWords).size(), 35U);
    EXPECT_EQ(rowsWhere(romaji, kChunk2First, kChunk3Last, hasCapital),
              (std::vector<int>{968, 969, 1056}));
    EXPECT_EQ(rowsWhere(romaji, kChunk2First, kChunk3Last,
                        [](std::string_view v) {
                            return v.find_first_not_of("abcdefghijklmnopqrstuvwxyzHKS ") != v.npos;
                        }),
              std::vector<int>{695});
    EXPECT_TRUE(rowsWhere(romaji, kChunk2First, kChunk3Last, [](std::string_view v) {
                    return v.find("oo") != v.npos || v.find("mb") != v.npos ||
                           v.find("mp") != v.npos;
                }).empty());
}

TEST_F(ResultsWindowContentTest, MeaningMarksAndCapitalsStandOnlyInTheirRows) {
    const Table meaning = Table::CompoundMeaningTable;
    EXPECT_EQ(rowsWhere(meaning, kChunk2First, kChunk3Last, hasCapital),
              (std::vector<int>{688, 707, 893, 904, 920, 968, 969, 976, 1056, 1139, 1140, 1141,
                                1201, 1242}));
    EXPECT_EQ(
        rowsWhere(meaning, kChunk2First, kChunk3Last,
                  [](std::string_view v) { return v.find_first_of("-'./0123456789") != v.npos; }),
        (std::vector<int>{751, 771, 790, 801, 904, 908, 909, 920, 976, 1040, 1056, 1217, 1256}));
    EXPECT_TRUE(rowsWhere(meaning, kChunk2First, kChunk3Last, [](std::string_view v) {
                    return v.find_first_of("()&~?") != v.npos;
                }).empty());
}

TEST_F(ResultsWindowContentTest, MeaningsWithTheMostItems) {
    auto atLeast = [](int items) {
        return [items](std::string_view v) {
            int commas = 0;
            for (std::size_t at = v.find(" , "); at != v.npos; at = v.find(" , ", at + 1)) {
                ++commas;
            }
            return commas + 1 >= items;
        };
    };
    const Table meaning = Table::CompoundMeaningTable;
    EXPECT_EQ(rowsWhere(meaning, kChunk2First, kChunk2Last, atLeast(7)), std::vector<int>{819});
    EXPECT_EQ(rowsWhere(meaning, kChunk3First, kChunk3Last, atLeast(6)), std::vector<int>{1077});
}

TEST_F(ResultsWindowContentTest, LongestValuesAndTheirRows) {
    const Longest cases[] = {
        {Table::CompoundMeaningTable, kChunk2First, kChunk2Last, 75, {871}},
        {Table::CompoundMeaningTable, kChunk3First, kChunk3Last, 69, {1006}},
        {Table::CompoundRomajiTable, kChunk3First, kChunk3Last, 17, {1053}},
        {Table::CompoundKanaTable, kChunk2First, kChunk2Last, 55, {750, 772, 806, 829, 835}},
        {Table::CompoundKanaTable, kChunk3First, kChunk3Last, 55, {1029, 1074, 1194, 1246, 1266}},
        {Table::CompoundGlyphTable, kChunk2First, kChunk2Last, 39, {695, 711, 770, 814, 881, 886}},
    };
    expectLongest(cases);
}

TEST_F(ResultsWindowContentTest, WordSearchesFindExactlyTheirRows) {
    const Table meaning = Table::CompoundMeaningTable;
    const Table romaji = Table::CompoundRomajiTable;
    const Search chunk2[] = {
        {meaning, "tea", {680, 681, 793}},
        {meaning, "rice bowl", {682}},
        {meaning, "self", {811}},
        {meaning, "member", {}},
        {meaning, "non-member", {908}},
        {meaning, "Mr", {}},
        {meaning, "Mr.", {920}},
        {meaning, "794", {}},
        {meaning, "794-1185", {976}},
        {meaning, "/", {909}},
        {meaning, "-", {904}},
        {meaning, "", {}},
        {romaji, "honshuu", {968}},
        {romaji, "ii", {}},
        {romaji, "ireru", {}},
        {romaji, "ii-ireru", {695}},
        {romaji, "yatai mise", {959}},
        {romaji, "yataimise", {}},
        {romaji, "kishi", {963}},
        {romaji, "michi", {963}},
        {romaji, "kasei", {866, 867}},
        {romaji, "teinen", {801, 936}},
        {romaji, "", {}},
    };
    expectWordSearches(chunk2, kChunk2First, kChunk2Last);
    const Search chunk3[] = {
        {meaning, "oarsman , stroke", {1042}},
        {meaning, "stroke", {1042}},
        {meaning, "head", {1046, 1237}},
        {meaning, "head oarsman", {}},
        {meaning, "co", {}},
        {meaning, "co-ordination", {1040}},
        {meaning, "1926", {}},
        {meaning, "1926-1989", {1056}},
        {meaning, "child", {}},
        {meaning, "child's", {1217}},
        {meaning, "people / person", {1256}},
        {meaning, "person", {1256}},
        {meaning, "chinese", {1139, 1140, 1141}},
        {meaning, "", {}},
        {romaji, "shouwa", {1056}},
        {romaji, "hako iri", {1232}},
        {romaji, "hakoiri", {}},
        {romaji, "shin yuu", {1200}},
        {romaji, "shinyuu", {}},
        {romaji, "ita", {1093}},
        {romaji, "suru", {980, 997, 1010, 1025, 1039, 1106, 1109, 1152, 1181}},
        {romaji, "komu", {998, 1022, 1101, 1122}},
        {romaji, "ageru", {1026, 1031, 1193, 1262}},
        {romaji, "kyuu", {}},
        {romaji, "youshiki", {1080, 1116}},
        {romaji, "shinsei", {1156, 1186}},
        {romaji, "shuusei", {1238, 1253}},
        {romaji, "", {}},
    };
    expectWordSearches(chunk3, kChunk3First, kChunk3Last);
}

TEST_F(ResultsWindowContentTest, KanaSearchesFindTheirRows) {
    // 谷川 stands in chunk 0 too; the search lists both rows.
    EXPECT_EQ(kanaSearch(references("たにがわ") + ";", 0, kChunk3Last),
              (std::vector<int>{60, 713}));
    EXPECT_EQ(kanaSearch(references("たんぱ") + ";", kChunk2First, kChunk3Last),
              std::vector<int>{1192});
}

}  // namespace
}  // namespace quillory::dictionary::testing
