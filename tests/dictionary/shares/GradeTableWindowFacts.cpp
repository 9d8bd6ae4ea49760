// The grade table window's share: the compounds of chunks 4 and 5.
#include "ShareFacts.h"

namespace quillory::dictionary::testing {
using namespace compoundShareTables;
namespace {

constexpr int kChunk4First = 1280;
constexpr int kChunk4Last = 1579;
constexpr int kChunk5First = 1580;
constexpr int kChunk5Last = 1879;

std::vector<RowsCase> gradeTableWindowRows() {
    const std::vector<int> blank4{1371, 1372, 1423, 1462, 1501, 1574, 1575, 1576};
    const std::vector<int> blank5{1599, 1600, 1612, 1619, 1620, 1621, 1715, 1716, 1717};
    std::vector<RowsCase> rows{
        {kRomaji,
         kChunk4First,
         kChunk4Last,
         "several words",
         words(),
         {1295, 1302, 1307, 1317, 1318, 1325, 1328, 1331, 1333, 1338, 1397, 1399, 1439,
          1459, 1510, 1515, 1526, 1527, 1529, 1539, 1553, 1557, 1559, 1566, 1567}},
        {kRomaji,
         kChunk4First,
         kChunk4Last,
         " suru ",
         contains(" suru "),
         {1317, 1318, 1325, 1331, 1338, 1510, 1526, 1527}},
        {kRomaji,
         kChunk5First,
         kChunk5Last,
         "several words",
         words(),
         {1587, 1588, 1634, 1687, 1714, 1736, 1738, 1739, 1751, 1786, 1805, 1841, 1850, 1862, 1865,
          1872, 1877}},
        // ん is n before b, m and p but for 塩分; っち is tch in chunk 5.
        {kRomaji,
         kChunk4First,
         kChunk5Last,
         "m before b, m or p",
         containsAnyOf({"mb", "mp", "mm"}),
         {1565}},
        {kRomaji, kChunk4First, kChunk4Last, "nb", contains("nb"), {1382, 1452}},
        {kRomaji, kChunk4First, kChunk4Last, "np", contains("np"), {1325}},
        {kRomaji, kChunk5First, kChunk5Last, "tch", contains("tch"), {1598, 1637, 1688, 1793}},
        {kRomaji, kChunk4First, kChunk5Last, "cch", contains("cch"), {}},
        {kRomaji, kChunk4First, kChunk5Last, ",", contains(","), {}},
        {kRomaji, kChunk4First, kChunk5Last, "oo", contains("oo"), {}},
        {kRomaji, kChunk4First, kChunk5Last, "capitals", capitals(), {1520, 1665}},
        {kMeaning, kChunk4First, kChunk4Last, "/", contains("/"), {1346, 1370, 1520}},
        {kMeaning,
         kChunk4First,
         kChunk4Last,
         "not a letter, digit, blank or - / ' . ,",
         containsCharOutside(" ,abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                             "0123456789-/'."),
         {}},
        {kMeaning,
         kChunk5First,
         kChunk5Last,
         "capitals",
         capitals(),
         {1640, 1665, 1700, 1747, 1812, 1838, 1839}},
        {kMeaning,
         kChunk5First,
         kChunk5Last,
         "'",
         contains("'"),
         {1587, 1642, 1721, 1854, 1855, 1876}},
        {kMeaning, kChunk5First, kChunk5Last, "/", contains("/"), {1684, 1757, 1844}},
        {kMeaning, kChunk5First, kChunk5Last, " / ", contains(" / "), {1684, 1757, 1844}},
        {kMeaning, kChunk5First, kChunk5Last, ".", contains("."), {1838, 1839}},
        {kMeaning, kChunk5First, kChunk5Last, "-", contains("-"), {1686}},
        {kMeaning,
         kChunk5First,
         kChunk5Last,
         "digits, &, ; and ()",
         containsCharOf("0123456789&;()"),
         {}},
    };
    addBlankCompoundRows(rows, kChunk4First, kChunk4Last, blank4);
    addBlankCompoundRows(rows, kChunk5First, kChunk5Last, blank5);
    return rows;
}

}  // namespace

const ShareFacts kGradeTableWindowFacts{
    .share = "GradeTableWindow",
    .arrays = compoundArrays({4, 5}),
    .rows = gradeTableWindowRows(),
    .texts =
        {
            {kGlyph, 1280, "&#33853;&#19979"},
            {kGlyph, 1389, "&#39154;&#12415;&#26126;&#12363;&#12377"},
            {kGlyph, 1391, "&#39208;&#20869"},
            {kGlyph, 1498, "&#21152;&#28187"},
            {kGlyph, 1512, "&#29575;&#20808"},
            {kGlyph, 1515, "&#21332;&#21516;&#32068;&#21512"},
            {kGlyph, 1520, "&#21338;&#22763"},
            {kGlyph, 1560, "&#22411;&#30772;&#12426"},
            {kGlyph, 1564, "&#22530;&#12293;&#24033;&#12426"},
            {kGlyph, 1565, "&#22633;&#20998"},
            {kGlyph, 1579, "&#22833;&#26989"},
            {kGlyph, 1580, "&#22909;&#20154;&#29289"},
            {kGlyph, 1622, "&#20581;&#20840"},
            {kKana, 1622, "&#12369;&#12435;&#12380;&#12435"},
            {kRomaji, 1622, " kenzen "},
            {kMeaning, 1622, " health , soundness "},
            {kGlyph, 1665, "&#25937;&#19990;&#20027"},
            {kGlyph, 1668, "&#25955;&#12426;&#20081;&#12428;&#12427"},
            {kRomaji, 1714, " an no jou "},
            {kGlyph, 1744, "&#27602;&#34220"},
            {kGlyph, 1751, "&#27714;&#20154;&#24195;&#21578"},
            {kGlyph, 1842, "&#32004;&#26463"},
            {kGlyph, 1879, "&#33391;&#24615"},
        },
    // 健 twice in this share; 億, 鉄 and 率先 again in later chunks, when those are built.
    .pairs = rowPairs({{1451, 1622},
                       {1452, 1623},
                       {1453, 1624},
                       {1457, 4049},
                       {1458, 4050},
                       {1459, 4051},
                       {1361, 5660},
                       {1512, 2321}},
                      kCompoundTables),
    .slots =
        {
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
        },
    .longest =
        {
            {kGlyph, kChunk4First, kChunk4Last, 39, {1282, 1389, 1390, 1553}},
            {kKana, kChunk4First, kChunk4Last, 71, {1457, 1515}},
            {kRomaji, kChunk4First, kChunk4Last, 16, {1456, 1515}},
            {kMeaning, kChunk4First, kChunk4Last, 89, {1498}},
            {kGlyph, kChunk5First, kChunk5Last, 39, {1668}},
            {kKana, kChunk5First, kChunk5Last, 71, {1751}},
            {kRomaji, kChunk5First, kChunk5Last, 17, {1751}},
            {kMeaning, kChunk5First, kChunk5Last, 73, {1842}},
        },
    .searches =
        {
            {kRomaji, "kenzen", kChunk4First, kChunk5Last, {1451, 1622}},
            {kMeaning, "poison", kChunk4First, kChunk5Last, {1596, 1744}},
            {kMeaning, "drug", kChunk4First, kChunk5Last, {}},
            {kRomaji, "kyuuseishu", kChunk4First, kChunk5Last, {1665}},
            {kRomaji, "kannai", kChunk4First, kChunk5Last, {1391}},
            {kRomaji, "kanai", kChunk4First, kChunk5Last, {}},
            {kRomaji, "katayaburi", kChunk4First, kChunk5Last, {}},
            {kRomaji, "enbun", kChunk4First, kChunk5Last, {}},
            {kRomaji, "sossen", kChunk4First, kChunk5Last, {1512}},
        },
    .kana =
        {
            {"けんぜん", kChunk4First, kChunk5Last, {1451, 1622}},
            // The kana of 館内 reads かんあい: its own reading does not find it.
            {"かんない", kChunk4First, kChunk5Last, {}},
            {"かんあい", kChunk4First, kChunk5Last, {1391}},
        },
};

}  // namespace quillory::dictionary::testing
