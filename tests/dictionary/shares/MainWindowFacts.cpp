// The main window's share: the kanji of bands 0 to 4, all values of bands 3 and 4.
#include "ShareFacts.h"

namespace quillory::dictionary::testing {
using namespace kanjiShareTables;
namespace {

constexpr int kFirstRow = 440;  // bands 3 and 4 hold KanjiIndex 440 to 824
constexpr int kLastRow = 824;

std::vector<ArrayId> mainWindowArrays() {
    auto arrays = kanjiArrays({kGlyph}, {0, 1, 2, 3, 4});
    const auto others = kanjiArrays(
        {Table::NelsonTable, Table::StrokeTable, kOn, kKun, kMeaning, Table::KanjiNumberTable},
        {3, 4});
    arrays.insert(arrays.end(), others.begin(), others.end());
    return arrays;
}

}  // namespace

const ShareFacts kMainWindowFacts{
    .share = "MainWindow",
    .arrays = mainWindowArrays(),
    .rows =
        {
            // Every glyph is one reference of seven characters, 一 (46) the lowest.
            {kGlyph,
             0,
             kLastRow,
             "not seven characters",
             [](std::string_view v) { return v.size() != 7; },
             {}},
            {kGlyph, 0, kLastRow, "below 一", [](std::string_view v) { return v < "&#19968"; }, {}},
            {kGlyph, 0, kLastRow, "一", equals("&#19968"), {46}},
            {kGlyph, 0, kLastRow, "above 鼻", [](std::string_view v) { return v > "&#40763"; }, {}},
            // Parentheses, "~", "/", "'", "&" and "." in the meanings; "~", "(" and a single "-"
            // in the Kun readings; nothing but lower-case letters, blanks and commas in the On
            // readings, long o written "oo" once.
            {kMeaning,
             kFirstRow,
             kLastRow,
             "marks",
             containsCharOf("()~/'&."),
             {460, 482, 507, 514, 518, 529, 559, 562, 564, 576, 580, 604, 643, 677,
              682, 686, 697, 711, 713, 727, 737, 742, 749, 758, 773, 775, 806, 823}},
            {kKun,
             kFirstRow,
             kLastRow,
             "marks",
             [](std::string_view v) { return v != " -- " && v.find_first_of("~()-") != v.npos; },
             {440, 469, 485, 514, 518, 529, 564, 569, 622, 625, 669, 757, 773, 808}},
            {kOn,
             kFirstRow,
             kLastRow,
             "not a lower-case letter, blank or comma",
             containsCharOutside("abcdefghijklmnopqrstuvwxyz ,"),
             {}},
            {kOn, kFirstRow, kLastRow, "oo", contains("oo"), {595}},
        },
    .texts =
        {
            {kGlyph, 0, "&#20241"},
            {kGlyph, 79, "&#38632"},
            {kGlyph, 80, "&#19975"},
            {kGlyph, 239, "&#40658"},
            {kGlyph, 240, "&#19969"},
            {kGlyph, 439, "&#40763"},
            {kGlyph, 440, "&#19981"},
            {kGlyph, 639, "&#39443"},
            {kGlyph, 640, "&#20037"},
            {kGlyph, 824, "&#39164"},
        },
    .numbers = {{Table::KanjiNumberTable, 440, 441}, {Table::KanjiNumberTable, 824, 825}},
    // The kanji that stand twice have their second row in a later band, with another meaning.
    .pairs = rowPairs({{40, 946}, {342, 1483}, {388, 1868}, {427, 1860}, {459, 1323}, {688, 1246}},
                      {kGlyph}, {kMeaning}),
    .numberRows =
        {
            {Table::NelsonTable, 0, kLastRow, 246, {460}},
            {Table::StrokeTable, kFirstRow, kLastRow, 3, {496, 640}},
            {Table::StrokeTable, kFirstRow, kLastRow, 20, {581, 612, 792}},
        },
    .bounds = {{Table::StrokeTable, kFirstRow, kLastRow, 3, 20}},
    // Each band starts a new run; 460 (246) follows 459 (321).
    .falls = {{Table::NelsonTable, 80, kLastRow, {240, 440, 460, 640}}},
    .repeats = {{kGlyph, 0, kLastRow, {{457, 514}}}},  // 健
    .longest =
        {
            {kOn, kFirstRow, kLastRow, 20, {650}},
            {kKun, kFirstRow, kLastRow, 36, {622}},
            {kMeaning, kFirstRow, kLastRow, 59, {646}},
        },
    .searches =
        {
            {kOn, "--", kFirstRow, kLastRow, {}},
            {kKun,
             "--",
             kFirstRow,
             kLastRow,
             {443, 450, 459, 460, 478, 480, 483, 484, 487, 494, 496, 498, 501, 503, 505, 508,
              509, 511, 513, 515, 516, 520, 525, 530, 532, 533, 537, 539, 545, 547, 548, 551,
              554, 560, 565, 567, 573, 578, 586, 587, 588, 593, 594, 596, 597, 598, 600, 602,
              607, 608, 611, 612, 613, 614, 616, 617, 618, 621, 627, 630, 631, 633, 634, 639,
              642, 648, 651, 654, 656, 657, 658, 660, 661, 665, 666, 670, 671, 672, 680, 681,
              688, 691, 692, 694, 695, 696, 697, 698, 702, 703, 705, 708, 713, 715, 716, 718,
              720, 721, 722, 723, 724, 725, 727, 728, 730, 732, 733, 734, 738, 743, 745, 746,
              756, 759, 760, 762, 763, 768, 770, 774, 776, 781, 782, 783, 788, 790, 791, 792,
              794, 797, 798, 800, 801, 802, 803, 811, 812, 814, 818, 819, 820, 822}},
            {kMeaning, "grade", kFirstRow, kLastRow, {}},
            {kMeaning, "approximately", kFirstRow, kLastRow, {447, 587}},
            {kMeaning, "borrowing", kFirstRow, kLastRow, {}},
            {kMeaning, "debt", kFirstRow, kLastRow, {454}},
            {kMeaning, "gather", kFirstRow, kLastRow, {682, 711}},
            {kMeaning, "(v.i)", kFirstRow, kLastRow, {758, 773}},
            {kMeaning, "(v.i & v.t)", kFirstRow, kLastRow, {677, 737, 742}},
            {kMeaning, "~storied building", kFirstRow, kLastRow, {514}},
            {kKun, "(lit.)", kFirstRow, kLastRow, {569, 625}},
            {kKun, "nashi (lit.)", kFirstRow, kLastRow, {569}},
            {kKun, "~zure", kFirstRow, kLastRow, {622}},
            {kMeaning, "", kFirstRow, kLastRow, {}},
            {kOn, "", kFirstRow, kLastRow, {}},
            {kKun, "", kFirstRow, kLastRow, {}},
        },
};

}  // namespace quillory::dictionary::testing
