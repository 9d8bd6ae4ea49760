// The grade table window's share: compounds of chunks 4 and 5.
#include <gtest/gtest.h>

#include <vector>

#include "ContentFixture.h"

namespace quillory::dictionary::testing {
namespace {

constexpr int kChunk4First = 1280;  // KanjiIndex 400 to 499
constexpr int kChunk4Last = 1579;
constexpr int kChunk5First = 1580;  // KanjiIndex 500 to 599
constexpr int kChunk5Last = 1879;

using GradeTableWindowContentTest = ShareContentTest<"GradeTableWindow">;

TEST_F(GradeTableWindowContentTest, BuildsChunkFourThenChunkFive) {
    Store store;
    buildShare("GradeTableWindow", store);
    const std::vector<ArrayId> expected = compoundArrays({4, 5});
    EXPECT_EQ(store.buildRecord(), expected);
    for (const ArrayId& id : expected) {
        EXPECT_EQ(store.textArray(id.table, id.part)->size(), 300U) << tableName(id.table);
    }
}

TEST_F(GradeTableWindowContentTest, BlankRowsAreExactlyTheEmptySlotRows) {
    const std::vector<int> blank4{1371, 1372, 1423, 1462, 1501, 1574, 1575, 1576};
    const std::vector<int> blank5{1599, 1600, 1612, 1619, 1620, 1621, 1715, 1716, 1717};
    for (Table table : kCompoundTables) {
        EXPECT_EQ(emptyRows(table, kChunk4First, kChunk4Last), blank4) << tableName(table);
        EXPECT_EQ(emptyRows(table, kChunk5First, kChunk5Last), blank5) << tableName(table);
    }
}

TEST_F(GradeTableWindowContentTest, CompoundSlotsListTheirCompoundsInOrder) {
    const SlotCompounds slots[] = {
        {400, {"落下", "落ち目", "落ち失せる"}},
        {430, {"院長", "", ""}},
        {440, {"不人情", "不公平", "不本意"}},
        {477, {"卒去", "率先", "卒業"}},
        {494, {"堂内", "堂守", "堂々巡り"}},
        {498, {"", "", ""}},
        {499, {"失礼", "失敗", "失業"}},
        {500, {"好人物", "好奇心", "好評"}},
        {506, {"察知", "", ""}},
        {513, {"", "", ""}},
        {514, {"健全", "健忘", "健康"}},
        {529, {"散文", "散り乱れる", "散髪屋"}},
        {599, {"良い人", "良心", "良性"}},
    };
    expectSlotCompounds(slots);
}

TEST_F(GradeTableWindowContentTest, TellingRowsHoldTheirFourValues) {
    struct Row {
        int row;
        const char *kana, *glyph, *romaji, *meaning;
    };
    const Row rows[] = {
        {1280, "&#12425;&#12387;&#12363", "&#33853;&#19979", " rakka ", " falling , descent "},
        {1389, "&#12398;&#12415;&#12354;&#12363;&#12377", "&#39154;&#12415;&#26126;&#12363;&#12377",
         " nomiakasu ", " drink all night "},
        {1391, "&#12363;&#12435;&#12354;&#12356", "&#39208;&#20869", " kannai ",
         " in the building "},
        {1498, "&#12363;&#12370;&#12435", "&#21152;&#28187", " kagen ",
         " addition and subtraction , allowance for , degree , condition , moderation , "
         "adjustment "},
        {1512, "&#12381;&#12387;&#12379;&#12435", "&#29575;&#20808", " sossen ",
         " taking the initiative "},
        {1515, "&#12365;&#12423;&#12358;&#12393;&#12358;&#12367;&#12415;&#12354;&#12356",
         "&#21332;&#21516;&#32068;&#21512", " kyoudou kumiai ", " partnership , co-operative "},
        {1520, "&#12399;&#12363;&#12379", "&#21338;&#22763", " Hakase ",
         " Doctor of Philosophy , Ph.D / D.Phil "},
        {1560, "&#12363;&#12383;&#12420;&#12406;&#12426", "&#22411;&#30772;&#12426", " katayuburi ",
         " unusual , strange , novel "},
        {1565, "&#12360;&#12435;&#12406;&#12435", "&#22633;&#20998", " embun ",
         " salinity , salt "},
        {1579, "&#12375;&#12388;&#12366;&#12423;&#12358", "&#22833;&#26989", " shitsugyou ",
         " umemployment "},
        {1580, "&#12371;&#12358;&#12376;&#12435;&#12406;&#12388", "&#22909;&#20154;&#29289",
         " koujinbutsu ", " good natured man "},
        {1622, "&#12369;&#12435;&#12380;&#12435", "&#20581;&#20840", " kenzen ",
         " health , soundness "},
        {1665, "&#12365;&#12421;&#12358;&#12379;&#12356;&#12375;&#12421", "&#25937;&#19990;&#20027",
         " Kyuuseishu ", " Saviour , Messiah "},
        {1668, "&#12385;&#12426;&#12415;&#12384;&#12428;&#12427",
         "&#25955;&#12426;&#20081;&#12428;&#12427", " chirimidareru ",
         " disperse in all directions , scattered around "},
        {1744, "&#12393;&#12367;&#12420;&#12367", "&#27602;&#34220", " dokuyaku ",
         " poison , poisonous drug"},
        {1751, "&#12365;&#12421;&#12358;&#12376;&#12435;&#12371;&#12358;&#12371;&#12367",
         "&#27714;&#20154;&#24195;&#21578", " kyuujin koukoku ", " help wanted ad "},
        {1842, "&#12420;&#12367;&#12381;&#12367", "&#32004;&#26463", " yakusoku ",
         " pledge , promise , appointment , date , contract , agreement , covenant "},
        {1879, "&#12426;&#12423;&#12358;&#12379;&#12356", "&#33391;&#24615", " ryousei ",
         " benign tumor "},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(textAt(Table::CompoundKanaTable, r.row), r.kana) << r.row;
        EXPECT_EQ(textAt(Table::CompoundGlyphTable, r.row), r.glyph) << r.row;
        EXPECT_EQ(textAt(Table::CompoundRomajiTable, r.row), r.romaji) << r.row;
        EXPECT_EQ(textAt(Table::CompoundMeaningTable, r.row), r.meaning) << r.row;
    }
    EXPECT_EQ(textAt(Table::CompoundRomajiTable, 1695), " tsukunoma ");
    EXPECT_EQ(textAt(Table::CompoundGlyphTable, 1564), "&#22530;&#12293;&#24033;&#12426");
}

TEST_F(GradeTableWindowContentTest, RepeatedRecordsHoldTheSameFourValues) {
    struct Pair {
        int first, second;
    };
    // 健 twice in this share; 億, 鉄 and 率先 again in later chunks, when those are built.
    const Pair pairs[] = {{1451, 1622}, {1452, 1623}, {1453, 1624}, {1457, 4049},
                          {1458, 4050}, {1459, 4051}, {1361, 5660}, {1512, 2321}};
    for (const Pair& p : pairs) {
        for (Table table : kCompoundTables) {
            const auto second = textAt(table, p.second);
            if (second) {
                EXPECT_EQ(*textAt(table, p.first), *second)
                    << tableName(table) << " rows " << p.first << " and " << p.second;
            }
        }
    }
    EXPECT_EQ(wordSearch(Table::CompoundRomajiTable, "kenzen", kChunk4First, kChunk5Last),
              (std::vector<int>{1451, 1622}));
    EXPECT_EQ(kanaSearch(references("けんぜん"), kChunk4First, kChunk5Last),
              (std::vector<int>{1451, 1622}));
}

TEST_F(GradeTableWindowContentTest, RomajiFollowsEachChunksRules) {
    const Table romaji = Table::CompoundRomajiTable;
    EXPECT_EQ(rowsWhere(romaji, kChunk4First, kChunk4Last, severalWords),
              (std::vector<int>{1295, 1302, 1307, 1317, 1318, 1325, 1328, 1331, 1333,
                                1338, 1397, 1399, 1439, 1459, 1510, 1515, 1526, 1527,
                                1529, 1539, 1553, 1557, 1559, 1566, 1567}));
    EXPECT_EQ(rowsWhere(romaji, kChunk4First, kChunk4Last, holding(" suru ")),
              (std::vector<int>{1317, 1318, 1325, 1331, 1338, 1510, 1526, 1527}));
    EXPECT_EQ(rowsWhere(romaji, kChunk5First, kChunk5Last, severalWords),
              (std::vector<int>{1587, 1588, 1634, 1687, 1714, 1736, 1738, 1739, 1751, 1786, 1805,
                                1841, 1850, 1862, 1865, 1872, 1877}));
    EXPECT_EQ(textAt(romaji, 1714), " an no jou ");
    // ん is n before b, m and p but for 塩分; っち is tch in chunk 5.
    EXPECT_EQ(rowsWhere(romaji, kChunk4First, kChunk5Last,
                        [](std::string_view v) {
                            return v.find("mb") != v.npos || v.find("mp") != v.npos ||
                                   v.find("mm") != v.npos;
                        }),
              std::vector<int>{1565});
    EXPECT_EQ(rowsWhere(romaji, kChunk4First, kChunk4Last, holding("nb")),
              (std::vector<int>{1382, 1452}));
    EXPECT_EQ(rowsWhere(romaji, kChunk4First, kChunk4Last, holding("np")), std::vector<int>{1325});
    EXPECT_EQ(rowsWhere(romaji, kChunk5First, kChunk5Last, holding("tch")),
              (std::vector<int>{1598, 1637, 1688, 1793}));
    EXPECT_TRUE(rowsWhere(romaji, kChunk4First, kChunk5Last, holding("cch")).empty());
    EXPECT_TRUE(rowsWhere(romaji, kChunk4First, kChunk5Last, holding(",")).empty());
    EXPECT_TRUE(rowsWhere(romaji, kChunk4First, kChunk5Last, holding("oo")).empty());
    EXPECT_EQ(rowsWhere(romaji, kChunk4First, kChunk5Last, hasCapital),
              (std::vector<int>{1520, 1665}));
}

TEST_F(GradeTableWindowContentTest, MeaningMarksStandOnlyInTheirRows) {
    const Table meaning = Table::CompoundMeaningTable;
    EXPECT_EQ(rowsWhere(meaning, kChunk4First, kChunk4Last, holding("/")),
              (std::vector<int>{1346, 1370, 1520}));
    EXPECT_TRUE(rowsWhere(meaning, kChunk4First, kChunk4Last, [](std::string_view v) {
                    return v.find_first_not_of(
                               " ,abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                               "0123456789-/'.") != v.npos;
                }).empty());
    struct Case {
        std::string_view marks;
        std::vector<int> rows;
    };
    const Case chunk5[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", {1640, 1665, 1700, 1747, 1812, 1838, 1839}},
        {"'", {1587, 1642, 1721, 1854, 1855, 1876}},
        {"/", {1684, 1757, 1844}},
        {".", {1838, 1839}},
        {"-", {1686}},
        {"0123456789&;()", {}},
    };
    for (const Case& c : chunk5) {
        EXPECT_EQ(rowsWhere(meaning, kChunk5First, kChunk5Last,
                            [&](std::string_view v) { return v.find_first_of(c.marks) != v.npos; }),
                  c.rows)
            << "\"" << c.marks << "\"";
    }
    EXPECT_EQ(rowsWhere(meaning, kChunk5First, kChunk5Last, holding("/")),
              rowsWhere(meaning, kChunk5First, kChunk5Last, holding(" / ")));
}

TEST_F(GradeTableWindowContentTest, LongestValuesAndTheirRows) {
    const Longest cases[] = {
        {Table::CompoundGlyphTable, kChunk4First, kChunk4Last, 39, {1282, 1389, 1390, 1553}},
        {Table::CompoundKanaTable, kChunk4First, kChunk4Last, 71, {1457, 1515}},
        {Table::CompoundRomajiTable, kChunk4First, kChunk4Last, 16, {1456, 1515}},
        {Table::CompoundMeaningTable, kChunk4First, kChunk4Last, 89, {1498}},
        {Table::CompoundGlyphTable, kChunk5First, kChunk5Last, 39, {1668}},
        {Table::CompoundKanaTable, kChunk5First, kChunk5Last, 71, {1751}},
        {Table::CompoundRomajiTable, kChunk5First, kChunk5Last, 17, {1751}},
        {Table::CompoundMeaningTable, kChunk5First, kChunk5Last, 73, {1842}},
    };
    expectLongest(cases);
}

TEST_F(GradeTableWindowContentTest, SearchesFindExactlyTheirRows) {
    const Search searches[] = {
        {Table::CompoundMeaningTable, "poison", {1596, 1744}},
        {Table::CompoundMeaningTable, "drug", {}},
        {Table::CompoundRomajiTable, "kyuuseishu", {1665}},
        {Table::CompoundRomajiTable, "kannai", {1391}},
        {Table::CompoundRomajiTable, "kanai", {}},
        {Table::CompoundRomajiTable, "katayaburi", {}},
        {Table::CompoundRomajiTable, "enbun", {}},
        {Table::CompoundRomajiTable, "sossen", {1512}},
    };
    expectWordSearches(searches, kChunk4First, kChunk5Last);
    // The kana of 館内 reads かんあい: its own reading does not find it.
    EXPECT_EQ(kanaSearch(references("かんない"), kChunk4First, kChunk5Last), std::vector<int>{});
    EXPECT_EQ(kanaSearch(references("かんあい"), kChunk4First, kChunk5Last),
              std::vector<int>{1391});
}

}  // namespace
}  // namespace quillory::dictionary::testing
