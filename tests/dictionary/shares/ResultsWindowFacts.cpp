// The results window's share: the compounds of chunks 2 and 3.
#include "ShareFacts.h"

namespace quillory::dictionary::testing {
using namespace compoundShareTables;
namespace {

constexpr int kChunk2First = 680;
constexpr int kChunk2Last = 979;
constexpr int kChunk3First = 980;
constexpr int kChunk3Last = 1279;

std::vector<RowsCase> resultsWindowRows() {
    const std::vector<int> blank{910,  922,  1047, 1048, 1057, 1069, 1087, 1114, 1131,
                                 1132, 1150, 1159, 1162, 1176, 1177, 1203, 1204, 1210,
                                 1213, 1221, 1222, 1224, 1225, 1233, 1234, 1257, 1258};
    std::vector<RowsCase> rows{
        // Only the pad's kana, ぱ and ぷ once each in chunk 3, no ぴ, no comma.
        {kKana, kChunk2First, kChunk2Last, "ぱ", contains("&#12401"), {}},
        {kKana, kChunk2First, kChunk2Last, "ぷ", contains("&#12407"), {}},
        {kKana, kChunk3First, kChunk3Last, "ぱ", contains("&#12401"), {1192}},
        {kKana, kChunk3First, kChunk3Last, "ぷ", contains("&#12407"), {1199}},
        {kKana, kChunk2First, kChunk3Last, "ぴ", contains("&#12404"), {}},
        {kKana, kChunk2First, kChunk3Last, "、", contains("&#12289"), {}},
        {kRomaji, kChunk2First, kChunk2Last, "several words", words(), {959, 963}},
        {kRomaji, kChunk2First, kChunk3Last, "capitals", capitals(), {968, 969, 1056}},
        {kRomaji,
         kChunk2First,
         kChunk3Last,
         "not a letter or blank",
         containsCharOutside("abcdefghijklmnopqrstuvwxyzHKS "),
         {695}},
        {kRomaji, kChunk2First, kChunk3Last, "oo, mb, mp", containsAnyOf({"oo", "mb", "mp"}), {}},
        {kMeaning,
         kChunk2First,
         kChunk3Last,
         "capitals",
         capitals(),
         {688, 707, 893, 904, 920, 968, 969, 976, 1056, 1139, 1140, 1141, 1201, 1242}},
        {kMeaning,
         kChunk2First,
         kChunk3Last,
         "marks and digits",
         containsCharOf("-'./0123456789"),
         {751, 771, 790, 801, 904, 908, 909, 920, 976, 1040, 1056, 1217, 1256}},
        {kMeaning, kChunk2First, kChunk3Last, "()&~?", containsCharOf("()&~?"), {}},
        {kMeaning, kChunk2First, kChunk2Last, "seven items", items(7), {819}},
        {kMeaning, kChunk3First, kChunk3Last, "six items", items(6), {1077}},
    };
    addBlankCompoundRows(rows, kChunk2First, kChunk3Last, blank);
    return rows;
}

}  // namespace

const ShareFacts kResultsWindowFacts{
    .share = "ResultsWindow",
    .arrays = compoundArrays({2, 3}),
    .rows = resultsWindowRows(),
    .counts = {{kRomaji, kChunk3First, kChunk3Last, "several words", words(), 35}},
    .texts =
        {
            {Table::CompoundGlyphTable, 680, references("茶畑")},
            {Table::CompoundGlyphTable, 979, references("幸福")},
            {Table::CompoundGlyphTable, 980, references("度外視する")},
            {Table::CompoundGlyphTable, 1279, references("葉書")},
            // A kana value that the glyph spells out.
            {kKana, 985, references("れいぞうこ")},
        },
    // Rows whose compound stands in chunk 0 too hold its glyph, kana and romaji.
    .pairs = rowPairs({{713, 60}, {1164, 82}, {1168, 129}, {1169, 66}, {1259, 293}},
                      {Table::CompoundGlyphTable, kKana, kRomaji}),
    .slots =
        {
            {217, {"道心", "どうちゅ", "道路"}},
            {276, {"員外", "員数", ""}},
            {296, {"本州", "九州", "州議会"}},
            {301, {"車庫", "倉庫", "れいぞうこ"}},
            {322, {"族長", "", ""}},
            {325, {"昭代", "昭和", ""}},
        },
    .longest =
        {
            {kMeaning, kChunk2First, kChunk2Last, 75, {871}},
            {kMeaning, kChunk3First, kChunk3Last, 69, {1006}},
            {kRomaji, kChunk3First, kChunk3Last, 17, {1053}},
            {kKana, kChunk2First, kChunk2Last, 55, {750, 772, 806, 829, 835}},
            {kKana, kChunk3First, kChunk3Last, 55, {1029, 1074, 1194, 1246, 1266}},
            {Table::CompoundGlyphTable,
             kChunk2First,
             kChunk2Last,
             39,
             {695, 711, 770, 814, 881, 886}},
        },
    .searches =
        {
            {kMeaning, "tea", kChunk2First, kChunk2Last, {680, 681, 793}},
            {kMeaning, "rice bowl", kChunk2First, kChunk2Last, {682}},
            {kMeaning, "self", kChunk2First, kChunk2Last, {811}},
            {kMeaning, "member", kChunk2First, kChunk2Last, {}},
            {kMeaning, "non-member", kChunk2First, kChunk2Last, {908}},
            {kMeaning, "Mr", kChunk2First, kChunk2Last, {}},
            {kMeaning, "Mr.", kChunk2First, kChunk2Last, {920}},
            {kMeaning, "794", kChunk2First, kChunk2Last, {}},
            {kMeaning, "794-1185", kChunk2First, kChunk2Last, {976}},
            {kMeaning, "/", kChunk2First, kChunk2Last, {909}},
            {kMeaning, "-", kChunk2First, kChunk2Last, {904}},
            {kMeaning, "", kChunk2First, kChunk2Last, {}},
            {kRomaji, "honshuu", kChunk2First, kChunk2Last, {968}},
            {kRomaji, "ii", kChunk2First, kChunk2Last, {}},
            {kRomaji, "ireru", kChunk2First, kChunk2Last, {}},
            {kRomaji, "ii-ireru", kChunk2First, kChunk2Last, {695}},
            {kRomaji, "yatai mise", kChunk2First, kChunk2Last, {959}},
            {kRomaji, "yataimise", kChunk2First, kChunk2Last, {}},
            {kRomaji, "kishi", kChunk2First, kChunk2Last, {963}},
            {kRomaji, "michi", kChunk2First, kChunk2Last, {963}},
            {kRomaji, "kasei", kChunk2First, kChunk2Last, {866, 867}},
            {kRomaji, "teinen", kChunk2First, kChunk2Last, {801, 936}},
            {kRomaji, "", kChunk2First, kChunk2Last, {}},
            {kMeaning, "oarsman , stroke", kChunk3First, kChunk3Last, {1042}},
            {kMeaning, "stroke", kChunk3First, kChunk3Last, {1042}},
            {kMeaning, "head", kChunk3First, kChunk3Last, {1046, 1237}},
            {kMeaning, "head oarsman", kChunk3First, kChunk3Last, {}},
            {kMeaning, "co", kChunk3First, kChunk3Last, {}},
            {kMeaning, "co-ordination", kChunk3First, kChunk3Last, {1040}},
            {kMeaning, "1926", kChunk3First, kChunk3Last, {}},
            {kMeaning, "1926-1989", kChunk3First, kChunk3Last, {1056}},
            {kMeaning, "child", kChunk3First, kChunk3Last, {}},
            {kMeaning, "child's", kChunk3First, kChunk3Last, {1217}},
            {kMeaning, "people / person", kChunk3First, kChunk3Last, {1256}},
            {kMeaning, "person", kChunk3First, kChunk3Last, {1256}},
            {kMeaning, "chinese", kChunk3First, kChunk3Last, {1139, 1140, 1141}},
            {kMeaning, "", kChunk3First, kChunk3Last, {}},
            {kRomaji, "shouwa", kChunk3First, kChunk3Last, {1056}},
            {kRomaji, "hako iri", kChunk3First, kChunk3Last, {1232}},
            {kRomaji, "hakoiri", kChunk3First, kChunk3Last, {}},
            {kRomaji, "shin yuu", kChunk3First, kChunk3Last, {1200}},
            {kRomaji, "shinyuu", kChunk3First, kChunk3Last, {}},
            {kRomaji, "ita", kChunk3First, kChunk3Last, {1093}},
            {kRomaji,
             "suru",
             kChunk3First,
             kChunk3Last,
             {980, 997, 1010, 1025, 1039, 1106, 1109, 1152, 1181}},
            {kRomaji, "komu", kChunk3First, kChunk3Last, {998, 1022, 1101, 1122}},
            {kRomaji, "ageru", kChunk3First, kChunk3Last, {1026, 1031, 1193, 1262}},
            {kRomaji, "kyuu", kChunk3First, kChunk3Last, {}},
            {kRomaji, "youshiki", kChunk3First, kChunk3Last, {1080, 1116}},
            {kRomaji, "shinsei", kChunk3First, kChunk3Last, {1156, 1186}},
            {kRomaji, "shuusei", kChunk3First, kChunk3Last, {1238, 1253}},
            {kRomaji, "", kChunk3First, kChunk3Last, {}},
        },
    .kana =
        {
            // 谷川 stands in chunk 0 too; the search lists both rows.
            {"たにがわ", 0, kChunk3Last, {60, 713}, true},
            {"たんぱ", kChunk2First, kChunk3Last, {1192}, true},
        },
};

}  // namespace quillory::dictionary::testing
