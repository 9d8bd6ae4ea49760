// Form4's share: compounds of chunks 6, 7 and 8.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ContentFixture.h"

namespace quillory::dictionary::testing {
namespace {

constexpr int kChunk6First = 1880;  // KanjiIndex 600 to 699
constexpr int kChunk6Last = 2179;
constexpr int kChunk7First = 2180;  // KanjiIndex 700 to 799
constexpr int kChunk7Last = 2479;
constexpr int kChunk8First = 2480;  // KanjiIndex 800 to 899
constexpr int kChunk8Last = 2779;

using Form4ContentTest = ShareContentTest<"Form4">;

TEST_F(Form4ContentTest, BuildsChunksSixSevenAndEightInOrder) {
    Store store;
    buildShare("Form4", store);
    const std::vector<ArrayId> expected = compoundArrays({6, 7, 8});
    EXPECT_EQ(store.buildRecord(), expected);
    for (const ArrayId& id : expected) {
        EXPECT_EQ(store.textArray(id.table, id.part)->size(), 300U) << tableName(id.table);
    }
}

TEST_F(Form4ContentTest, BlankRowsAreExactlyTheEmptySlotRows) {
    struct Case {
        int first, last;
        std::vector<int> blank;
    };
    const Case cases[] = {
        {kChunk6First, kChunk6Last, {1884, 1885, 1927, 1999, 2007, 2008, 2025, 2026,
                                     2031, 2032, 2042, 2043, 2044, 2050, 2055, 2056,
                                     2060, 2061, 2062, 2067, 2068, 2131}},
        {kChunk7First, kChunk7Last, {2257, 2390, 2391, 2392, 2415, 2416}},
        {kChunk8First, kChunk8Last, {2590, 2622, 2623, 2647, 2671, 2716, 2731, 2779}},
    };
    for (const Case& c : cases) {
        for (Table table : kCompoundTables) {
            EXPECT_EQ(
                rowsWhere(table, c.first, c.last, [](std::string_view v) { return v.empty(); }),
                c.blank)
                << tableName(table) << " from " << c.first;
        }
    }
}

TEST_F(Form4ContentTest, CompoundSlotsListTheirCompoundsInOrder) {
    // Some rows lack their slot's kanji and still belong to the slot.
    const SlotCompounds slots[] = {
        {600, {"芸者", "芸能", "芸術"}},
        {601, {"芽生", "", ""}},
        {625, {"群役所", "郡制", "郡部"}},
        {654, {"", "", ""}},
        {675, {"墓地", "墓碑", "ぼひょう"}},
        {676, {"境内", "境界", "怪致"}},
        {699, {"志士", "志向", "志望"}},
        {725, {"柱石", "柱状", ""}},
        {728, {"検定", "けんさ", "検問"}},
        {747, {"率先", "率直", "卒倒"}},
        {770, {"", "", ""}},
        {771, {"職工", "織り目", "織物"}},
        {776, {"職人", "職員", "職業"}},
        {778, {"能力", "", ""}},
        {800, {"資本", "資金", "資格"}},
        {837, {"処女", "処処", "処決"}},
        {847, {"后妃", "", ""}},
        {854, {"城下", "城戸", "場内"}},
        {859, {"村立", "存外", "存念"}},
        {885, {"延び延び", "延長", "延期"}},
        {899, {"揮発", "揮発油", ""}},
    };
    expectSlotCompounds(slots);
    // Written forms in kana hold their reading as their kana value.
    for (int row : {2107, 2265}) {
        EXPECT_EQ(*textAt(Table::CompoundKanaTable, row), *textAt(Table::CompoundGlyphTable, row));
    }
}

TEST_F(Form4ContentTest, TellingRowsHoldTheirFourValues) {
    struct Row {
        int row;
        const char *kana, *glyph, *romaji, *meaning;
    };
    const Row rows[] = {
        {1880, "&#12370;&#12356;&#12375;&#12419", "&#33464;&#32773", " geisha ",
         " geisha , singing girl , entertainer "},
        {1955, "&#12368;&#12435;&#12420;&#12367;&#12375;&#12423", "&#32676;&#24441;&#25152",
         " gunyakusho ", " county assembly "},
        {1986, "&#12364;&#12435;&#12375;&#12423", "&#39000;&#26360", " gansho ",
         " written application / petition "},
        {2087, "&#12384;&#12435;&#12383;&#12356", "&#22243;&#20307", " dantai ",
         " corporation , party , body , organization , group , association , entity "},
        {2107, "&#12412;&#12402;&#12423;&#12358", "&#12412;&#12402;&#12423;&#12358", " bohyou ",
         " grave marker , tombstone "},
        {2110, "&#12369;&#12356;&#12385", "&#24618;&#33268", " keichi ", " scenery of the area "},
        {2132, "&#12415;&#12385;&#12403;&#12365;&#12356;&#12428;&#12427",
         "&#23566;&#12365;&#20837;&#12428;&#12427", " michibiki ireru ",
         " lead into , induce , introduce "},
        {2133, "&#12415;&#12385;&#12403;&#12365;&#12367;&#12384;&#12427",
         "&#23566;&#12365;&#19979;&#12427", " michibiki kudaru ", " bring down "},
        {2179, "&#12375;&#12412;&#12358", "&#24535;&#26395", " shibou ",
         " desire , ambition , choice "},
        {2180, "&#12362;&#12358;&#12406;&#12435", "&#24540;&#20998", " oubun ",
         " appropriate , reasonable "},
        {2255, "&#12385;&#12421;&#12358;&#12379;&#12365", "&#26609;&#30707", " chuuseki ",
         " pillar , mainstay , cornerstone "},
        {2256, "&#12385;&#12421;&#12358;&#12376;&#12423;&#12358", "&#26609;&#29366", " chuujou ",
         " columnar , pillar-like "},
        {2264, "&#12369;&#12435;&#12390;&#12356", "&#26908;&#23450", " kentei ",
         " official certification , approval , authorization , examination , inspection "},
        {2265, "&#12369;&#12435;&#12373", "&#12369;&#12435;&#12373", " kensa ",
         " inspection , examination "},
        {2295, "&#12376;&#12421;&#12435;&#12369;&#12387;&#12375;&#12423;&#12358",
         "&#28310;&#27770;&#21213", " junkesshou ", " semifinals "},
        {2306, "&#12418;&#12360;&#12354;&#12364;&#12427", "&#29123;&#12360;&#19978;&#12364;&#12427",
         " moeagaru ", " blaze up , burn up "},
        {2323, "&#12381;&#12387;&#12392;&#12358", "&#21330;&#20498", " sottou ",
         " fainting , swooning "},
        {2393, "&#12375;&#12423;&#12387;&#12371;&#12358", "&#32887;&#24037", " shokkou ",
         " weaver "},
        {2438, "&#12379;&#12388;&#12426;&#12388;&#12377;&#12427", "&#35373;&#31435;&#12377;&#12427",
         " setsuritsu suru ", " establish , found , organize , promote , incorporate "},
        {2479, "&#12383;&#12356;&#12375;&#12419;&#12367", "&#36024;&#20511", " taishaku ",
         " loan , debit and credit , lending and borrowing "},
        {2480, "&#12375;&#12411;&#12435", "&#36039;&#26412", " shihon ", " capital , fund "},
        {2522, "&#12393;&#12358;&#12375;&#12423;&#12367", "&#37509;&#33394", "doushoku ",
         " copper colored "},
        {2571, "&#12365;&#12423;&#12358;&#12365;&#12421;&#12358;&#12375;&#12419",
         "&#20379;&#32102;&#32773", " kyoukyuusha ", " supplier "},
        {2573, "&#12399;&#12356;&#12367", "&#20467;&#21477", " haiku ",
         " 17 syllable poem in 3 lines of 5, 7, and 5 syllables "},
        {2621, "&#12371;&#12358;&#12402", "&#21518;&#22915", " kouhi ", " queen "},
        {2644, "&#12376;&#12423;&#12358;&#12394;&#12356", "&#22580;&#20869", " jounai ",
         " inside the castle "},
        {2657, "&#12381;&#12435;&#12426;&#12388", "&#26449;&#31435", " sonritsu ",
         " existence , subsistence "},
        {2724, "&#12402;&#12412;&#12375;&#12395;&#12377;&#12427",
         "&#24178;&#20094;&#12395;&#12377;&#12427", " hiboshi ni suru ", " starve to death "},
        {2760, "&#12363;&#12367;&#12385;&#12423;&#12358", "&#25313;&#24373", " kakuchou ",
         " extension , expansion , increase , enlargement , aggrandizement , increase , "
         "dilation "},
        {2778, "&#12365;&#12399;&#12388;&#12422", "&#25582;&#30330;&#27833", " kihatsuyu ",
         " gasoline , petrol "},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(textAt(Table::CompoundKanaTable, r.row), r.kana) << r.row;
        EXPECT_EQ(textAt(Table::CompoundGlyphTable, r.row), r.glyph) << r.row;
        EXPECT_EQ(textAt(Table::CompoundRomajiTable, r.row), r.romaji) << r.row;
        EXPECT_EQ(textAt(Table::CompoundMeaningTable, r.row), r.meaning) << r.row;
    }
}

TEST_F(Form4ContentTest, RowsSharedWithOtherSlotsHoldTheirValues) {
    struct Pair {
        int here, there;
        bool sameMeaning;
    };
    // 師 twice (688 and 1246); 率先 under 卒 and 率; 柱's compounds in 査's slot, their meanings
    // apart; 演's compounds again in 潟's slot.
    const Pair pairs[] = {{2144, 3818, true}, {2145, 3819, true}, {2146, 3820, true},
                          {2321, 1512, true}, {2255, 1067, true}, {2256, 1068, false},
                          {2257, 1069, true}, {2297, 4625, true}, {2298, 4626, true},
                          {2299, 4627, true}};
    for (const Pair& p : pairs) {
        for (Table table : kCompoundTables) {
            const auto there = textAt(table, p.there);
            if (there && (p.sameMeaning || table != Table::CompoundMeaningTable)) {
                EXPECT_EQ(*textAt(table, p.here), *there)
                    << tableName(table) << " rows " << p.here << " and " << p.there;
            }
        }
    }
    EXPECT_EQ(textAt(Table::CompoundMeaningTable, 2144), " teacher and student ");
}

TEST_F(Form4ContentTest, RomajiFollowsTheChunkRules) {
    const Table romaji = Table::CompoundRomajiTable;
    EXPECT_EQ(rowsWhere(romaji, kChunk6First, kChunk6Last, severalWords),
              (std::vector<int>{1900, 1910, 1912, 1944, 1989, 1997, 2070, 2080, 2090, 2095, 2111,
                                2132, 2133, 2161, 2171}));
    EXPECT_EQ(rowsWhere(romaji, kChunk8First, kChunk8Last, severalWords),
              (std::vector<int>{2507, 2510, 2512, 2531, 2537, 2540, 2545, 2552, 2594, 2627, 2641,
                                2678, 2724, 2741, 2742, 2765}));
    // Every する and な ending of chunk 6 is a word of its own.
    for (int row = kChunk6First; row <= kChunk6Last; ++row) {
        const std::string glyph(*textAt(Table::CompoundGlyphTable, row));
        const std::string value(*textAt(romaji, row));
        if (glyph.size() > 15 && glyph.substr(glyph.size() - 15) == "&#12377;&#12427") {
            EXPECT_EQ(value.substr(value.size() - 6), " suru ") << row;
        }
    }
    EXPECT_TRUE(rowsWhere(romaji, kChunk6First, kChunk8Last, [](std::string_view v) {
                    return v.find_first_not_of(" abcdefghijklmnopqrstuvwxyz") != v.npos;
                }).empty());
    for (const char* mark : {"oo", "cch", ",", "  "}) {
        EXPECT_TRUE(rowsWhere(romaji, kChunk6First, kChunk8Last, holding(mark)).empty()) << mark;
    }
}

TEST_F(Form4ContentTest, MeaningMarksStandOnlyInTheirRows) {
    const Table meaning = Table::CompoundMeaningTable;
    EXPECT_EQ(rowsWhere(meaning, kChunk6First, kChunk6Last, holding("/")), std::vector<int>{1986});
    EXPECT_TRUE(rowsWhere(meaning, kChunk8First, kChunk8Last, [](std::string_view v) {
                    return v.find_first_not_of(
                               " ,abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                               "0123456789'-") != v.npos;
                }).empty());
    EXPECT_EQ(rowsWhere(meaning, kChunk6First, kChunk8Last,
                        [](std::string_view v) { return v.find_first_of("0123456789") != v.npos; }),
              (std::vector<int>{2573, 2727}));
    for (const char* mark : {"&", "(", "~", "?", "\xE9"}) {
        EXPECT_TRUE(rowsWhere(meaning, kChunk6First, kChunk8Last, holding(mark)).empty()) << mark;
    }
}

TEST_F(Form4ContentTest, LongestValuesAndTheirRows) {
    const Longest cases[] = {
        {Table::CompoundGlyphTable, kChunk6First, kChunk6Last, 39, {1912, 2132, 2161}},
        {Table::CompoundKanaTable,
         kChunk6First,
         kChunk6Last,
         55,
         {1893, 1902, 1979, 2005, 2046, 2082, 2083, 2095, 2132, 2133}},
        {Table::CompoundRomajiTable, kChunk6First, kChunk6Last, 18, {2133}},
        {Table::CompoundMeaningTable, kChunk6First, kChunk6Last, 74, {2087}},
        {Table::CompoundGlyphTable, kChunk7First, kChunk7Last, 39, {2306, 2401}},
        {Table::CompoundKanaTable, kChunk7First, kChunk7Last, 63, {2295, 2386}},
        {Table::CompoundRomajiTable, kChunk7First, kChunk7Last, 17, {2438}},
        {Table::CompoundMeaningTable, kChunk7First, kChunk7Last, 78, {2264}},
        {Table::CompoundGlyphTable,
         kChunk8First,
         kChunk8Last,
         39,
         {2554, 2602, 2627, 2678, 2717, 2724}},
        {Table::CompoundKanaTable, kChunk8First, kChunk8Last, 63, {2571}},
        {Table::CompoundRomajiTable, kChunk8First, kChunk8Last, 17, {2724}},
        {Table::CompoundMeaningTable, kChunk8First, kChunk8Last, 87, {2760}},
    };
    expectLongest(cases);
}

TEST_F(Form4ContentTest, SearchesFindExactlyTheirRows) {
    const Search searches[] = {
        // The romaji of 銅色 lacks its opening blank, so a word search misses it.
        {Table::CompoundRomajiTable, "doushoku", {}},
        {Table::CompoundRomajiTable, "bohyou", {2107}},
        {Table::CompoundRomajiTable, "michibiki", {2132, 2133}},
        {Table::CompoundRomajiTable, "suru", {1900, 1910, 1989, 1997, 2090, 2095, 2111, 2207,
                                              2213, 2219, 2268, 2285, 2375, 2377, 2378, 2438,
                                              2450, 2537, 2545, 2552, 2641, 2724, 2741, 2765}},
        {Table::CompoundMeaningTable, "petition", {1986}},
        {Table::CompoundMeaningTable, "syllables", {2573}},
        {Table::CompoundMeaningTable, "weaver", {2393}},
    };
    expectWordSearches(searches, kChunk6First, kChunk8Last);
    EXPECT_EQ(kanaSearch(references("けんさ"), kChunk6First, kChunk8Last), std::vector<int>{2265});
    // The kana search finds every reading inside the term: ぼひ (墓碑) stands in ぼひょう.
    EXPECT_EQ(kanaSearch(references("ぼひょう"), kChunk6First, kChunk8Last),
              (std::vector<int>{2106, 2107}));
}

}  // namespace
}  // namespace quillory::dictionary::testing
