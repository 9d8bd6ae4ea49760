// The print host's share: all seven kanji tables of bands 9 and 10, compounds of chunk 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "ContentFixture.h"

namespace quillory::dictionary::testing {
namespace {

constexpr int kFirstRow = 1600;  // bands 9 and 10 hold KanjiIndex 1600 to 1944
constexpr int kBand10Start = 1800;
constexpr int kLastRow = 1944;
constexpr int kFirstCompoundRow = 3080;  // chunk 10
constexpr int kLastCompoundRow = 3379;

using PrintHostContentTest = ShareContentTest<"PrintHost">;

TEST_F(PrintHostContentTest, BuildsItsEighteenArraysInOrderAndNothingElse) {
    Store store;
    buildShare("PrintHost", store);
    const std::vector<ArrayId> expected{
        {Table::GlyphTable, 9},           {Table::GlyphTable, 10},
        {Table::KanjiNumberTable, 9},     {Table::KanjiNumberTable, 10},
        {Table::NelsonTable, 9},          {Table::NelsonTable, 10},
        {Table::OnReadingTable, 9},       {Table::OnReadingTable, 10},
        {Table::KunReadingTable, 10},     {Table::MeaningTable, 10},
        {Table::StrokeTable, 10},         {Table::KunReadingTable, 9},
        {Table::MeaningTable, 9},         {Table::StrokeTable, 9},
        {Table::CompoundKanaTable, 10},   {Table::CompoundGlyphTable, 10},
        {Table::CompoundRomajiTable, 10}, {Table::CompoundMeaningTable, 10},
    };
    EXPECT_EQ(store.buildRecord(), expected);
    EXPECT_EQ(store.textArray(Table::GlyphTable, 9)->size(), 200U);
    EXPECT_EQ(store.textArray(Table::MeaningTable, 10)->size(), 145U);
    EXPECT_EQ(store.numberArray(Table::StrokeTable, 10)->size(), 145U);
    EXPECT_EQ(store.textArray(Table::CompoundMeaningTable, 10)->size(), 300U);
}

TEST_F(PrintHostContentTest, TellingKanjiRowsHoldTheirSevenValues) {
    struct Row {
        int kanjiIndex;
        const char* glyph;
        int nelson, strokes;
        const char *on, *kun, *meaning;
    };
    const Row rows[] = {
        {1600, "&#31049", 4096, 9, " shi ", " -- ", " happiness "},
        {1762, "&#35440", 5609, 13, " kitsu ",
         " tsumu , tsumaru , najiru , tsumaranai , tsumari , ~zume ",
         " packed , blocked , rebuke , trifling , uninteresting , eventually "},
        {1767, "&#35531", 5645, 15, " shin , shou , jou , sei ", " shoujiru , kou , ukeru ",
         " requesting , inviting , usher in , ask , request , solicit "},
        {1799, "&#36339", 5877, 13, " chou ", " haneru , odoru , tobu , hane ",
         " leap , spring up , hop , jerk , prance , bound , splashes "},
        {1800, "&#36362", 5882, 14, " you ", " odoru , odori ",
         " dance , leap , skip , dancing , step "},
        {1814, "&#36796", 6010, 5, " -- ", " komu , komeru , komi ",
         " crowded , include , load a gun , mixture , line of plants "},
        {1860, "&#37444", 6263, 13, " tetsu ", " kurogane ", " iron , steel , iron blue "},
        {1868, "&#32244", 6300, 14, " ren ", " neru , neri ",
         " refine metals , drill , train , polish sentences , tempering "},
        {1899, "&#38626", 6517, 19, " ri ", " hanareru , sakaru , hanasu , hanare ",
         " separation , digress , be 3 miles away , separated by 3 years , leave , isolate , "
         "sever "},
        {1944, "&#40802", 7093, 17, " rei ", " yowai ", " age "},
    };
    const Store& store = contentStore();
    for (const Row& r : rows) {
        const int k = r.kanjiIndex;
        EXPECT_EQ(store.kanjiText(Table::GlyphTable, k), r.glyph) << k;
        EXPECT_EQ(store.kanjiNumber(Table::KanjiNumberTable, k), k + 1) << k;
        EXPECT_EQ(store.kanjiNumber(Table::NelsonTable, k), r.nelson) << k;
        EXPECT_EQ(store.kanjiNumber(Table::StrokeTable, k), r.strokes) << k;
        EXPECT_EQ(store.kanjiText(Table::OnReadingTable, k), r.on) << k;
        EXPECT_EQ(store.kanjiText(Table::KunReadingTable, k), r.kun) << k;
        EXPECT_EQ(store.kanjiText(Table::MeaningTable, k), r.meaning) << k;
    }
}

TEST_F(PrintHostContentTest, IrregularKanjiValuesAreStoredAsGiven) {
    struct Case {
        Table table;
        int row;
        const char* value;
    };
    const Case cases[] = {
        {Table::GlyphTable, 1647, " &#32043"},
        {Table::GlyphTable, 1662, " &#32330"},
        {Table::GlyphTable, 1683, " &#32937"},
        {Table::GlyphTable, 1684, " &#32990"},
        {Table::GlyphTable, 1743, " &#35064"},
        {Table::OnReadingTable, 1794, " cho- "},
        {Table::KunReadingTable, 1628, " ~bo "},
        {Table::KunReadingTable, 1856, " niburu , namaru , namakura , noroi , nibui ,noro "},
        {Table::KunReadingTable, 1921, " akiru , aku , akunaki ,akanu , akippoi "},
        {Table::KunReadingTable, 1908, " tsuyu , arawa ni , tsuyu hodo mo , tsuyukeshi , -Ro- "},
        {Table::MeaningTable, 1619, " kiln, oven , furnace , stove "},
        {Table::MeaningTable, 1645, " coil around , twisted, pick a quarrel , wear "},
        {Table::MeaningTable, 1656, " sow , stitch, embroider , sewing , embroidery "},
        {Table::MeaningTable, 1813, " humiliate, disgrace , insult , rape , thankful , indebted "},
        {Table::MeaningTable, 1905, " sacred spirit , succubbae , soul , spirit ,"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textAt(c.table, c.row), c.value) << tableName(c.table) << " row " << c.row;
    }
    // Only those five glyphs carry a blank, and every other glyph of the share is its kanji.
    EXPECT_EQ(rowsWhere(Table::GlyphTable, kFirstRow, kLastRow, holding(" ")),
              (std::vector<int>{1647, 1662, 1683, 1684, 1743}));
    EXPECT_EQ(textAt(Table::GlyphTable, 1687), references("朕"));
    EXPECT_EQ(textAt(Table::GlyphTable, 1814), references("込"));
}

TEST_F(PrintHostContentTest, RepeatedGlyphsAreSeparateKanjiRecords) {
    for (auto [here, there] : {std::pair{1860, 427}, std::pair{1868, 388}}) {
        const auto other = textAt(Table::GlyphTable, there);
        if (!other) {
            continue;  // the band of the first record is not built into this store
        }
        EXPECT_EQ(*textAt(Table::GlyphTable, here), *other) << here;
        EXPECT_NE(*textAt(Table::KunReadingTable, here), *textAt(Table::KunReadingTable, there));
        EXPECT_NE(*textAt(Table::MeaningTable, here), *textAt(Table::MeaningTable, there));
        EXPECT_NE(contentStore().kanjiNumber(Table::NelsonTable, here),
                  contentStore().kanjiNumber(Table::NelsonTable, there));
    }
}

TEST_F(PrintHostContentTest, NelsonNumbersRiseFrom1601AndStandOnce) {
    const Store& store = contentStore();
    std::vector<int> numbers;
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        numbers.push_back(*store.kanjiNumber(Table::NelsonTable, row));
    }
    EXPECT_TRUE(std::is_sorted(numbers.begin() + 1, numbers.end(), std::less_equal<>()));
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size());
    EXPECT_EQ(numbers[1], 4071);      // the lowest of the share
    EXPECT_EQ(numbers[199], 5877);    // the highest of band 9
    EXPECT_EQ(numbers[200], 5882);    // the lowest of band 10
    EXPECT_EQ(numbers.back(), 7093);  // the highest of the dictionary
    EXPECT_TRUE(numbers[2] < numbers[0] && numbers[0] < numbers[3]);  // 4090 < 4096 < 4102
    // Every other band's numbers stay clear of the share's, and the run from band 6 on rises
    // into it.
    for (int row = 0; row < kFirstRow; ++row) {
        const auto other = store.kanjiNumber(Table::NelsonTable, row);
        if (other) {
            EXPECT_EQ(std::count(numbers.begin(), numbers.end(), *other), 0)
                << "KanjiIndex " << row;
        }
    }
    if (const auto last8 = store.kanjiNumber(Table::NelsonTable, kFirstRow - 1)) {
        EXPECT_LT(*last8, 4071);
    }
}

