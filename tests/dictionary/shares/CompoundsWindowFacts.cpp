// The compounds window's share: compounds of chunk 1, then all seven kanji tables of bands 7
// and 8.
#include "ShareFacts.h"

namespace quillory::dictionary::testing {
using namespace kanjiShareTables;
namespace {

constexpr int kFirstCompoundRow = 320;  // chunk 1
constexpr int kLastCompoundRow = 679;
constexpr int kBand7First = 1200;
constexpr int kBand7Last = 1399;
constexpr int kBand8First = 1400;
constexpr int kBand8Last = 1599;

std::vector<ArrayId> compoundsWindowArrays() {
    auto arrays = compoundArrays({1});
    const auto kanji = kanjiArrays({kGlyph, kOn, kKun, kMeaning, Table::StrokeTable,
                                    Table::NelsonTable, Table::KanjiNumberTable},
                                   {7, 8});
    arrays.insert(arrays.end(), kanji.begin(), kanji.end());
    return arrays;
}

bool kunMarks(std::string_view v) {
    return v != " -- " && v.find_first_of("~-") != v.npos;
}

std::vector<RowsCase> compoundsWindowRows() {
    std::vector<RowsCase> rows{
        {kKana,
         kFirstCompoundRow,
         kLastCompoundRow,
         "、",
         contains("&#12289"),
         {322, 351, 413, 455, 504, 626}},
        {kRomaji,
         kFirstCompoundRow,
         kLastCompoundRow,
         ",",
         contains(","),
         {322, 351, 413, 455, 504, 626}},
        // ぱ, ぴ and ぷ only in 心配.
        {kKana,
         kFirstCompoundRow,
         kLastCompoundRow,
         "ぱ, ぴ, ぷ",
         containsAnyOf({"&#12401", "&#12404", "&#12407"}),
         {508}},
        {kRomaji, kFirstCompoundRow, kLastCompoundRow, "capitals", capitals(), {331, 388, 638}},
        {kRomaji, kFirstCompoundRow, kLastCompoundRow, "-", contains("-"), {489, 588, 644, 646}},
        {kRomaji, kFirstCompoundRow, kLastCompoundRow, "()", containsCharOf("()"), {488}},
        {kRomaji, kFirstCompoundRow, kLastCompoundRow, "l", contains("l"), {435}},
        {kRomaji, kFirstCompoundRow, kLastCompoundRow, "oo", contains("oo"), {}},
        {kCompoundMeaning,
         kFirstCompoundRow,
         kLastCompoundRow,
         "/",
         contains("/"),
         {353, 613, 629, 630}},
        {kCompoundMeaning,
         kFirstCompoundRow,
         kLastCompoundRow,
         "&, (), é",
         containsCharOf("&()\xE9"),
         {}},
        {kKun, kBand7First, kBand7Last, "~ or -", kunMarks, {1227, 1253, 1261, 1275, 1289}},
        {kKun, kBand8First, kBand8Last, "~ or -", kunMarks, {1454, 1469, 1486, 1506, 1557, 1574}},
        {kKun, kBand7First, kBand8Last, "capitals", capitals(), {1474}},
        {kMeaning, kBand7First, kBand7Last, "capitals", capitals(), {1206, 1250, 1398}},
        {kMeaning,
         kBand8First,
         kBand8Last,
         "capitals",
         capitals(),
         {1424, 1441, 1450, 1474, 1480, 1595}},
        {kMeaning, kBand7First, kBand7Last, "/", contains("/"), {1231, 1250, 1253, 1368}},
        {kMeaning, kBand8First, kBand8Last, "/", contains("/"), {1419, 1430, 1455, 1469, 1567}},
        {kMeaning, kBand7First, kBand7Last, "()", containsCharOf("()"), {1250, 1261, 1265}},
        {kMeaning, kBand7First, kBand8Last, "'", contains("'"), {1213, 1459, 1500, 1555, 1566}},
        {kMeaning, kBand7First, kBand8Last, "digits", digits(), {1401, 1553, 1559, 1561}},
        {kOn,
         kBand7First,
         kBand8Last,
         "not a lower-case letter, blank or comma",
         [](std::string_view v) {
             return v != " -- " && v.find_first_not_of("abcdefghijklmnopqrstuvwxyz ,") != v.npos;
         },
         {}},
    };
    addBlankCompoundRows(rows, kFirstCompoundRow, kLastCompoundRow, {552, 553});
    return rows;
}

}  // namespace

const ShareFacts kCompoundsWindowFacts{
    .share = "CompoundsWindow",
    .arrays = compoundsWindowArrays(),
    .rows = compoundsWindowRows(),
    .texts =
        {
            {kKana, 405, references("どういつ")},
            {kGlyph, 1200, "&#23130"},  // 婚
            {kGlyph, 1218, "&#36051"},  // 賓
            {kGlyph, 1399, "&#26007"},  // 斗
            {kGlyph, 1582, "&#20882"},  // 冒
            {kGlyph, 1599, "&#30990"},  // 礎
        },
    .numbers = {{Table::KanjiNumberTable, 1200, 1201}, {Table::KanjiNumberTable, 1599, 1600}},
    // Rows that show the kanji of a row of another band, each with values of its own.
    .pairs = rowPairs({{1246, 688}, {1323, 459}, {1325, 1175}, {1483, 342}}, {kGlyph},
                      {Table::NelsonTable}),
    .numberRows =
        {
            {Table::StrokeTable, kBand7First, kBand7Last, 4, {1207, 1232, 1251, 1263, 1399}},
            // 懸 (1327) has 20 strokes as well as the 20 stored for 戒 (1328).
            {Table::StrokeTable, kBand7First, kBand7Last, 20, {1327, 1328}},
            {Table::StrokeTable, kBand8First, kBand8Last, 4, {1401}},
            {Table::StrokeTable, kBand8First, kBand8Last, 20, {1449}},
        },
    .bounds =
        {
            {Table::StrokeTable, kBand7First, kBand7Last, 4, 20},
            {Table::StrokeTable, kBand8First, kBand8Last, 4, 20},
        },
    .falls =
        {
            {Table::NelsonTable, kBand7First, kBand7Last, {}},
            {Table::NelsonTable, kBand8First, kBand8Last, {}},
        },
    .repeats =
        {
            {kGlyph, kBand7First, kBand7Last, {}},
            {kGlyph, kBand8First, kBand8Last, {}},
            {Table::NelsonTable, kBand7First, kBand8Last, {}},
        },
    .slots =
        {
            {80, {"万才", "", "万能"}},  // row 321 carries a leading blank
            {108, {"同日", "どういつ", "同じ年"}},
            {157, {"曜日", "", ""}},
            {168, {"気圧", "汽車", "汽笛"}},
            {199, {"色文", "色目", "色道"}},
        },
    .slotRowsCheckedApart = {321},
    .longest =
        {
            {kOn, kBand7First, kBand7Last, 14, {1205, 1303}},
            {kKun, kBand7First, kBand7Last, 51, {1213}},
            {kMeaning, kBand7First, kBand7Last, 76, {1282}},
            {kOn, kBand8First, kBand8Last, 19, {1468}},
            {kKun, kBand8First, kBand8Last, 53, {1464, 1531}},
            {kMeaning, kBand8First, kBand8Last, 66, {1528}},
            {Table::CompoundGlyphTable, kFirstCompoundRow, kLastCompoundRow, 39, {644, 646}},
            {kKana, kFirstCompoundRow, kLastCompoundRow, 121, {351}},
            {kRomaji, kFirstCompoundRow, kLastCompoundRow, 39, {351}},
            {kCompoundMeaning, kFirstCompoundRow, kLastCompoundRow, 64, {619}},
        },
    .searches =
        {
            {kOn, "--", kBand7First, kBand8Last, {1236, 1426}},
            {kKun, "--", kBand7First, kBand7Last, {1200, 1205, 1206, 1210, 1218, 1246, 1248, 1255,
                                                   1256, 1257, 1260, 1264, 1274, 1300, 1316, 1344,
                                                   1345, 1349, 1351, 1356, 1374, 1380}},
            {kKun, "--", kBand8First, kBand8Last, {1404, 1409, 1412, 1413, 1425, 1435, 1436, 1437,
                                                   1441, 1448, 1450, 1451, 1471, 1478, 1487, 1496,
                                                   1497, 1501, 1524, 1535, 1537, 1550, 1555, 1562,
                                                   1565, 1566, 1569, 1570, 1571, 1572, 1576, 1579,
                                                   1592, 1593, 1595, 1598}},
            {kOn, "shou", kBand7First, kBand7Last, {1212, 1225, 1254, 1279, 1339, 1368}},
            {kKun, "urei", kBand7First, kBand7Last, {1299, 1318}},
            {kKun, "ureu", kBand7First, kBand7Last, {1308, 1318}},
            {kKun, "ureeru", kBand7First, kBand7Last, {1308}},
            {kMeaning, "detest", kBand7First, kBand7Last, {1317}},
            {kMeaning, "destroy", kBand7First, kBand7Last, {1385}},
            {kMeaning, "relax", kBand7First, kBand7Last, {1214}},
            {kMeaning, "unpleasant", kBand7First, kBand7Last, {1204}},
            {kMeaning, "collapse", kBand7First, kBand7Last, {1241}},
            {kMeaning, "repose", kBand7First, kBand7Last, {1320}},
            {kMeaning, "humble", kBand7First, kBand7Last, {}},
            {kMeaning, "math", kBand7First, kBand7Last, {}},
            {kMeaning, "sake", kBand7First, kBand7Last, {}},
            {kMeaning, "(humble)", kBand7First, kBand7Last, {1261}},
            {kMeaning, "(math.)", kBand7First, kBand7Last, {1265}},
            {kMeaning, "sak\xE9", kBand7First, kBand7Last, {1399}},
            {kKun, "zukushi", kBand7First, kBand7Last, {}},
            {kKun, "iku", kBand7First, kBand7Last, {}},
            {kKun, "hei", kBand7First, kBand7Last, {}},
            {kKun, "~zukushi", kBand7First, kBand7Last, {1227}},
            {kKun, "iku~", kBand7First, kBand7Last, {1253}},
            {kKun, "hei~", kBand7First, kBand7Last, {1261}},
            {kKun, "o~", kBand7First, kBand7Last, {1275}},
            {kKun, "on~", kBand7First, kBand7Last, {1275}},
            {kKun, "mi~", kBand7First, kBand7Last, {1275}},
            {kKun, "o", kBand7First, kBand7Last, {1229}},
            {kKun, "~sai", kBand8First, kBand8Last, {1454}},
            {kKun, "tai", kBand8First, kBand8Last, {1474}},
            {kKun, "tai~", kBand8First, kBand8Last, {1506}},
            {kKun, "ama", kBand8First, kBand8Last, {}},
            {kKun, "ama~", kBand8First, kBand8Last, {1557}},
            {kKun, "uki", kBand8First, kBand8Last, {1486}},
            {kKun, "uki~", kBand8First, kBand8Last, {1486}},
            {kKun, "kuse", kBand8First, kBand8Last, {1574}},
            {kKun, "~kuse", kBand8First, kBand8Last, {1574}},
            {kKun, "iwan-ya", kBand8First, kBand8Last, {1469}},
            {kKun, "mashite", kBand8First, kBand8Last, {1469}},
            {kMeaning, "earth", kBand8First, kBand8Last, {}},
            {kMeaning, "earth's", kBand8First, kBand8Last, {1459}},
            {kMeaning, "crust", kBand8First, kBand8Last, {1459}},
            {kMeaning, "japan", kBand8First, kBand8Last, {1424}},
            {kMeaning, "thai", kBand8First, kBand8Last, {1474}},
            {kKun, "sai", 0, kKanjiCount - 1, {}},
            {kKun, "iwan", 0, kKanjiCount - 1, {}},
            {kKun, "nami", 0, kKanjiCount - 1, {342, 825, 1483}},
            {kCompoundMeaning, "", kFirstCompoundRow, kLastCompoundRow, {327}},
            {kRomaji, "", kFirstCompoundRow, kLastCompoundRow, {}},
            {kCompoundMeaning, "resourcfulness", kFirstCompoundRow, kLastCompoundRow, {621}},
            {kRomaji, "keihanshin", kFirstCompoundRow, kLastCompoundRow, {331}},
            {kRomaji, "diplomat", kFirstCompoundRow, kLastCompoundRow, {435}},
            {kRomaji, "deshi", kFirstCompoundRow, kLastCompoundRow, {488}},
            {kRomaji, "teshi", kFirstCompoundRow, kLastCompoundRow, {488}},
            {kRomaji, "deshi-iri", kFirstCompoundRow, kLastCompoundRow, {489}},
        },
    .rowSearches = {{kCompoundMeaning, "intelligence", kFirstCompoundRow, kLastCompoundRow, 621}},
    .kana =
        {
            {"まんびき", kFirstCompoundRow, kLastCompoundRow, {321}, true},
            {"でしいり", kFirstCompoundRow, kLastCompoundRow, {488, 489}, true},
            {"しんぱい", kFirstCompoundRow, kLastCompoundRow, {508}, true},
            {"ばんのう", kFirstCompoundRow, kLastCompoundRow, {}, true},
            {"けいてい", kFirstCompoundRow, kLastCompoundRow, {}, true},
            // きょうだい finds rows 334 and 350 (兄妹, read so in everyday use), not 351, whose
            // kana lists four readings.
            {"きょうだい", kFirstCompoundRow, kLastCompoundRow, {334, 350}, true},
        },
};

}  // namespace quillory::dictionary::testing
