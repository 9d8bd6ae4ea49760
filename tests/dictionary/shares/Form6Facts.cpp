// Form6's share: the compounds of chunks 14, 15 and 16.
#include "ShareFacts.h"

namespace quillory::dictionary::testing {
using namespace compoundShareTables;
namespace {

constexpr int kFirstRow = 4280;
constexpr int kLastRow = 5179;

std::vector<RowsCase> form6Rows() {
    const std::vector<int> blank{
        4285, 4320, 4321, 4355, 4356, 4357, 4369, 4386, 4387, 4424, 4425, 4426, 4459, 4479,
        4480, 4487, 4488, 4489, 4494, 4495, 4541, 4542, 4543, 4546, 4549, 4585, 4643, 4644,
        4645, 4679, 4680, 4681, 4686, 4687, 4688, 4689, 4690, 4729, 4745, 4746, 4747, 4749,
        4750, 4760, 4761, 4762, 4765, 4788, 4789, 4823, 4824, 4825, 4833, 4834, 4874, 4875,
        4876, 4879, 4881, 4882, 4900, 4915, 4925, 4926, 4927, 4965, 4966, 4967, 4968, 4969,
        4982, 4983, 4984, 4987, 5029, 5074, 5079, 5080, 5090, 5091, 5092, 5104, 5120, 5121,
        5122, 5125, 5141, 5142, 5143, 5171, 5172, 5173};
    const std::vector<int> twoReadings{
        4292, 4307, 4339, 4382, 4404, 4441, 4470, 4491, 4515, 4517, 4518, 4551, 4557, 4558, 4578,
        4601, 4620, 4653, 4667, 4671, 4672, 4707, 4758, 4775, 4785, 4792, 4838, 4885, 4912, 4929,
        4976, 4981, 5021, 5024, 5030, 5032, 5040, 5057, 5065, 5133, 5153, 5156, 5170, 5176};
    // Each romaji value gives the readings joined by " , ", but 涼秋 whose two readings agree.
    std::vector<int> twoRomaji = twoReadings;
    std::erase(twoRomaji, 4558);
    std::vector<RowsCase> rows{
        {kKana, kFirstRow, kLastRow, "、", contains("&#12289"), twoReadings},
        {kKana, kFirstRow, kLastRow, "; 、;", contains("; &#12289;"), twoReadings},
        {kRomaji, kFirstRow, kLastRow, " , ", contains(" , "), twoRomaji},
        // The syllabic n is written m before b, m and p; long vowels as the kana spell them.
        {kRomaji,
         kFirstRow,
         kLastRow,
         "nb, nm, np, oo",
         containsAnyOf({"nb", "nm", "np", "oo"}),
         {}},
        {kRomaji, kFirstRow, kLastRow, " semmou ", contains(" semmou "), {4292, 5066}},
        {kRomaji,
         kFirstRow,
         kLastRow,
         "capitals",
         capitals(),
         {4365, 4466, 4467, 4468, 4650, 4946}},
        {kRomaji,
         kFirstRow,
         kLastRow,
         "l, q, v, x, -, ~, (), digits",
         containsCharOf("lqvx-~()0123456789"),
         {}},
        {kMeaning, kFirstRow, kLastRow, "(", contains("("), {4466, 4946, 5130}},
        {kMeaning, kFirstRow, kLastRow, ")", contains(")"), {4466, 4946, 5130}},
        {kMeaning, kFirstRow, kLastRow, "/", contains("/"), {4540, 4558, 4751, 4946}},
        {kMeaning, kFirstRow, kLastRow, "~", contains("~"), {4466}},
        {kMeaning, kFirstRow, kLastRow, "digits", digits(), {4466, 4558, 4946}},
        {kMeaning, kFirstRow, kLastRow, "&, ?, ., é", containsCharOf("&?.\xE9"), {}},
        {kMeaning, kFirstRow, kLastRow, "(1603~1867)", contains("(1603~1867)"), {4466}},
        {kMeaning, kFirstRow, kLastRow, " (as in honor) ", contains(" (as in honor) "), {5130}},
    };
    addBlankCompoundRows(rows, kFirstRow, kLastRow, blank);
    return rows;
}

std::vector<RowPair> form6Pairs() {
    // 波立つ and 波長 stand under 波 twice (KanjiIndex 342 and 1483); 潟's slot holds the
    // compounds of 演 (KanjiIndex 739).
    auto pairs =
        rowPairs({{4531, 1108}, {4625, 2297}, {4626, 2298}, {4627, 2299}}, kCompoundTables);
    const auto meaningsApart = rowPairs({{4530, 1107}}, {kGlyph, kKana, kRomaji});
    pairs.insert(pairs.end(), meaningsApart.begin(), meaningsApart.end());
    return pairs;
}

}  // namespace

const ShareFacts kForm6Facts{
    .share = "Form6",
    .arrays = compoundArrays({14, 15, 16}),
    .rows = form6Rows(),
    .texts =
        {
            {kGlyph, 4280, "&#26012;&#26085"},
            {kGlyph, 4292, "&#26059;&#27611"},
            {kGlyph, 4307, "&#26118;&#24067"},
            {kGlyph, 4339, "&#26283;&#26178"},
            {kGlyph, 4382, "&#26543;&#12428;&#26408"},
            {kGlyph, 4404, "&#26827;&#23458"},
            {kGlyph, 4441, "&#27475;&#21916"},
            {kGlyph, 4470, "&#27735;&#30137"},
            {kGlyph, 4491, "&#27836;&#22320"},
            {kGlyph, 4501, "&#12405;&#12387;&#12392;&#12358"},
            {kGlyph, 4515, "&#27946;&#27700"},
            {kGlyph, 4517, "&#27934;&#31348"},
            {kGlyph, 4518, "&#27934;&#23519"},
            {kGlyph, 4531, "&#27874;&#38263"},
            {kGlyph, 4551, "&#28167;&#20208"},
            {kGlyph, 4557, "&#28092;&#39080"},
            {kGlyph, 4558, "&#28092;&#31179"},
            {kGlyph, 4578, "&#28287;&#27671;&#12427"},
            {kGlyph, 4580, "&#28193;&#19990"},
            {kGlyph, 4601, "&#28369;&#36554"},
            {kGlyph, 4608, "&#12388;&#12369;&#12418;&#12398"},
            {kGlyph, 4609, "&#12388;&#12369;&#12394"},
            {kGlyph, 4620, "&#28431;&#27945"},
            {kGlyph, 4625, "&#28436;&#20986"},
            {kGlyph, 4626, "&#28436;&#33464"},
            {kGlyph, 4627, "&#28436;&#21127"},
            {kGlyph, 4653, "&#28809;&#36794"},
            {kGlyph, 4665, "&#12428;&#12387;&#12363"},
            {kGlyph, 4667, "&#28966;&#33261;&#12356"},
            {kGlyph, 4671, "&#29038;&#27713"},
            {kGlyph, 4672, "&#29038;&#27832"},
            {kGlyph, 4707, "&#29471;&#22580"},
            {kGlyph, 4737, "&#12376;&#12421;&#12378;&#12384;&#12414"},
            {kGlyph, 4758, "&#30002;&#20881"},
            {kGlyph, 4775, "&#30123;&#30149"},
            {kGlyph, 4785, "&#30142;&#39080"},
            {kGlyph, 4792, "&#30168;&#30165"},
            {kGlyph, 4838, "&#30561;&#27671"},
            {kGlyph, 4880, "&#31049;&#31119"},
            {kGlyph, 4885, "&#31048;&#39000;&#12377;&#12427"},
            {kGlyph, 4912, "&#31282;&#31298"},
            {kGlyph, 4929, "&#31361;&#12365;&#36796;&#12416"},
            {kGlyph, 4946, "&#31471;&#21320"},
            {kGlyph, 4956, "&#12363;&#12376;&#12423;&#12358;&#12364;&#12365"},
            {kGlyph, 4957, "&#12371;&#12377;&#12358"},
            {kGlyph, 4962, "&#12392;&#12367;&#12364;&#12367"},
            {kGlyph, 4963, "&#12392;&#12387;&#12371;&#12358;&#12394"},
            {kGlyph, 4976, "&#31896;&#22303"},
            {kGlyph, 4981, "&#31895;&#21697"},
            {kGlyph, 5021, "&#32043;&#27700;&#26230"},
            {kGlyph, 5024, "&#32153;&#23376"},
            {kGlyph, 5030, "&#32210;&#35328"},
            {kGlyph, 5032, "&#32210;&#35542"},
            {kGlyph, 5040, "&#32178;&#30446"},
            {kGlyph, 5057, "&#32239;&#31992"},
            {kGlyph, 5065, "&#32321;&#30427"},
            {kGlyph, 5133, "&#32990;&#34915"},
            {kGlyph, 5153, "&#33050;&#21147"},
            {kGlyph, 5156, "&#33073;&#27611"},
            {kGlyph, 5170, "&#33136;&#30171"},
            {kGlyph, 5176, "&#33178;&#23506;&#12356"},
            {kRomaji, 5010, " shinshiteki "},
        },
    .pairs = form6Pairs(),
    .slots =
        {
            {1400, {"斜日", "斜め前", "斜陽"}},
            {1401, {"斤目", "斤量", ""}},
            {1425, {"", "", ""}},
            {1473, {"沸き上がる", "沸点", "ふっとう"}},
            {1499, {"湿田", "湿気る", "湿疹"}},
            {1509, {"漬け込む", "つけもの", "つけな"}},
            {1515, {"演出", "演芸", "演劇"}},
            {1599, {"礎石", "礎材", ""}},
            {1600, {"祉福", "", ""}},
            {1625, {"箇条", "かじょうがき", "こすう"}},
            {1671, {"翼状", "翼端", "翼々名"}},
            {1681, {"肢体", "肢体不自由児", ""}},
            {1699, {"膨大", "膨らし粉", "膨張"}},
        },
    .slotKanji = {{kFirstRow,
                   kLastRow,
                   {4501, 4608, 4609, 4625, 4626, 4627, 4665, 4737, 4956, 4957, 4962, 4963}}},
    .longest =
        {
            {kGlyph, kFirstRow, kLastRow, 47, {4670, 4956, 5124}},
            {kKana, kFirstRow, kLastRow, 152, {5021}},
            {kRomaji, kFirstRow, kLastRow, 37, {5021}},
            {kMeaning, kFirstRow, kLastRow, 108, {4929}},
        },
    .searches =
        {
            {kRomaji, "hachou", kFirstRow, kLastRow, {4531}},
            {kRomaji, "hora", kFirstRow, kLastRow, {4517}},
            {kRomaji, "ana", kFirstRow, kLastRow, {4517}},
            {kRomaji, "douketsu", kFirstRow, kLastRow, {4517}},
            {kRomaji, "tango", kFirstRow, kLastRow, {4946}},
            {kRomaji, "TANGO", kFirstRow, kLastRow, {4946}},
            {kRomaji, "kigan suru", kFirstRow, kLastRow, {4885}},
            {kRomaji, "inorinegau", kFirstRow, kLastRow, {4885}},
            {kRomaji, "kosuu", kFirstRow, kLastRow, {4957}},
            {kRomaji, "edo", kFirstRow, kLastRow, {4466}},
            {kRomaji, "", kFirstRow, kLastRow, {}},
            {kMeaning, "drama", kFirstRow, kLastRow, {4627}},
            {kMeaning, "wave length", kFirstRow, kLastRow, {4531}},
            {kMeaning, "May", kFirstRow, kLastRow, {4946}},
            {kMeaning, "holiday", kFirstRow, kLastRow, {4332}},
            {kMeaning, "vowel", kFirstRow, kLastRow, {}},
            {kMeaning, "", kFirstRow, kLastRow, {}},
            // 波長 and 演劇 each stand in two rows, and a search of the whole store lists both.
            {kRomaji, "hachou", 0, kCompoundRowCount - 1, {1108, 4531}},
            {kMeaning, "drama", 0, kCompoundRowCount - 1, {2299, 4627, 5206}},
        },
    .rowSearches =
        {
            {kMeaning, "festival", kFirstRow, kLastRow, 4946, true},
            {kMeaning, "day", kFirstRow, kLastRow, 4946, true},
        },
    .kana =
        {
            {"しょうかいじょう", kFirstRow, kLastRow, {4319, 5003, 5004, 5027}},
            {"こそう", kFirstRow, kLastRow, {4957}},
            {"こすう", kFirstRow, kLastRow, {}},
            {"はちょう", kFirstRow, kLastRow, {4531}},
            {"きゅうじつ", kFirstRow, kLastRow, {}},
            {"きゅうし", kFirstRow, kLastRow, {}},
            // A value with two readings holds a blank and the ideographic comma: never found.
            {"つむじ", kFirstRow, kLastRow, {}},
            {"せんもう", kFirstRow, kLastRow, {5066}},  // 繊毛 alone: 旋毛 has two readings
            {"しょうかいじょう",
             0,
             kCompoundRowCount - 1,
             {1374, 1791, 2185, 2865, 4319, 5003, 5004, 5027}},
            {"はちょう", 0, kCompoundRowCount - 1, {1108, 4531}},
        },
};

}  // namespace quillory::dictionary::testing