TEST_F(PrintHostContentTest, StrokeCountBoundsStandAtTheirRows) {
    struct Case {
        int first, last, strokes;
        std::vector<int> rows;
    };
    const Case cases[] = {{kFirstRow, kBand10Start - 1, 5, {1708}},
                          {kFirstRow, kBand10Start - 1, 22, {1746}},
                          {kBand10Start, kLastRow, 5, {1814}},
                          {kBand10Start, kLastRow, 22, {1873, 1930}}};
    for (const Case& c : cases) {
        std::vector<int> rows;
        for (int row = c.first; row <= c.last; ++row) {
            const int strokes = *contentStore().kanjiNumber(Table::StrokeTable, row);
            EXPECT_TRUE(strokes >= 5 && strokes <= 22) << row;
            if (strokes == c.strokes) {
                rows.push_back(row);
            }
        }
        EXPECT_EQ(rows, c.rows) << c.strokes << " strokes";
    }
}

TEST_F(PrintHostContentTest, NoReadingRows) {
    EXPECT_EQ(wordSearch(Table::OnReadingTable, "--", kFirstRow, kLastRow), std::vector<int>{1814});
    EXPECT_EQ(wordSearch(Table::KunReadingTable, "--", kFirstRow, kBand10Start - 1).size(), 46U);
    EXPECT_EQ(wordSearch(Table::KunReadingTable, "--", kBand10Start, kLastRow).size(), 24U);
    // The no-reading mark is always the whole value.
    for (Table table : {Table::OnReadingTable, Table::KunReadingTable}) {
        EXPECT_TRUE(rowsWhere(table, kFirstRow, kLastRow, [](std::string_view v) {
                        return v != " -- " && v.find("--") != v.npos;
                    }).empty());
    }
}

