// Form4's share: the compounds of chunks 6, 7 and 8.
#include "ShareFacts.h"

namespace quillory::dictionary::testing {
using namespace compoundShareTables;
namespace {

constexpr int kChunk6First = 1880;  // KanjiIndex 600 to 699
constexpr int kChunk6Last = 2179;
constexpr int kChunk7First = 2180;  // KanjiIndex 700 to 799
constexpr int kChunk7Last = 2479;
constexpr int kChunk8First = 2480;  // KanjiIndex 800 to 899
constexpr int kChunk8Last = 2779;

std::vector<RowsCase> form4Rows() {
    struct Blank {
        int first, last;
        std::vector<int> rows;
    };
    const Blank blanks[] = {
        {kChunk6First, kChunk6Last, {1884, 1885, 1927, 1999, 2007, 2008, 2025, 2026,
                                     2031, 2032, 2042, 2043, 2044, 2050, 2055, 2056,
                                     2060, 2061, 2062, 2067, 2068, 2131}},
        {kChunk7First, kChunk7Last, {2257, 2390, 2391, 2392, 2415, 2416}},
        {kChunk8First, kChunk8Last, {2590, 2622, 2623, 2647, 2671, 2716, 2731, 2779}},
    };
    // Every する ending of chunk 6 is a word of its own.
    const std::vector<int> suruRows{1900, 1910, 1989, 1997, 2090, 2095, 2111};
    std::vector<RowsCase> rows{
        {kGlyph, kChunk6First, kChunk6Last, "ends in する",
         [](std::string_view v) { return v.ends_with("&#12377;&#12427"); }, suruRows},
        {kRomaji, kChunk6First, kChunk6Last, "ends in suru",
         [](std::string_view v) { return v.ends_with(" suru "); }, suruRows},
        {kRomaji,
         kChunk6First,
         kChunk6Last,
         "several words",
         words(),
         {1900, 1910, 1912, 1944, 1989, 1997, 2070, 2080, 2090, 2095, 2111, 2132, 2133, 2161,
          2171}},
        {kRomaji,
         kChunk8First,
         kChunk8Last,
         "several words",
         words(),
         {2507, 2510, 2512, 2531, 2537, 2540, 2545, 2552, 2594, 2627, 2641, 2678, 2724, 2741, 2742,
          2765}},
        {kRomaji,
         kChunk6First,
         kChunk8Last,
         "not a lower-case letter or blank",
         containsCharOutside(" abcdefghijklmnopqrstuvwxyz"),
         {}},
        {kRomaji,
         kChunk6First,
         kChunk8Last,
         "oo, cch, comma, two blanks",
         containsAnyOf({"oo", "cch", ",", "  "}),
         {}},
        {kMeaning, kChunk6First, kChunk6Last, "/", contains("/"), {1986}},
        {kMeaning,
         kChunk8First,
         kChunk8Last,
         "not a letter, digit, blank, ' or -",
         containsCharOutside(" ,abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                             "0123456789'-"),
         {}},
        {kMeaning, kChunk6First, kChunk8Last, "digits", digits(), {2573, 2727}},
        {kMeaning, kChunk6First, kChunk8Last, "&, (, ~, ?, é", containsCharOf("&(~?\xE9"), {}},
    };
    for (const Blank& b : blanks) {
        addBlankCompoundRows(rows, b.first, b.last, b.rows);
    }
    return rows;
}

std::vector<RowPair> form4Pairs() {
    // 師 twice (688 and 1246); 率先 under 卒 and 率; 柱's compounds in 査's slot, their meanings
    // apart; 演's compounds again in 潟's slot.
    auto pairs = rowPairs({{2144, 3818},
                           {2145, 3819},
                           {2146, 3820},
                           {2321, 1512},
                           {2255, 1067},
                           {2257, 1069},
                           {2297, 4625},
                           {2298, 4626},
                           {2299, 4627}},
                          kCompoundTables);
    const auto meaningsApart = rowPairs({{2256, 1068}}, {kGlyph, kKana, kRomaji});
    pairs.insert(pairs.end(), meaningsApart.begin(), meaningsApart.end());
    return pairs;
}

}  // namespace

const ShareFacts kForm4Facts{
    .share = "Form4",
    .arrays = compoundArrays({6, 7, 8}),
    .rows = form4Rows(),
    .texts =
        {
            {kGlyph, 1880, "&#33464;&#32773"},
            {kGlyph, 1955, "&#32676;&#24441;&#25152"},
            {kGlyph, 1986, "&#39000;&#26360"},
            {kGlyph, 2087, "&#22243;&#20307"},
            {kGlyph, 2107, "&#12412;&#12402;&#12423;&#12358"},
            {kGlyph, 2110, "&#24618;&#33268"},
            {kGlyph, 2132, "&#23566;&#12365;&#20837;&#12428;&#12427"},
            {kGlyph, 2133, "&#23566;&#12365;&#19979;&#12427"},
            {kGlyph, 2179, "&#24535;&#26395"},
            {kGlyph, 2180, "&#24540;&#20998"},
            {kGlyph, 2255, "&#26609;&#30707"},
            {kGlyph, 2256, "&#26609;&#29366"},
            {kGlyph, 2264, "&#26908;&#23450"},
            {kGlyph, 2265, "&#12369;&#12435;&#12373"},
            {kGlyph, 2295, "&#28310;&#27770;&#21213"},
            {kGlyph, 2306, "&#29123;&#12360;&#19978;&#12364;&#12427"},
            {kGlyph, 2323, "&#21330;&#20498"},
            {kGlyph, 2393, "&#32887;&#24037"},
            {kGlyph, 2438, "&#35373;&#31435;&#12377;&#12427"},
            {kGlyph, 2479, "&#36024;&#20511"},
            {kGlyph, 2480, "&#36039;&#26412"},
            {kGlyph, 2522, "&#37509;&#33394"},
            {kGlyph, 2571, "&#20379;&#32102;&#32773"},
            {kGlyph, 2573, "&#20467;&#21477"},
            {kGlyph, 2621, "&#21518;&#22915"},
            {kGlyph, 2644, "&#22580;&#20869"},
            {kGlyph, 2657, "&#26449;&#31435"},
            {kGlyph, 2724, "&#24178;&#20094;&#12395;&#12377;&#12427"},
            {kGlyph, 2760, "&#25313;&#24373"},
            {kGlyph, 2778, "&#25582;&#30330;&#27833"},
            // Written forms in kana hold their reading as their kana value.
            {kKana, 2107, references("ぼひょう")},
            {kKana, 2255, "&#12385;&#12421;&#12358;&#12379;&#12365"},
            {kRomaji, 2255, " chuuseki "},
            {kKana, 2256, "&#12385;&#12421;&#12358;&#12376;&#12423;&#12358"},
            {kRomaji, 2256, " chuujou "},
            {kKana, 2265, references("けんさ")},
        },
    .pairs = form4Pairs(),
    .slots =
        {
            // Some rows lack their slot's kanji and still belong to the slot.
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
        },
    .longest =
        {
            {kGlyph, kChunk6First, kChunk6Last, 39, {1912, 2132, 2161}},
            {kKana,
             kChunk6First,
             kChunk6Last,
             55,
             {1893, 1902, 1979, 2005, 2046, 2082, 2083, 2095, 2132, 2133}},
            {kRomaji, kChunk6First, kChunk6Last, 18, {2133}},
            {kMeaning, kChunk6First, kChunk6Last, 74, {2087}},
            {kGlyph, kChunk7First, kChunk7Last, 39, {2306, 2401}},
            {kKana, kChunk7First, kChunk7Last, 63, {2295, 2386}},
            {kRomaji, kChunk7First, kChunk7Last, 17, {2438}},
            {kMeaning, kChunk7First, kChunk7Last, 78, {2264}},
            {kGlyph, kChunk8First, kChunk8Last, 39, {2554, 2602, 2627, 2678, 2717, 2724}},
            {kKana, kChunk8First, kChunk8Last, 63, {2571}},
            {kRomaji, kChunk8First, kChunk8Last, 17, {2724}},
            {kMeaning, kChunk8First, kChunk8Last, 87, {2760}},
        },
    .searches =
        {
            // The romaji of 銅色 lacks its opening blank, so a word search misses it.
            {kRomaji, "doushoku", kChunk6First, kChunk8Last, {}},
            {kRomaji, "bohyou", kChunk6First, kChunk8Last, {2107}},
            {kRomaji, "michibiki", kChunk6First, kChunk8Last, {2132, 2133}},
            {kRomaji, "suru", kChunk6First, kChunk8Last, {1900, 1910, 1989, 1997, 2090, 2095,
                                                          2111, 2207, 2213, 2219, 2268, 2285,
                                                          2375, 2377, 2378, 2438, 2450, 2537,
                                                          2545, 2552, 2641, 2724, 2741, 2765}},
            {kMeaning, "petition", kChunk6First, kChunk8Last, {1986}},
            {kMeaning, "syllables", kChunk6First, kChunk8Last, {2573}},
            {kMeaning, "weaver", kChunk6First, kChunk8Last, {2393}},
        },
    .kana =
        {
            {"けんさ", kChunk6First, kChunk8Last, {2265}},
            // The kana search finds every reading inside the term: ぼひ (墓碑) stands in ぼひょう.
            {"ぼひょう", kChunk6First, kChunk8Last, {2106, 2107}},
        },
};

}  // namespace quillory::dictionary::testing
