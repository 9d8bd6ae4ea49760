// The compounds window's share: the compounds of chunk 1, all seven kanji tables of bands 7 and 8.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "ContentFixture.h"

namespace quillory::dictionary::testing {
namespace {

constexpr int kFirstCompoundRow = 320;  // chunk 1
constexpr int kLastCompoundRow = 679;

struct Band {
    int number, first, last;
};
constexpr Band kBand7{7, 1200, 1399};
constexpr Band kBand8{8, 1400, 1599};

using CompoundsWindowContentTest = ShareContentTest<"CompoundsWindow">;

// KanjiIndex of kanji numbers, as the searches report them.
std::vector<int> kanjiNumbers(const std::vector<int>& kanjiIndexes) {
    std::vector<int> numbers;
    for (int k : kanjiIndexes) {
        numbers.push_back(k + 1);
    }
    return numbers;
}

TEST_F(CompoundsWindowContentTest, BuildsItsEighteenArraysInOrderAndNothingElse) {
    Store store;
    buildShare("CompoundsWindow", store);
    std::vector<ArrayId> expected = compoundArrays({1});
    for (Table table :
         {Table::GlyphTable, Table::OnReadingTable, Table::KunReadingTable, Table::MeaningTable,
          Table::StrokeTable, Table::NelsonTable, Table::KanjiNumberTable}) {
        expected.push_back({table, 7});
        expected.push_back({table, 8});
    }
    EXPECT_EQ(store.buildRecord(), expected);
    EXPECT_EQ(store.textArray(Table::CompoundKanaTable, 1)->size(), 360U);
    EXPECT_EQ(store.textArray(Table::GlyphTable, 7)->size(), 200U);
    EXPECT_EQ(store.numberArray(Table::KanjiNumberTable, 7)->front(), 1201);
    EXPECT_EQ(store.numberArray(Table::KanjiNumberTable, 8)->back(), 1600);
}

TEST_F(CompoundsWindowContentTest, CompoundsStandInTheirSlotsWhateverTheirText) {
    const SlotCompounds slots[] = {
        {80, {"万才", "", "万能"}},  // row 321 carries a leading blank
        {108, {"同日", "どういつ", "同じ年"}},
        {157, {"曜日", "", ""}},
        {168, {"気圧", "汽車", "汽笛"}},
        {199, {"色文", "色目", "色道"}},
    };
    expectSlotCompounds(slots, {321});
    EXPECT_EQ(textAt(Table::CompoundGlyphTable, 321), " " + references("万引"));
    EXPECT_EQ(textAt(Table::CompoundGlyphTable, 368), " " + references("切り口"));
    EXPECT_EQ(textAt(Table::CompoundKanaTable, 405), textAt(Table::CompoundGlyphTable, 405));
    for (Table table : kCompoundTables) {
        EXPECT_EQ(emptyRows(table, kFirstCompoundRow, kLastCompoundRow),
                  (std::vector<int>{552, 553}))
            << tableName(table);
    }
}

TEST_F(CompoundsWindowContentTest, AlternativeReadingsStandOnlyInTheirRows) {
    EXPECT_EQ(rowsWhere(Table::CompoundKanaTable, kFirstCompoundRow, kLastCompoundRow,
                        [](std::string_view v) { return v.find("&#12289") != v.npos; }),
              (std::vector<int>{322, 351, 413, 455, 504, 626}));
    EXPECT_EQ(rowsWhere(Table::CompoundRomajiTable, kFirstCompoundRow, kLastCompoundRow,
                        holdingAnyOf(",")),
              (std::vector<int>{322, 351, 413, 455, 504, 626}));
    // ぱ, ぴ and ぷ only in 心配.
    EXPECT_EQ(rowsWhere(Table::CompoundKanaTable, kFirstCompoundRow, kLastCompoundRow,
                        [](std::string_view v) {
                            return v.find("&#12401") != v.npos || v.find("&#12404") != v.npos ||
                                   v.find("&#12407") != v.npos;
                        }),
              std::vector<int>{508});
}

TEST_F(CompoundsWindowContentTest, CompoundRomajiAndMeaningMarks) {
    const Table romaji = Table::CompoundRomajiTable;
    const int first = kFirstCompoundRow;
    const int last = kLastCompoundRow;
    EXPECT_EQ(rowsWhere(romaji, first, last, hasCapital), (std::vector<int>{331, 388, 638}));
    EXPECT_EQ(rowsWhere(romaji, first, last, holdingAnyOf("-")),
              (std::vector<int>{489, 588, 644, 646}));
    EXPECT_EQ(rowsWhere(romaji, first, last, holdingAnyOf("()")), std::vector<int>{488});
    EXPECT_EQ(rowsWhere(romaji, first, last, holdingAnyOf("l")), std::vector<int>{435});
    EXPECT_EQ(textAt(romaji, 435), textAt(Table::CompoundMeaningTable, 435));
    EXPECT_TRUE(rowsWhere(romaji, first, last, [](std::string_view v) {
                    return v.find("oo") != v.npos;
                }).empty());
    EXPECT_EQ(rowsWhere(Table::CompoundMeaningTable, first, last, holdingAnyOf("/")),
              (std::vector<int>{353, 613, 629, 630}));
    EXPECT_TRUE(rowsWhere(Table::CompoundMeaningTable, first, last, [](std::string_view v) {
                    return v.find_first_of("&()") != v.npos || v.find('\xE9') != v.npos;
                }).empty());
}

TEST_F(CompoundsWindowContentTest, GlyphsOfBandsSevenAndEight) {
    const Store& store = contentStore();
    for (const Band& band : {kBand7, kBand8}) {
        std::set<std::string_view> glyphs;
        for (int row = band.first; row <= band.last; ++row) {
            EXPECT_TRUE(glyphs.insert(*store.kanjiText(Table::GlyphTable, row)).second) << row;
        }
    }
    EXPECT_EQ(store.kanjiText(Table::GlyphTable, 1200), "&#23130");  // 婚
    EXPECT_EQ(store.kanjiText(Table::GlyphTable, 1218), "&#36051");  // 賓
    EXPECT_EQ(store.kanjiText(Table::GlyphTable, 1399), "&#26007");  // 斗
    EXPECT_EQ(store.kanjiText(Table::GlyphTable, 1582), "&#20882");  // 冒
    EXPECT_EQ(store.kanjiText(Table::GlyphTable, 1599), "&#30990");  // 礎
    // Rows that show the kanji of a row of another band, each with values of its own.
    for (auto [here, there] : {std::pair{1246, 688}, std::pair{1323, 459}, std::pair{1325, 1175},
                               std::pair{1483, 342}}) {
        if (const auto other = store.kanjiText(Table::GlyphTable, there)) {
            EXPECT_EQ(*store.kanjiText(Table::GlyphTable, here), *other) << here;
            EXPECT_NE(store.kanjiNumber(Table::NelsonTable, here),
                      store.kanjiNumber(Table::NelsonTable, there))
                << here;
        }
    }
}

TEST_F(CompoundsWindowContentTest, NelsonNumbersRiseAndStandOnce) {
    const Store& store = contentStore();
    for (const Band& band : {kBand7, kBand8}) {
        const NumberArray& nelson = *store.numberArray(Table::NelsonTable, band.number);
        EXPECT_TRUE(std::adjacent_find(nelson.begin(), nelson.end(), std::greater_equal<>()) ==
                    nelson.end())
            << "band " << band.number;
    }
    EXPECT_EQ(store.kanjiNumber(Table::NelsonTable, 1200), 1242);
    EXPECT_EQ(store.kanjiNumber(Table::NelsonTable, 1399), 2373);
    EXPECT_EQ(store.kanjiNumber(Table::NelsonTable, 1400), 2376);
    EXPECT_EQ(store.kanjiNumber(Table::NelsonTable, 1599), 4054);
    std::map<int, int> count;
    for (int row = 0; row < kKanjiCount; ++row) {
        if (const auto n = store.kanjiNumber(Table::NelsonTable, row)) {
            ++count[*n];
        }
    }
    for (int row = kBand7.first; row <= kBand8.last; ++row) {
        EXPECT_EQ(count[*store.kanjiNumber(Table::NelsonTable, row)], 1) << row;
    }
}

TEST_F(CompoundsWindowContentTest, StrokeCountBounds) {
    struct Case {
        Band band;
        int strokes;
        std::vector<int> rows;
    };
    // 懸 (1327) has 20 strokes as well as the 20 stored for 戒 (1328).
    const Case cases[] = {{kBand7, 4, {1207, 1232, 1251, 1263, 1399}},
                          {kBand7, 20, {1327, 1328}},
                          {kBand8, 4, {1401}},
                          {kBand8, 20, {1449}}};
    for (const Case& c : cases) {
        std::vector<int> rows;
        int least = 99;
        int most = 0;
        for (int row = c.band.first; row <= c.band.last; ++row) {
            const int strokes = *contentStore().kanjiNumber(Table::StrokeTable, row);
            least = std::min(least, strokes);
            most = std::max(most, strokes);
            if (strokes == c.strokes) {
                rows.push_back(row);
            }
        }
        EXPECT_EQ(rows, c.rows) << c.strokes << " strokes, band " << c.band.number;
        EXPECT_EQ(least, 4);
        EXPECT_EQ(most, 20);
    }
}

TEST_F(CompoundsWindowContentTest, NoReadingRows) {
    EXPECT_EQ(wordSearch(Table::OnReadingTable, "--", kBand7.first, kBand8.last),
              (std::vector<int>{1236, 1426}));
    EXPECT_EQ(kanjiNumbers(wordSearch(Table::KunReadingTable, "--", kBand7.first, kBand7.last)),
              (std::vector<int>{1201, 1206, 1207, 1211, 1219, 1247, 1249, 1256, 1257, 1258, 1261,
                                1265, 1275, 1301, 1317, 1345, 1346, 1350, 1352, 1357, 1375, 1381}));
    EXPECT_EQ(
        kanjiNumbers(wordSearch(Table::KunReadingTable, "--", kBand8.first, kBand8.last)),
        (std::vector<int>{1405, 1410, 1413, 1414, 1426, 1436, 1437, 1438, 1442, 1449, 1451, 1452,
                          1472, 1479, 1488, 1497, 1498, 1502, 1525, 1536, 1538, 1551, 1556, 1563,
                          1566, 1567, 1570, 1571, 1572, 1573, 1577, 1580, 1593, 1594, 1596, 1599}));
}

TEST_F(CompoundsWindowContentTest, MarksAndCapitalsStandOnlyInTheirRows) {
    struct Case {
        Table table;
        Band band;
        std::vector<int> rows;
    };
    auto kunMarks = [](std::string_view v) {
        return v != " -- " && v.find_first_of("~-") != v.npos;
    };
    const Case kun[] = {{Table::KunReadingTable, kBand7, {1227, 1253, 1261, 1275, 1289}},
                        {Table::KunReadingTable, kBand8, {1454, 1469, 1486, 1506, 1557, 1574}}};
    for (const Case& c : kun) {
        EXPECT_EQ(rowsWhere(c.table, c.band.first, c.band.last, kunMarks), c.rows);
    }
    EXPECT_EQ(rowsWhere(Table::KunReadingTable, kBand7.first, kBand8.last, hasCapital),
              std::vector<int>{1474});
    EXPECT_EQ(rowsWhere(Table::MeaningTable, kBand7.first, kBand7.last, hasCapital),
              (std::vector<int>{1206, 1250, 1398}));
    EXPECT_EQ(rowsWhere(Table::MeaningTable, kBand8.first, kBand8.last, hasCapital),
              (std::vector<int>{1424, 1441, 1450, 1474, 1480, 1595}));
    EXPECT_EQ(rowsWhere(Table::MeaningTable, kBand7.first, kBand7.last, holdingAnyOf("/")),
              (std::vector<int>{1231, 1250, 1253, 1368}));
    EXPECT_EQ(rowsWhere(Table::MeaningTable, kBand8.first, kBand8.last, holdingAnyOf("/")),
              (std::vector<int>{1419, 1430, 1455, 1469, 1567}));
    EXPECT_EQ(rowsWhere(Table::MeaningTable, kBand7.first, kBand7.last, holdingAnyOf("()")),
              (std::vector<int>{1250, 1261, 1265}));
    EXPECT_EQ(rowsWhere(Table::MeaningTable, kBand7.first, kBand8.last, holdingAnyOf("'")),
              (std::vector<int>{1213, 1459, 1500, 1555, 1566}));
    EXPECT_EQ(rowsWhere(Table::MeaningTable, kBand7.first, kBand8.last, holdingAnyOf("0123456789")),
              (std::vector<int>{1401, 1553, 1559, 1561}));
    EXPECT_TRUE(rowsWhere(Table::OnReadingTable, kBand7.first, kBand8.last, [](std::string_view v) {
                    return v != " -- " &&
                           v.find_first_not_of("abcdefghijklmnopqrstuvwxyz ,") != v.npos;
                }).empty());
}

TEST_F(CompoundsWindowContentTest, LongestValuesAndTheirRows) {
    const Longest cases[] = {
        {Table::OnReadingTable, kBand7.first, kBand7.last, 14, {1205, 1303}},
        {Table::KunReadingTable, kBand7.first, kBand7.last, 51, {1213}},
        {Table::MeaningTable, kBand7.first, kBand7.last, 76, {1282}},
        {Table::OnReadingTable, kBand8.first, kBand8.last, 19, {1468}},
        {Table::KunReadingTable, kBand8.first, kBand8.last, 53, {1464, 1531}},
        {Table::MeaningTable, kBand8.first, kBand8.last, 66, {1528}},
        {Table::CompoundGlyphTable, kFirstCompoundRow, kLastCompoundRow, 39, {644, 646}},
        {Table::CompoundKanaTable, kFirstCompoundRow, kLastCompoundRow, 121, {351}},
        {Table::CompoundRomajiTable, kFirstCompoundRow, kLastCompoundRow, 39, {351}},
        {Table::CompoundMeaningTable, kFirstCompoundRow, kLastCompoundRow, 64, {619}},
    };
    expectLongest(cases);
}

struct KanjiSearch {
    Table table;
    const char* term;
    std::vector<int> kanjiNumbers;
};

TEST_F(CompoundsWindowContentTest, KanjiWordSearchesFindExactlyTheirKanji) {
    const Table on = Table::OnReadingTable;
    const Table kun = Table::KunReadingTable;
    const Table meaning = Table::MeaningTable;
    const KanjiSearch band7[] = {
        {on, "shou", {1213, 1226, 1255, 1280, 1340, 1369}},
        {kun, "urei", {1300, 1319}},
        {kun, "ureu", {1309, 1319}},
        {kun, "ureeru", {1309}},
        {meaning, "detest", {1318}},
        {meaning, "destroy", {1386}},
        {meaning, "relax", {1215}},
        {meaning, "unpleasant", {1205}},
        {meaning, "collapse", {1242}},
        {meaning, "repose", {1321}},
        {meaning, "humble", {}},
        {meaning, "math", {}},
        {meaning, "sake", {}},
        {meaning, "(humble)", {1262}},
        {meaning, "(math.)", {1266}},
        {meaning, "sak\xE9", {1400}},
        {kun, "zukushi", {}},
        {kun, "iku", {}},
        {kun, "hei", {}},
        {kun, "~zukushi", {1228}},
        {kun, "iku~", {1254}},
        {kun, "hei~", {1262}},
        {kun, "o~", {1276}},
        {kun, "on~", {1276}},
        {kun, "mi~", {1276}},
        {kun, "o", {1230}},
    };
    for (const KanjiSearch& s : band7) {
        EXPECT_EQ(kanjiNumbers(wordSearch(s.table, s.term, kBand7.first, kBand7.last)),
                  s.kanjiNumbers)
            << tableName(s.table) << " \"" << s.term << "\"";
    }
    const KanjiSearch band8[] = {
        {kun, "~sai", {1455}},        {kun, "tai", {1475}},
        {kun, "tai~", {1507}},        {kun, "ama", {}},
        {kun, "ama~", {1558}},        {kun, "uki", {1487}},
        {kun, "uki~", {1487}},        {kun, "kuse", {1575}},
        {kun, "~kuse", {1575}},       {kun, "iwan-ya", {1470}},
        {kun, "mashite", {1470}},     {meaning, "earth", {}},
        {meaning, "earth's", {1460}}, {meaning, "crust", {1460}},
        {meaning, "japan", {1425}},   {meaning, "thai", {1475}},
    };
    for (const KanjiSearch& s : band8) {
        EXPECT_EQ(kanjiNumbers(wordSearch(s.table, s.term, kBand8.first, kBand8.last)),
                  s.kanjiNumbers)
            << tableName(s.table) << " \"" << s.term << "\"";
    }
    // Over every kanji built so far.
    const KanjiSearch all[] = {
        {kun, "sai", {}}, {kun, "iwan", {}}, {kun, "nami", {343, 826, 1484}}};
    for (const KanjiSearch& s : all) {
        EXPECT_EQ(kanjiNumbers(wordSearch(s.table, s.term, 0, kKanjiCount - 1)), s.kanjiNumbers)
            << tableName(s.table) << " \"" << s.term << "\"";
    }
}

TEST_F(CompoundsWindowContentTest, CompoundSearchesFindTheirRows) {
    const Table meaning = Table::CompoundMeaningTable;
    const Table romaji = Table::CompoundRomajiTable;
    const int first = kFirstCompoundRow;
    const int last = kLastCompoundRow;
    EXPECT_EQ(wordSearch(meaning, "", first, last), std::vector<int>{327});
    EXPECT_TRUE(wordSearch(romaji, "", first, last).empty());
    EXPECT_EQ(wordSearch(meaning, "resourcfulness", first, last), std::vector<int>{621});
    const auto intelligence = wordSearch(meaning, "intelligence", first, last);
    EXPECT_EQ(std::count(intelligence.begin(), intelligence.end(), 621), 0);
    EXPECT_EQ(wordSearch(romaji, "keihanshin", first, last), std::vector<int>{331});
    EXPECT_EQ(wordSearch(romaji, "diplomat", first, last), std::vector<int>{435});
    EXPECT_EQ(wordSearch(romaji, "deshi", first, last), std::vector<int>{488});
    EXPECT_EQ(wordSearch(romaji, "teshi", first, last), std::vector<int>{488});
    EXPECT_EQ(wordSearch(romaji, "deshi-iri", first, last), std::vector<int>{489});

    struct Kana {
        const char* term;
        std::vector<int> rows;
    };
    const Kana kana[] = {{"まんびき", {321}},
                         {"でしいり", {488, 489}},
                         {"しんぱい", {508}},
                         {"ばんのう", {}},
                         {"けいてい", {}}};
    for (const Kana& k : kana) {
        EXPECT_EQ(kanaSearch(references(k.term) + ";", first, last), k.rows) << k.term;
    }
    const auto brothers = kanaSearch(references("きょうだい") + ";", first, last);
    EXPECT_NE(std::find(brothers.begin(), brothers.end(), 334), brothers.end());
    EXPECT_EQ(std::find(brothers.begin(), brothers.end(), 351), brothers.end());
}

}  // namespace
}  // namespace quillory::dictionary::testing