TEST_F(PrintHostContentTest, MarksAndCapitalsStandOnlyInTheirRows) {
    const MarkRows cases[] = {
        {Table::KunReadingTable, "~", {1610, 1616, 1628, 1691, 1725, 1762, 1793, 1887}},
        {Table::KunReadingTable,
         "-",
         {1605, 1633, 1648, 1694, 1700, 1710, 1715, 1725, 1830, 1832, 1880, 1896, 1898, 1908, 1926,
          1933}},
        {Table::KunReadingTable, "(", {}},
        {Table::OnReadingTable, "-", {1794}},
        {Table::MeaningTable, "(", {1652, 1665, 1855, 1859, 1912}},
        {Table::MeaningTable, "(zoo.)", {1652}},
        {Table::MeaningTable, "( thread )", {1665}},
        {Table::MeaningTable, "(metal)", {1859}},
        {Table::MeaningTable, "(math.)", {1912}},
        {Table::MeaningTable, " / ", {1612, 1659, 1681, 1705, 1754, 1765}},
        {Table::MeaningTable, "&", {}},
        {Table::MeaningTable, "~", {}},
    };
    expectMarkRows(cases, kFirstRow, kLastRow);
    EXPECT_EQ(rowsWhere(Table::KunReadingTable, kFirstRow, kLastRow, hasCapital),
              std::vector<int>{1908});
    EXPECT_TRUE(rowsWhere(Table::OnReadingTable, kFirstRow, kLastRow, hasCapital).empty());
    // The On readings write long vowels as the kana do, never as "oo".
    EXPECT_TRUE(rowsWhere(Table::OnReadingTable, kFirstRow, kLastRow, holding("oo")).empty());
    EXPECT_FALSE(rowsWhere(Table::OnReadingTable, kFirstRow, kLastRow, holding("ou")).empty());
}

TEST_F(PrintHostContentTest, ReadingsAndMeaningsKeepTheirItemLimits) {
    auto items = [](std::string_view v) { return std::count(v.begin(), v.end(), ',') + 1; };
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        EXPECT_LE(items(*textAt(Table::OnReadingTable, row)), 4) << row;
        EXPECT_LE(items(*textAt(Table::KunReadingTable, row)), 6) << row;
        EXPECT_LE(items(*textAt(Table::MeaningTable, row)), 8) << row;
    }
}

