// The splash window's share: all seven kanji tables of bands 5 and 6, compounds of chunk 9.
#include <algorithm>

#include "ShareFacts.h"

namespace quillory::dictionary::testing {
using namespace kanjiShareTables;
namespace {

constexpr int kFirstRow = 825;  // bands 5 and 6 hold KanjiIndex 825 to 1199
constexpr int kLastRow = 1199;
constexpr int kFirstCompoundRow = 2780;  // chunk 9
constexpr int kLastCompoundRow = 3079;

std::vector<ArrayId> splashArrays() {
    auto arrays = kanjiArrays({Table::GlyphTable, Table::NelsonTable, Table::StrokeTable,
                               Table::OnReadingTable, kKun, kMeaning, Table::KanjiNumberTable},
                              {5, 6});
    const auto compounds = compoundArrays({9});
    arrays.insert(arrays.end(), compounds.begin(), compounds.end());
    return arrays;
}

std::vector<RowsCase> splashRows() {
    const std::vector<int> blank{2803, 3008, 3009, 3010, 3075, 3076};
    std::vector<RowsCase> rows{
        // 丈 (1006) has the lowest code point of the bands, 骨 (1005) the highest.
        {Table::GlyphTable,
         kFirstRow,
         kLastRow,
         "below 丈",
         [](std::string_view v) { return v < "&#19976"; },
         {}},
        {Table::GlyphTable,
         kFirstRow,
         kLastRow,
         "above 骨",
         [](std::string_view v) { return v > "&#39592"; },
         {}},
        {kMeaning,
         kFirstRow,
         kLastRow,
         " / ",
         marked(" / "),
         {871, 907, 954, 993, 1000, 1013, 1080, 1118, 1169, 1186}},
        {kMeaning,
         kFirstRow,
         kLastRow,
         "(",
         marked("("),
         {868, 871, 874, 879, 927, 943, 953, 999, 1099, 1100, 1112, 1148, 1151}},
        {kMeaning, kFirstRow, kLastRow, "&", marked("&"), {836}},
        {kMeaning, kFirstRow, kLastRow, "- ", marked("- "), {954, 1073}},
        {kMeaning, kFirstRow, kLastRow, "~", marked("~"), {}},
        {kKun, kFirstRow, kLastRow, "(", marked("("), {1018}},
        {kKun, kFirstRow, kLastRow, "- ", marked("- "), {1194}},
        {kKun, kFirstRow, kLastRow, "~", marked("~"), {}},
        {Table::OnReadingTable, kFirstRow, kLastRow, "~", marked("~"), {}},
        {Table::OnReadingTable,
         kFirstRow,
         kLastRow,
         "three items",
         [](std::string_view v) { return std::ranges::count(v, ',') == 2; },
         {948}},
        {kRomaji,
         kFirstCompoundRow,
         kLastCompoundRow,
         "n before b or p",
         containsAnyOf({"nb", "np"}),
         {2793, 2825, 2843, 2882, 2883, 2927, 3038}},
        {kRomaji,
         kFirstCompoundRow,
         kLastCompoundRow,
         "m before b or p, doubled vowel, comma",
         containsAnyOf({"mb", "mp", "aa", "ee", "oo", ","}),
         {}},
        {kRomaji, kFirstCompoundRow, kLastCompoundRow, "~", contains("~"), {2867}},
        {kRomaji,
         kFirstCompoundRow,
         kLastCompoundRow,
         "capitals",
         capitals(),
         {2843, 2992, 3071, 3074}},
        {kRomaji,
         kFirstCompoundRow,
         kLastCompoundRow,
         "several words",
         words(),
         {2801, 2806, 2829, 2833, 2835, 2836, 2876, 2904, 2905, 2923, 2928,
          2932, 2933, 2964, 2985, 2994, 3037, 3047, 3063, 3068, 3079}},
        {kCompoundMeaning,
         kFirstCompoundRow,
         kLastCompoundRow,
         "'",
         contains("'"),
         {2821, 2892, 2925, 2985, 2986, 3056, 3057}},
        {kCompoundMeaning,
         kFirstCompoundRow,
         kLastCompoundRow,
         " / ",
         contains(" / "),
         {2784, 2841, 2922, 3074}},
        {kCompoundMeaning,
         kFirstCompoundRow,
         kLastCompoundRow,
         "capitals",
         capitals(),
         {2783, 2841, 2843, 2875, 2992, 3014, 3071, 3074}},
        {kCompoundMeaning,
         kFirstCompoundRow,
         kLastCompoundRow,
         "digits and marks",
         containsCharOf("0123456789-.&()"),
         {}},
    };
    addBlankCompoundRows(rows, kFirstCompoundRow, kLastCompoundRow, blank);
    return rows;
}

}  // namespace

const ShareFacts kSplashFacts{
    .share = "Splash",
    .arrays = splashArrays(),
    .rows = splashRows(),
    .texts =
        {
            {Table::GlyphTable, 825, "&#20006"},   // 並
            {Table::GlyphTable, 1005, "&#39592"},  // 骨
            {Table::GlyphTable, 1006, "&#19976"},  // 丈
            {Table::GlyphTable, 1011, "&#34935"},  // 衷
            {Table::GlyphTable, 1199, "&#23110"},  // 婆
        },
    // Compounds that stand in chunk 0 too keep their glyph, kana and romaji there.
    .pairs = rowPairs({{2918, 161}, {2919, 160}, {2888, 254}},
                      {Table::CompoundGlyphTable, kKana, kRomaji}),
    .numberRows =
        {
            {Table::StrokeTable, 825, 1005, 3, {828, 868, 878, 881}},
            {Table::StrokeTable, 825, 1005, 19, {962, 988}},
            {Table::StrokeTable, 1006, 1199, 1, {1014}},
            {Table::StrokeTable, 1006, 1199, 17, {1066, 1144}},
        },
    .bounds = {{Table::StrokeTable, 825, 1005, 3, 19}, {Table::StrokeTable, 1006, 1199, 1, 17}},
    .falls = {{Table::NelsonTable, 825, 1005, {}}, {Table::NelsonTable, 1006, 1199, {}}},
    .repeats =
        {
            {Table::GlyphTable, kFirstRow, kLastRow, {}},
            {Table::CompoundKanaTable,
             kFirstCompoundRow,
             kLastCompoundRow,
             {{2842, 2946}, {3041, 3042}}},
            {kRomaji, kFirstCompoundRow, kLastCompoundRow, {{2842, 2946}, {3041, 3042}}},
            {kCompoundMeaning, kFirstCompoundRow, kLastCompoundRow, {}},
        },
    .slots =
        {
            {900, {"操作", "操業", "操縦"}},
            {907, {"枚挙する", "枚数", ""}},
            {929, {"擬似", "疑問", "疑惑"}},
            {976, {"", "", ""}},
            {998, {"陛下", "", ""}},
            {999, {"除外", "除草", "除籍する"}},
        },
    .longest =
        {
            {Table::OnReadingTable, 825, 1005, 16, {948}},
            {Table::OnReadingTable, 1006, 1199, 15, {1158}},
            {kKun, 825, 1005, 26, {825}},
            {kKun, 1006, 1199, 37, {1187}},
            {kMeaning, 825, 1005, 61, {953}},
            {kMeaning, 1006, 1199, 64, {1191}},
            {Table::CompoundKanaTable, 2780, 3079, 63, {2916, 2983, 3037}},
            {kRomaji, 2780, 3079, 15, {2835}},
            {kCompoundMeaning, 2780, 3079, 95, {2782}},
        },
    .searches =
        {
            {Table::OnReadingTable, "--", kFirstRow, kLastRow, {1100}},
            {kKun,
             "--",
             kFirstRow,
             kLastRow,
             {828,  829,  831,  835,  836,  839,  841,  845,  847,  851,  853,  855,  860,
              861,  862,  863,  865,  866,  867,  868,  869,  870,  873,  874,  876,  877,
              878,  880,  883,  884,  886,  889,  890,  892,  893,  894,  899,  903,  907,
              910,  911,  912,  913,  915,  918,  927,  931,  933,  934,  936,  938,  939,
              942,  944,  945,  946,  949,  953,  954,  955,  956,  960,  962,  970,  975,
              976,  980,  982,  985,  986,  987,  988,  989,  990,  991,  992,  993,  995,
              997,  998,  1001, 1003, 1021, 1029, 1032, 1039, 1041, 1045, 1047, 1049, 1057,
              1060, 1062, 1063, 1064, 1065, 1071, 1077, 1086, 1087, 1088, 1093, 1095, 1099,
              1101, 1105, 1111, 1112, 1115, 1116, 1119, 1132, 1134, 1135, 1146, 1148, 1150,
              1160, 1161, 1163, 1165, 1168, 1169, 1171, 1173, 1174, 1189, 1193, 1196, 1198}},
            {kMeaning, "umbrella", 973, 1053, {1053}},
            {kMeaning, "opposite", 973, 1053, {973}},
            {kRomaji, "suru", 2780, 3079, {2801, 2835, 2836, 2923, 2994, 3068, 3079}},
            {kRomaji, "maikyo", 2780, 3079, {2801}},
            {kRomaji, "maikyo suru", 2780, 3079, {2801}},
            {kRomaji, "genpei", 2780, 3079, {2843}},
            {kRomaji, "heika", 2780, 3079, {3074}},
            {kRomaji, "giji", 2780, 3079, {}},
            {kRomaji, "giji~", 2780, 3079, {2867}},
            {kRomaji, "seisei", 2780, 3079, {2842, 2946}},
            {kRomaji, "shoshi", 2780, 3079, {3041, 3042}},
            {kRomaji, "", 2780, 3079, {}},
            {kCompoundMeaning, "fall", 2780, 3079, {2922}},
            {kCompoundMeaning, "her", 2780, 3079, {3074}},
            {kCompoundMeaning, "operation", 2780, 3079, {2780, 2781, 2782}},
            {kCompoundMeaning, "tree", 2780, 3079, {}},
            {kCompoundMeaning, "tree's age", 2780, 3079, {2821}},
            {kCompoundMeaning, "compass", 2780, 3079, {2888}},
            {kCompoundMeaning, "", 2780, 3079, {}},
        },
    .rowSearches =
        {
            {kMeaning, "difficulty", kFirstRow, kLastRow, 1002, true},
            {kMeaning, "(police", kFirstRow, kLastRow, 953, true},
            {kMeaning, "next-", kFirstRow, kLastRow, 954, true},
            {kMeaning, "semi-", kFirstRow, kLastRow, 1073, true},
            {Table::OnReadingTable, "kei", kFirstRow, kLastRow, 946, true},
            {kMeaning, "disaster", kFirstRow, kLastRow, 1002},
            {kMeaning, "police", kFirstRow, kLastRow, 953},
            {kMeaning, "next", kFirstRow, kLastRow, 954},
            {kMeaning, "semi", kFirstRow, kLastRow, 1073},
        },
    .kana =
        {
            {"だんしょく", 2780, 3079, {}},
            {"ごさん", 2780, 3079, {3033, 3034}},
            {"せいせい", 2780, 3079, {2842, 2946}},
            {"しょし", 2780, 3079, {3041, 3042}},
        },
};

}  // namespace quillory::dictionary::testing
