// The print host's share: all seven kanji tables of bands 9 and 10, compounds of chunk 10.
#include <algorithm>

#include "ShareFacts.h"

namespace quillory::dictionary::testing {
using namespace kanjiShareTables;
namespace {

constexpr int kFirstRow = 1600;  // bands 9 and 10 hold KanjiIndex 1600 to 1944
constexpr int kBand9Last = 1799;
constexpr int kBand10First = 1800;
constexpr int kLastRow = 1944;
constexpr int kFirstCompoundRow = 3080;  // chunk 10
constexpr int kLastCompoundRow = 3379;

// More items than the limit, counting every comma as a separator.
ValueTest moreItemsThan(long limit) {
    return [limit](std::string_view v) { return std::ranges::count(v, ',') + 1 > limit; };
}

std::vector<RowsCase> printHostRows() {
    const std::vector<int> blank{3104, 3105, 3106, 3108, 3109, 3112, 3115, 3119, 3120, 3121,
                                 3166, 3169, 3212, 3213, 3214, 3223, 3265, 3338, 3339, 3340,
                                 3341, 3342, 3343, 3360, 3361, 3377, 3378, 3379};
    std::vector<RowsCase> rows{
        // Only these five glyphs carry a blank.
        {kGlyph, kFirstRow, kLastRow, "blank", contains(" "), {1647, 1662, 1683, 1684, 1743}},
        // The no-reading mark is always the whole value.
        {kOn, kFirstRow, kLastRow, "--", marked("--"), {}},
        {kKun, kFirstRow, kLastRow, "--", marked("--"), {}},
        {kKun,
         kFirstRow,
         kLastRow,
         "~",
         marked("~"),
         {1610, 1616, 1628, 1691, 1725, 1762, 1793, 1887}},
        {kKun,
         kFirstRow,
         kLastRow,
         "-",
         marked("-"),
         {1605, 1633, 1648, 1694, 1700, 1710, 1715, 1725, 1830, 1832, 1880, 1896, 1898, 1908, 1926,
          1933}},
        {kKun, kFirstRow, kLastRow, "(", marked("("), {}},
        {kOn, kFirstRow, kLastRow, "-", marked("-"), {1794}},
        {kMeaning, kFirstRow, kLastRow, "(", marked("("), {1652, 1665, 1855, 1859, 1912}},
        {kMeaning, kFirstRow, kLastRow, "(zoo.)", marked("(zoo.)"), {1652}},
        {kMeaning, kFirstRow, kLastRow, "( thread )", marked("( thread )"), {1665}},
        {kMeaning, kFirstRow, kLastRow, "(metal)", marked("(metal)"), {1859}},
        {kMeaning, kFirstRow, kLastRow, "(math.)", marked("(math.)"), {1912}},
        {kMeaning, kFirstRow, kLastRow, " / ", marked(" / "), {1612, 1659, 1681, 1705, 1754, 1765}},
        {kMeaning, kFirstRow, kLastRow, "&", marked("&"), {}},
        {kMeaning, kFirstRow, kLastRow, "~", marked("~"), {}},
        {kKun, kFirstRow, kLastRow, "capitals", capitals(), {1908}},
        {kOn, kFirstRow, kLastRow, "capitals", capitals(), {}},
        // The On readings write long vowels as the kana do, never as "oo".
        {kOn, kFirstRow, kLastRow, "oo", contains("oo"), {}},
        {kOn, kFirstRow, kLastRow, "more than four items", moreItemsThan(4), {}},
        {kKun, kFirstRow, kLastRow, "more than six items", moreItemsThan(6), {}},
        {kMeaning, kFirstRow, kLastRow, "more than eight items", moreItemsThan(8), {}},
        // Only the two rows of 了 hold kanji in their kana.
        {kKana, kFirstCompoundRow, kLastCompoundRow, "kanji", contains("&#2"), {3129, 3130}},
        {kKana, kFirstCompoundRow, kLastCompoundRow, "、", contains("&#12289"), {}},
        {kRomaji, kFirstCompoundRow, kLastCompoundRow, "capitals", capitals(), {3275, 3276, 3277}},
        {kRomaji, kFirstCompoundRow, kLastCompoundRow, ",", contains(","), {}},
        {kRomaji, kFirstCompoundRow, kLastCompoundRow, "oo", contains("oo"), {}},
        {kCompoundMeaning, kFirstCompoundRow, kLastCompoundRow, "(", contains("("), {3282}},
        {kCompoundMeaning, kFirstCompoundRow, kLastCompoundRow, "&", contains("&"), {}},
        {Table::CompoundGlyphTable,
         kFirstCompoundRow,
         kLastCompoundRow,
         "々",
         contains("&#12293"),
         {3145, 3159}},
    };
    addBlankCompoundRows(rows, kFirstCompoundRow, kLastCompoundRow, blank);
    return rows;
}

}  // namespace

const ShareFacts kPrintHostFacts{
    .share = "PrintHost",
    .arrays =
        {
            {kGlyph, 9},
            {kGlyph, 10},
            {Table::KanjiNumberTable, 9},
            {Table::KanjiNumberTable, 10},
            {Table::NelsonTable, 9},
            {Table::NelsonTable, 10},
            {kOn, 9},
            {kOn, 10},
            {kKun, 10},
            {kMeaning, 10},
            {Table::StrokeTable, 10},
            {kKun, 9},
            {kMeaning, 9},
            {Table::StrokeTable, 9},
            {kKana, 10},
            {Table::CompoundGlyphTable, 10},
            {kRomaji, 10},
            {kCompoundMeaning, 10},
        },
    .rows = printHostRows(),
    .counts =
        {
            {kKun, kFirstRow, kBand9Last, "no reading", equals(" -- "), 46},
            {kKun, kBand10First, kLastRow, "no reading", equals(" -- "), 24},
            {kOn, kFirstRow, kLastRow, "ou", contains("ou"), 81},
        },
    .texts =
        {
            {kGlyph, 1600, "&#31049"},
            {kKun, 1600, " -- "},
            {kGlyph, 1687, references("朕")},
            {kGlyph, 1762, "&#35440"},
            {kGlyph, 1767, "&#35531"},
            {kGlyph, 1799, "&#36339"},
            {kGlyph, 1800, "&#36362"},
            {kGlyph, 1814, references("込")},
            {kOn, 1814, " -- "},
            {kGlyph, 1860, "&#37444"},
            {kGlyph, 1868, "&#32244"},
            {kGlyph, 1899, "&#38626"},
            {kGlyph, 1944, "&#40802"},
            {Table::CompoundGlyphTable, 3080, "&#38477;&#19979"},
            {Table::CompoundGlyphTable, 3129, "&#20102;&#30693;&#12377;&#12427"},
            {Table::CompoundGlyphTable, 3130, "&#20102;&#35299"},
            {Table::CompoundGlyphTable, 3144, "&#20141;&#20027;&#38306;&#30333"},
            {Table::CompoundGlyphTable, 3150, "&#20185;&#39592"},
            {Table::CompoundGlyphTable, 3168, "&#24038;&#27096"},
            {Table::CompoundGlyphTable, 3179, "&#20280;&#12403;&#20280;&#12403;&#12377;&#12427"},
            {Table::CompoundGlyphTable, 3210, "&#12382;&#12367;&#12379;&#12369;&#12435"},
            {Table::CompoundGlyphTable, 3275, "&#20754;&#23398;&#32773"},
            {Table::CompoundGlyphTable, 3376, "&#21234;&#31456"},
        },
    .numbers =
        {
            {Table::KanjiNumberTable, 1600, 1601},
            {Table::KanjiNumberTable, 1762, 1763},
            {Table::KanjiNumberTable, 1767, 1768},
            {Table::KanjiNumberTable, 1799, 1800},
            {Table::KanjiNumberTable, 1800, 1801},
            {Table::KanjiNumberTable, 1814, 1815},
            {Table::KanjiNumberTable, 1860, 1861},
            {Table::KanjiNumberTable, 1868, 1869},
            {Table::KanjiNumberTable, 1899, 1900},
            {Table::KanjiNumberTable, 1944, 1945},
        },
    // 鉄 and 練 stand again here as separate kanji records with values of their own.
    .pairs = rowPairs({{1860, 427}, {1868, 388}}, {kGlyph}, {kKun, kMeaning, Table::NelsonTable}),
    .numberRows =
        {
            {Table::StrokeTable, kFirstRow, kBand9Last, 5, {1708}},
            {Table::StrokeTable, kFirstRow, kBand9Last, 22, {1746}},
            {Table::StrokeTable, kBand10First, kLastRow, 5, {1814}},
            {Table::StrokeTable, kBand10First, kLastRow, 22, {1873, 1930}},
        },
    .bounds =
        {
            {Table::StrokeTable, kFirstRow, kBand9Last, 5, 22},
            {Table::StrokeTable, kBand10First, kLastRow, 5, 22},
        },
    // The Nelson numbers rise from 1601 on; 1600 (4096) stands between 1602 and 1603.
    .falls = {{Table::NelsonTable, kFirstRow + 1, kLastRow, {}}},
    // No other kanji of the dictionary holds a Nelson number of the share's.
    .repeats = {{Table::NelsonTable, 0, kLastRow, {{4, 58}, {460, 1045}}}},
    .slots =
        {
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
        },
    .longest =
        {
            {kOn, kFirstRow, kLastRow, 25, {1767}},
            {kKun, kFirstRow, kLastRow, 57, {1762}},
            {kMeaning, kFirstRow, kLastRow, 89, {1899}},
            {Table::CompoundGlyphTable, kFirstCompoundRow, kLastCompoundRow, 47, {3179}},
            {kKana, kFirstCompoundRow, kLastCompoundRow, 63, {3144, 3159, 3297, 3299}},
            {kRomaji, kFirstCompoundRow, kLastCompoundRow, 16, {3144, 3164, 3192}},
            {kCompoundMeaning, kFirstCompoundRow, kLastCompoundRow, 97, {3150}},
        },
    .searches =
        {
            {kOn, "--", kFirstRow, kLastRow, {1814}},
            // A comma without its blank hides the item next to it.
            {kMeaning, "oven", 1619, 1619, {1619}},
            {kMeaning, "kiln", 1619, 1619, {}},
            {kKun, "nibui", 1856, 1856, {1856}},
            {kKun, "noro", 1856, 1856, {}},
            {kKun, "akanu", 1921, 1921, {}},
            {kMeaning, "spirit", 1905, 1905, {1905}},
            {kOn, "cho-", kFirstRow, kLastRow, {1794}},
            {kRomaji, "jukyou", kFirstCompoundRow, kLastCompoundRow, {3277}},
            {kRomaji, "kampaku", kFirstCompoundRow, kLastCompoundRow, {3144}},
            {kRomaji, "kanpaku", kFirstCompoundRow, kLastCompoundRow, {}},
            {kCompoundMeaning, "medical", kFirstCompoundRow, kLastCompoundRow, {3282}},
            {kCompoundMeaning, "hyperemia", kFirstCompoundRow, kLastCompoundRow, {3282}},
        },
    .kana =
        {
            {"ぞくせけん", kFirstCompoundRow, kLastCompoundRow, {3210}},
            // The kana of 了解 is its written form: no hiragana term finds it.
            {"りょうかい", kFirstCompoundRow, kLastCompoundRow, {}},
        },
};

}  // namespace quillory::dictionary::testing