TEST_F(PrintHostContentTest, CompoundSlotsListTheirCompoundsInOrder) {
    const SlotCompounds slots[] = {
        {1000, {"降下", "降水量", "降雨料"}},
        {1005, {"骨肉", "骨折る", "骨組み"}},
        {1006, {"丈比べ", "丈余", "丈長"}},
        {1008, {"", "", ""}},
        {1009, {"且又", "", ""}},
        {1016, {"了承", "了知する", "了解"}},
        {1029, {"佐官", "左様", ""}},
        {1039, {"候伯", "候国", "侯爵"}},
        {1043, {"俗化する", "ぞくせけん", "俗務"}},
        {1073, {"準決勝", "准尉", "准許"}},
        {1089, {"剣玉", "険呑な", "剣豪"}},
        {1098, {"勲功", "勲記", "勲章"}},
        {1099, {"", "", ""}},
    };
    expectSlotCompounds(slots);
    const std::vector<int> blank{3104, 3105, 3106, 3108, 3109, 3112, 3115, 3119, 3120, 3121,
                                 3166, 3169, 3212, 3213, 3214, 3223, 3265, 3338, 3339, 3340,
                                 3341, 3342, 3343, 3360, 3361, 3377, 3378, 3379};
    for (Table table : kCompoundTables) {
        EXPECT_EQ(emptyRows(table, kFirstCompoundRow, kLastCompoundRow), blank) << tableName(table);
    }
}

TEST_F(PrintHostContentTest, TellingCompoundRowsHoldTheirFourValues) {
    struct Row {
        int row;
        const char *kana, *glyph, *romaji, *meaning;
    };
    const Row rows[] = {
        {3080, "&#12371;&#12358;&#12363", "&#38477;&#19979", " kouka ",
         " fall , descent , losing altitude , outpouring "},
        {3129, "&#20102;&#30693;&#12377;&#12427", "&#20102;&#30693;&#12377;&#12427",
         " ryouchi suru ", " know , understand , appreciate "},
        {3144, "&#12390;&#12356;&#12375;&#12421;&#12363;&#12435;&#12401;&#12367",
         "&#20141;&#20027;&#38306;&#30333", " teishu kampaku ", " autocratic husband "},
        {3150, "&#12379;&#12435;&#12371;&#12388", "&#20185;&#39592", " senkotsu ",
         " unusual physique , outstanding appearance , philosophic turn of mind , the sacrum , "
         "sacral bone "},
        {3168, "&#12373;&#12424;&#12358", "&#24038;&#27096", " sayou ", " yes , indeed , well "},
        {3179, "&#12398;&#12403;&#12398;&#12403;&#12377;&#12427",
         "&#20280;&#12403;&#20280;&#12403;&#12377;&#12427", " nobinobi suru ",
         " feel at ease , feel carefree "},
        {3210, "&#12382;&#12367;&#12379;&#12369;&#12435", "&#12382;&#12367;&#12379;&#12369;&#12435",
         " zokuseken ", " the workaday world "},
        {3275, "&#12376;&#12421;&#12364;&#12367;&#12375;&#12419", "&#20754;&#23398;&#32773",
         " Jugakusha ", " Confucian scholar "},
        {3376, "&#12367;&#12435;&#12375;&#12423;&#12358", "&#21234;&#31456", " kunshou ",
         " decoration , order , medal "},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(textAt(Table::CompoundKanaTable, r.row), r.kana) << r.row;
        EXPECT_EQ(textAt(Table::CompoundGlyphTable, r.row), r.glyph) << r.row;
        EXPECT_EQ(textAt(Table::CompoundRomajiTable, r.row), r.romaji) << r.row;
        EXPECT_EQ(textAt(Table::CompoundMeaningTable, r.row), r.meaning) << r.row;
    }
    EXPECT_EQ(textAt(Table::CompoundKanaTable, 3130), "&#20102;&#35299");
    EXPECT_EQ(textAt(Table::CompoundGlyphTable, 3130), "&#20102;&#35299");
}

