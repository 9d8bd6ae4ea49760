// The start-up share: kanji numbers, readings and meanings of bands 0 to 2, compounds of chunk 0.
#include "ShareFacts.h"

namespace quillory::dictionary::testing {
using namespace kanjiShareTables;
namespace {

constexpr int kLastRow = 439;  // bands 0 to 2 hold KanjiIndex 0 to 439
constexpr int kLastCompoundRow = 319;

std::vector<ArrayId> startupArrays() {
    auto arrays = kanjiArrays(
        {Table::NelsonTable, Table::StrokeTable, kOn, kKun, kMeaning, Table::KanjiNumberTable},
        {0, 1, 2});
    const auto compounds = compoundArrays({0});
    arrays.insert(arrays.end(), compounds.begin(), compounds.end());
    return arrays;
}

// A romaji value that splits a reading into words: a blank that is not beside a comma.
bool splitsAReading(std::string_view value) {
    if (value.size() < 3) {
        return false;
    }
    const std::string_view inner = value.substr(1, value.size() - 2);
    for (std::size_t at = inner.find(' '); at != inner.npos; at = inner.find(' ', at + 1)) {
        if (inner[at - 1] != ',' && inner[at + 1] != ',') {
            return true;
        }
    }
    return false;
}

}  // namespace

const ShareFacts kStartupFacts{
    .share = "Startup",
    .arrays = startupArrays(),
    .rows =
        {
            {kMeaning, 0, kLastRow, "no-reading mark", equals(" -- "), {}},
            {kOn,
             0,
             kLastRow,
             "long vowel",
             containsAnyOf({"ou", "uu", "oo"}),
             {361, 363, 365, 367, 376, 377, 378, 379, 382, 384, 385, 386, 389,
              391, 393, 399, 403, 406, 407, 414, 416, 421, 426, 432, 433}},
            {kOn,
             361,
             kLastRow,
             "oo",
             contains("oo"),
             {376, 378, 379, 382, 384, 389, 399, 403, 406, 407, 414, 416, 426, 432}},
            {kKun, 0, kLastRow, "~", contains("~"), {69, 140, 258, 303, 353, 407, 410}},
            {kKun, 0, kLastRow, "-", marked("-"), {165, 349}},
            {kMeaning, 0, kLastRow, "'", contains("'"), {219, 388}},
            {kMeaning, 0, kLastRow, ".", contains("."), {219, 296, 304}},
            {kMeaning, 0, kLastRow, "/", contains("/"), {266}},
            {kMeaning, 0, kLastRow, "(", contains("("), {271, 296, 304, 330, 376, 377, 396}},
            {kMeaning, 0, kLastRow, "-", contains("-"), {}},
            {kMeaning, 0, kLastRow, "capitals", capitals(), {240, 245, 271, 296, 353}},
            {kMeaning, 0, kLastRow, "digits", digits(), {100, 219, 240}},
            {kCompoundMeaning, 0, kLastCompoundRow, "/", contains("/"), {44, 186, 291}},
            {kCompoundMeaning, 0, kLastCompoundRow, "&", contains("&"), {266}},
            {kCompoundMeaning, 0, kLastCompoundRow, "(", contains("("), {}},
            {kCompoundMeaning, 0, kLastCompoundRow, "digits", digits(), {198, 219}},
            {kRomaji, 0, kLastCompoundRow, "-", contains("-"), {252, 308, 316}},
            {kRomaji, 0, kLastCompoundRow, "capitals", capitals(), {46, 182}},
            {kRomaji,
             0,
             kLastCompoundRow,
             "m before b, m or p",
             containsAnyOf({"mb", "mm", "mp"}),
             {34, 45, 55, 65, 164, 182, 183, 207}},
            {kRomaji,
             0,
             kLastCompoundRow,
             "n before b, m or p",
             containsAnyOf({"nb", "nm", "np"}),
             {}},
            {kRomaji, 0, kLastCompoundRow, "doubled vowel", containsAnyOf({"aa", "ee", "oo"}), {}},
            {kRomaji,
             0,
             kLastCompoundRow,
             "two readings",
             contains(" , "),
             {22, 32, 55, 149, 179, 198, 302, 313}},
            {kRomaji,
             0,
             kLastCompoundRow,
             "a reading in two words",
             splitsAReading,
             {21, 22, 27, 58, 59, 143, 154}},
            {Table::CompoundGlyphTable, 0, kLastCompoundRow, "blank row", equals(""), {}},
        },
    .texts =
        {
            {Table::CompoundKanaTable, 12, references("じょうげすいどう")},
            {Table::CompoundKanaTable, 85, references("しょうがつ")},
            {Table::CompoundKanaTable, 292, references("なまえ")},
        },
    .numbers = {{Table::NelsonTable, 1, 99},
                {Table::NelsonTable, 2, 28},
                {Table::NelsonTable, 3, 10}},
    .pairs = {{Table::CompoundKanaTable, 39, 144}},
    .bounds =
        {
            {Table::NelsonTable, 0, 79, 1, 6607},
            {Table::NelsonTable, 80, 239, 7, 7052},
            {Table::NelsonTable, 240, 439, 2, 7082},
            {Table::StrokeTable, 0, 79, 1, 12},
            {Table::StrokeTable, 80, 239, 2, 18},
            {Table::StrokeTable, 240, 439, 2, 18},
        },
    .falls = {{Table::NelsonTable, 80, 239, {}}, {Table::NelsonTable, 240, 439, {}}},
    .repeats =
        {
            {Table::NelsonTable, 0, kLastRow, {{4, 58}}},
            {kRomaji, 0, kLastCompoundRow, {{39, 144}, {134, 248}, {140, 142}, {203, 229}}},
            {kCompoundMeaning, 0, kLastCompoundRow, {{134, 248}, {203, 229}}},
        },
    .slots =
        {
            {0, {"休日", "休止", "休怠", "休養"}},
            {3, {"じょうげすいどう", "上辺", "上下線", "上達"}},
            {21, {"正直", "正月", "正午", "正方形"}},
            {35, {"天井", "天才", "天井", "天気予報"}},
            {73, {"名前", "有名", "名人", "名分"}},
            {79, {"大雨", "雨戸", "雨期", "雨雲"}},
        },
    .longest =
        {
            {kOn, 0, 79, 21, {63}},
            {kOn, 80, 239, 22, {97}},
            {kOn, 240, 439, 15, {288, 355, 362, 383}},
            {kKun, 0, 79, 40, {4}},
            {kKun, 80, 239, 40, {132}},
            {kKun, 240, 439, 28, {347}},
            {kMeaning, 0, 79, 50, {68}},
            {kMeaning, 80, 239, 59, {203, 219}},
            {kMeaning, 240, 439, 66, {240}},
            {Table::CompoundKanaTable, 0, 319, 88, {179}},
            {kRomaji, 0, 319, 24, {55, 179}},
            {kCompoundMeaning, 0, 319, 85, {198}},
        },
    .searches =
        {
            {kOn, "--", 0, kLastRow, {360}},
            {kKun, "--", 0, kLastRow, {8,   11,  18,  20,  40,  43,  45,  68,  80,  83,  157, 168,
                                       191, 195, 200, 216, 254, 255, 257, 259, 263, 264, 266, 269,
                                       276, 282, 287, 291, 292, 296, 297, 300, 301, 304, 310, 311,
                                       312, 322, 325, 332, 345, 352, 356, 359, 362, 366, 371, 372,
                                       375, 376, 377, 378, 379, 381, 385, 395, 396, 404, 405, 412,
                                       414, 422, 427, 428, 430, 431, 432, 435, 437, 438}},
            {kOn, "zen", 0, kLastRow, {57, 98}},
            {kOn, "zu", 0, kLastRow, {110, 147, 407}},
            {kOn, "ke", 0, kLastRow, {20, 125}},
            {kKun, "ikiru", 0, kLastRow, {}},
            {kKun, "kome", 0, kLastRow, {}},
            {kMeaning, "money", 0, kLastRow, {}},
            {kMeaning, "sufficient", 0, kLastRow, {}},
            {kMeaning, "gold", 0, kLastRow, {27}},
            {kMeaning, "foot", 0, kLastRow, {29}},
            {kMeaning, "farm", 0, kLastRow, {}},
            {kMeaning, "field", 0, kLastRow, {26, 103, 220, 360}},
            {kMeaning, "study", 0, kLastRow, {371, 391}},
            {kMeaning, "(study)", 0, kLastRow, {377}},
            {kMeaning, "generation", 0, kLastRow, {249}},
            {kMeaning, "place", 0, kLastRow, {116, 313}},
            {kKun, "~ka", 0, kLastRow, {69}},
            {kKun, "~gata", 0, kLastRow, {140}},
            {kKun, "~suke", 0, kLastRow, {258}},
            {kKun, "~ji", 0, kLastRow, {410}},
            {kKun, "shiki", 303, 303, {303}},
            {kKun, "kan", 353, 353, {353}},
            {kCompoundMeaning, "grassy", 0, kLastCompoundRow, {124}},
            {kCompoundMeaning, "plain", 0, kLastCompoundRow, {}},
            {kCompoundMeaning, "grassy plain", 0, kLastCompoundRow, {}},
            {kCompoundMeaning, "early", 0, kLastCompoundRow, {289, 291}},
            {kCompoundMeaning, "spring", 0, kLastCompoundRow, {}},
            {kCompoundMeaning, "thicket", 0, kLastCompoundRow, {51}},
            {kCompoundMeaning, "standing trees", 0, kLastCompoundRow, {51}},
            {kCompoundMeaning, "grove", 0, kLastCompoundRow, {92}},
            {kCompoundMeaning, "grove, standing trees", 0, kLastCompoundRow, {51}},
            {kRomaji, "nihon", 0, kLastCompoundRow, {46}},
            {kRomaji, "mombushou", 0, kLastCompoundRow, {182}},
            {kRomaji, "monbushou", 0, kLastCompoundRow, {}},
            {kRomaji, "kyuujitsu", 0, kLastCompoundRow, {0}},
            {kRomaji, "kyujitsu", 0, kLastCompoundRow, {}},
            {kRomaji, "rokuju", 0, kLastCompoundRow, {78}},
            {kRomaji, "rokujuu", 0, kLastCompoundRow, {}},
            {kRomaji, "ko-ishi", 0, kLastCompoundRow, {252}},
            {kRomaji, "koishi", 0, kLastCompoundRow, {}},
            {kRomaji, "marugata", 0, kLastCompoundRow, {32}},
            {kRomaji, "tetsukekin", 0, kLastCompoundRow, {179}},
            {kRomaji, "usetsu suru", 0, kLastCompoundRow, {21}},
            {kRomaji, "suru", 0, kLastCompoundRow, {21, 58}},
            {kRomaji, "aozora", 0, kLastCompoundRow, {134, 248}},
            {kCompoundMeaning, "blue sky", 0, kLastCompoundRow, {134, 248}},
            {kRomaji, "tenjou", 0, kLastCompoundRow, {140, 142}},
            {kRomaji, "kodomo", 0, kLastCompoundRow, {39, 144}},
            {kRomaji, "sanzen", 0, kLastCompoundRow, {203, 229}},
            {kCompoundMeaning, "three thousand", 0, kLastCompoundRow, {203, 229}},
        },
    .rowSearches =
        {
            {kOn, "zen", 0, kLastRow, 250},
            {kOn, "zu", 0, kLastRow, 227},
            {kOn, "ke", 0, kLastRow, 262},
            {kMeaning, "period", 0, kLastRow, 396},
            {kMeaning, "term", 0, kLastRow, 396},
            {kKun, "ka", 0, kLastRow, 69},
            {kKun, "gata", 0, kLastRow, 140},
            {kKun, "suke", 0, kLastRow, 258},
            {kKun, "ji", 0, kLastRow, 410},
        },
};

}  // namespace quillory::dictionary::testing