TEST_F(PrintHostContentTest, CompoundColumnsKeepTheChunkRules) {
    const int first = kFirstCompoundRow;
    const int last = kLastCompoundRow;
    // Only the two rows of 了 hold kanji in their kana.
    EXPECT_EQ(rowsWhere(Table::CompoundKanaTable, first, last,
                        [](std::string_view v) { return v.find("&#2") != v.npos; }),
              (std::vector<int>{3129, 3130}));
    EXPECT_EQ(rowsWhere(Table::CompoundRomajiTable, first, last, hasCapital),
              (std::vector<int>{3275, 3276, 3277}));
    EXPECT_TRUE(rowsWhere(Table::CompoundRomajiTable, first, last, holding(",")).empty());
    EXPECT_TRUE(rowsWhere(Table::CompoundRomajiTable, first, last, holding("oo")).empty());
    EXPECT_TRUE(rowsWhere(Table::CompoundKanaTable, first, last, holding("&#12289")).empty());
    EXPECT_EQ(rowsWhere(Table::CompoundMeaningTable, first, last, holding("(")),
              std::vector<int>{3282});
    EXPECT_TRUE(rowsWhere(Table::CompoundMeaningTable, first, last, holding("&")).empty());
    EXPECT_EQ(rowsWhere(Table::CompoundGlyphTable, first, last, holding("&#12293")),
              (std::vector<int>{3145, 3159}));
}

TEST_F(PrintHostContentTest, LongestValuesAndTheirRows) {
    const Longest cases[] = {
        {Table::OnReadingTable, kFirstRow, kLastRow, 25, {1767}},
        {Table::KunReadingTable, kFirstRow, kLastRow, 57, {1762}},
        {Table::MeaningTable, kFirstRow, kLastRow, 89, {1899}},
        {Table::CompoundGlyphTable, kFirstCompoundRow, kLastCompoundRow, 47, {3179}},
        {Table::CompoundKanaTable,
         kFirstCompoundRow,
         kLastCompoundRow,
         63,
         {3144, 3159, 3297, 3299}},
        {Table::CompoundRomajiTable, kFirstCompoundRow, kLastCompoundRow, 16, {3144, 3164, 3192}},
        {Table::CompoundMeaningTable, kFirstCompoundRow, kLastCompoundRow, 97, {3150}},
    };
    expectLongest(cases);
}

TEST_F(PrintHostContentTest, SearchesFindExactlyTheirRows) {
    struct RangeSearch {
        Table table;
        const char* term;
        int first, last;
        std::vector<int> rows;
    };
    const RangeSearch searches[] = {
        // A comma without its blank hides the item next to it.
        {Table::MeaningTable, "oven", 1619, 1619, {1619}},
        {Table::MeaningTable, "kiln", 1619, 1619, {}},
        {Table::KunReadingTable, "nibui", 1856, 1856, {1856}},
        {Table::KunReadingTable, "noro", 1856, 1856, {}},
        {Table::KunReadingTable, "akanu", 1921, 1921, {}},
        {Table::MeaningTable, "spirit", 1905, 1905, {1905}},
        {Table::OnReadingTable, "cho-", kFirstRow, kLastRow, {1794}},
        {Table::CompoundRomajiTable, "jukyou", kFirstCompoundRow, kLastCompoundRow, {3277}},
        {Table::CompoundRomajiTable, "kampaku", kFirstCompoundRow, kLastCompoundRow, {3144}},
        {Table::CompoundRomajiTable, "kanpaku", kFirstCompoundRow, kLastCompoundRow, {}},
        {Table::CompoundMeaningTable, "medical", kFirstCompoundRow, kLastCompoundRow, {3282}},
        {Table::CompoundMeaningTable, "hyperemia", kFirstCompoundRow, kLastCompoundRow, {3282}},
    };
    for (const RangeSearch& s : searches) {
        EXPECT_EQ(wordSearch(s.table, s.term, s.first, s.last), s.rows)
            << tableName(s.table) << " \"" << s.term << "\"";
    }
    EXPECT_EQ(kanaSearch(references("ぞくせけん"), kFirstCompoundRow, kLastCompoundRow),
              std::vector<int>{3210});
    // The kana of 了解 is its written form: no hiragana term finds it.
    EXPECT_EQ(kanaSearch(references("りょうかい"), kFirstCompoundRow, kLastCompoundRow),
              std::vector<int>{});
}

}  // namespace
}  // namespace quillory::dictionary::testing
