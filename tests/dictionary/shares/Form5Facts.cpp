// Form5's share: the compounds of chunks 11, 12 and 13.
#include "ShareFacts.h"

namespace quillory::dictionary::testing {
using namespace compoundShareTables;
namespace {

constexpr int kFirstRow = 3380;
constexpr int kLastRow = 4279;
constexpr std::string_view kComma = "&#12289";

// Holds at least so many of the separator.
ValueTest separators(std::string_view separator, std::size_t atLeast) {
    return [separator, atLeast](std::string_view v) {
        std::size_t count = 0;
        for (std::size_t at = v.find(separator); at != v.npos; at = v.find(separator, at + 1)) {
            ++count;
        }
        return count >= atLeast;
    };
}

std::vector<RowsCase> form5Rows() {
    const std::vector<int> blank{
        3380, 3381, 3382, 3387, 3388, 3390, 3391, 3392, 3393, 3394, 3405, 3406, 3417, 3418,
        3430, 3438, 3439, 3457, 3470, 3471, 3472, 3475, 3484, 3502, 3514, 3524, 3525, 3526,
        3534, 3535, 3543, 3544, 3558, 3559, 3562, 3565, 3571, 3576, 3577, 3580, 3595, 3597,
        3598, 3600, 3601, 3636, 3637, 3657, 3658, 3664, 3668, 3669, 3670, 3679, 3699, 3700,
        3708, 3709, 3729, 3730, 3750, 3751, 3781, 3783, 3784, 3786, 3787, 3789, 3790, 3797,
        3798, 3799, 3846, 3847, 3866, 3867, 3868, 3888, 3889, 3925, 3970, 3973, 3997, 4021,
        4023, 4024, 4040, 4041, 4042, 4047, 4048, 4079, 4080, 4081, 4113, 4114, 4153, 4279};
    // The romaji give as many readings as the kana, but for 挿絵 (4161) and 撃破する (4236),
    // which give only the first.
    const std::vector<int> twoReadings{3641, 3705, 3732, 3740, 3817, 3831, 3841, 3851, 3869, 3879,
                                       3897, 3898, 3901, 3909, 3928, 3932, 3933, 3992, 4043, 4065,
                                       4067, 4068, 4161, 4210, 4216, 4236, 4260, 4261};
    std::vector<int> twoRomaji = twoReadings;
    std::erase_if(twoRomaji, [](int row) { return row == 4161 || row == 4236; });
    std::vector<RowsCase> rows{
        {kKana, kFirstRow, kLastRow, "two readings", separators(kComma, 1), twoReadings},
        {kRomaji, kFirstRow, kLastRow, "two readings", separators(",", 1), twoRomaji},
        {kKana, kFirstRow, kLastRow, "three readings", separators(kComma, 2), {3897, 3928, 3933}},
        {kRomaji, kFirstRow, kLastRow, "three readings", separators(",", 2), {3897, 3928, 3933}},
        {kKana, kFirstRow, kLastRow, "four readings", separators(kComma, 3), {3928, 3933}},
        {kRomaji, kFirstRow, kLastRow, "four readings", separators(",", 3), {3928, 3933}},
        {kKana, kFirstRow, kLastRow, "five readings", separators(kComma, 4), {}},
        {kRomaji, kFirstRow, kLastRow, "five readings", separators(",", 4), {}},
        {kRomaji, kFirstRow, kLastRow, "capitals", capitals(), {3635, 3701, 3702, 3955, 4217}},
        {kRomaji, kFirstRow, kLastRow, "-", contains("-"), {3933}},
        {kRomaji,
         kFirstRow,
         kLastRow,
         "l, q, v, x, ~, (), oo",
         [](std::string_view v) {
             return v.find_first_of("lqvx~()") != v.npos || v.find("oo") != v.npos;
         },
         {}},
        {kMeaning, kFirstRow, kLastRow, "(", contains("("), {3691, 3919, 4011, 4138}},
        {kMeaning, kFirstRow, kLastRow, "?", contains("?"), {3641}},
        // Two spellings of one word stand as one item, with a blank on each side of the slash.
        {kMeaning, kFirstRow, kLastRow, "/", contains("/"), {3516, 3734, 4126}},
        {kMeaning, kFirstRow, kLastRow, " / ", contains(" / "), {3516, 3734, 4126}},
        {kMeaning, kFirstRow, kLastRow, "&, ~, é", containsCharOf("&~\xE9"), {}},
        {kRomaji, kFirstRow, kLastRow, "two blanks", contains("  "), {}},
        {kMeaning, kFirstRow, kLastRow, "two blanks", contains("  "), {}},
    };
    addBlankCompoundRows(rows, kFirstRow, kLastRow, blank);
    return rows;
}

std::vector<RowPair> form5Pairs() {
    std::vector<RowPair> pairs{
        {kKana, 3383, 3384},
        {kKana, 3449, 3566},
        {kKana, 3602, 3604},
        {kMeaning, 4116, 4117},
    };
    // The same kanji twice (壊, 師, 億), 想's compounds in 惰's slot, and 撤退 in 徹's slot.
    const auto twins = rowPairs(
        {{4055, 3605, 3}, {3818, 2144, 3}, {4049, 1457, 3}, {4001, 1010, 3}, {4246, 3915, 1}},
        kCompoundTables);
    pairs.insert(pairs.end(), twins.begin(), twins.end());
    return pairs;
}

}  // namespace

const ShareFacts kForm5Facts{
    .share = "Form5",
    .arrays = compoundArrays({11, 12, 13}),
    .rows = form5Rows(),
    .texts =
        {
            {kGlyph, 3383, "&#21305;&#22827"},
            {kGlyph, 3434, "&#21484;&#12375;&#36899;&#12428;&#12427"},
            {kGlyph, 3501, "&#35422;&#21531"},
            {kGlyph, 3506, "&#23646;&#30446;&#12377;&#12427"},
            {kGlyph, 3513, "&#22151;&#22151;&#12383;&#12427"},
            {kGlyph, 3547, "&#22549;&#32618"},
            {kGlyph, 3549, "&#25496;&#20986;&#12375;&#29289"},
            {kGlyph, 3569, "&#32047;&#25705;&#12377"},
            {kGlyph, 3570, "&#32047;&#22721"},
            {kGlyph, 3596, "&#25031;&#30000"},
            {kGlyph, 3603, "&#27264;&#23478"},
            {kGlyph, 3605, "&#22730;&#20081"},
            {kGlyph, 3606, "&#22730;&#30141"},
            {kGlyph, 3607, "&#22730;&#28357"},
            {kGlyph, 3635, "&#22915;&#27583;&#19979"},
            {kGlyph, 3641, "&#22914;&#20309"},
            {kGlyph, 3660, "&#39154;&#26063"},
            {kGlyph, 3661, "&#39154;&#26063;&#38309"},
            {kGlyph, 3675, "&#23087;&#27005;&#21697"},
            {kGlyph, 3680, "&#23130;&#31036"},
            {kGlyph, 3705, "&#23396;&#20816"},
            {kGlyph, 3731, "&#23521;&#23142"},
            {kGlyph, 3732, "&#23521;&#23142"},
            {kGlyph, 3740, "&#23529;&#21028"},
            {kGlyph, 3817, "&#24070;&#33337"},
            {kGlyph, 3818, "&#24107;&#24351"},
            {kGlyph, 3819, "&#24107;&#34920"},
            {kGlyph, 3820, "&#24107;&#36947"},
            {kGlyph, 3831, "&#24163;&#25345"},
            {kGlyph, 3841, "&#24190;&#24230"},
            {kGlyph, 3851, "&#24246;&#20154"},
            {kGlyph, 3872, "&#23396;&#28783"},
            {kGlyph, 3873, "&#23396;&#20809"},
            {kGlyph, 3879, "&#24382;&#20024"},
            {kGlyph, 3883, "&#25505;&#23652"},
            {kGlyph, 3897, "&#24444;&#26041"},
            {kGlyph, 3898, "&#24444;&#26041;&#27492;&#26041"},
            {kGlyph, 3901, "&#24464;&#12293"},
            {kGlyph, 3909, "&#24494;&#31505"},
            {kGlyph, 3914, "&#25764;&#22238"},
            {kGlyph, 3915, "&#25764;&#36864"},
            {kGlyph, 3932, "&#24598;&#27671"},
            {kGlyph, 3980, "&#24736;&#20037"},
            {kGlyph, 3992, "&#24808;&#27515"},
            {kGlyph, 4001, "&#24819;&#21040;&#12377;&#12427"},
            {kGlyph, 4002, "&#24819;&#20687"},
            {kGlyph, 4003, "&#24819;&#20687;&#21270"},
            {kGlyph, 4013, "&#27010;&#19990"},
            {kGlyph, 4043, "&#24996;&#24594"},
            {kGlyph, 4065, "&#25106;&#21517"},
            {kGlyph, 4067, "&#25135;&#35328"},
            {kGlyph, 4068, "&#25135;&#20316"},
            {kGlyph, 4116, "&#25273;&#28040"},
            {kGlyph, 4117, "&#25273;&#27578"},
            {kGlyph, 4130, "&#25277;&#20986;&#12377;&#12427"},
            {kGlyph, 4159, "&#25375;&#27578;&#12377;&#12427"},
            {kGlyph, 4161, "&#25407;&#32117"},
            {kGlyph, 4210, "&#25569;&#12426;&#39151"},
            {kGlyph, 4216, "&#25594;&#12425;&#25594;&#12425"},
            {kGlyph, 4217, "&#25562;&#23376;&#27743"},
            {kGlyph, 4236, "&#25731;&#30772;&#12377;&#12427"},
            {kGlyph, 4255, "&#25830;&#20663"},
            {kGlyph, 4256, "&#25836;&#20154"},
            {kGlyph, 4257, "&#25836;&#21476;&#30340"},
            {kGlyph, 4258, "&#25836;&#22768"},
            {kGlyph, 4259, "&#25915;&#12417;&#25163"},
            {kGlyph, 4260, "&#25915;&#12417;&#21462;&#12427"},
            {kGlyph, 4261, "&#25915;&#25731;&#12377;&#12427"},
            {kGlyph, 4262, "&#25935;&#36895"},
            {kGlyph, 4263, "&#25935;&#33109"},
            {kGlyph, 4264, "&#25935;&#24863"},
            {kGlyph, 4265, "&#25954;&#34892"},
            {kGlyph, 4266, "&#25954;&#28982;&#12392"},
            {kGlyph, 4267, "&#25954;&#38360;&#12377;&#12427"},
            {kGlyph, 4268, "&#25975;&#24067"},
            {kGlyph, 4269, "&#25975;&#29289"},
            {kGlyph, 4270, "&#25975;&#12365;&#35440;&#12417;&#12427"},
            {kGlyph, 4272, "&#25993;&#21809;&#12377;&#12427"},
            {kGlyph, 3979, "&#24739;&#31117"},
            {kRomaji, 3384, " hippu "},
            {kRomaji, 3449, " teijou "},
            {kRomaji, 3566, " teijou "},
            {kRomaji, 3602, " danjou "},
            {kRomaji, 3604, " danjou "},
        },
    .pairs = form5Pairs(),
    .slots =
        {
            {1100, {"", "", ""}},
            {1101, {"匹夫", "匹婦", "匹敵する"}},
            {1199, {"婆心", "婆様", ""}},
            {1200, {"婚礼", "婚約", "婚約者"}},
            {1217, {"寡婦", "寡婦", "寡黙"}},
            {1233, {"岐れ出る", "岐路", ""}},
            {1299, {"患者", "患部", "患禍"}},
            {1300, {"悠久", "悠々たる", "悠揚"}},
            {1379, {"揚子江", "揚水", "揚々たる"}},
            {1399, {"斗南", "斗酒", ""}},
        },
    .slotKanji = {{kFirstRow,
                   kLastRow,
                   {3501, 3506, 3549, 3569, 3570, 3596, 3603, 3660, 3661, 3872, 3873, 3883, 3914,
                    3915, 4001, 4002, 4003, 4013}}},
    .longest =
        {
            {kKana, 3380, 3679, 71, {3651}},
            {kKana, 3680, 3979, 154, {3933}},
            {kKana, 3980, 4279, 88, {4236, 4260, 4261}},
            {kRomaji, 3380, 3679, 18, {3651}},
            {kRomaji, 3680, 3979, 38, {3933}},
            {kRomaji, 3980, 4279, 25, {4261}},
            {kMeaning, 3380, 3679, 90, {3403, 3460, 3528}},
            {kMeaning, 3680, 3979, 87, {3894}},
            {kMeaning, 3980, 4279, 87, {4075}},
        },
    .searches =
        {
            {kRomaji, "kairan", kFirstRow, kLastRow, {3605, 4055}},
            {kRomaji, "tettai", kFirstRow, kLastRow, {3915, 4246}},
            {kMeaning, "gangrene", kFirstRow, kLastRow, {3606, 4056}},
            // 斉唱する is one word; the other verbs are found without suru as well.
            {kRomaji, "seishousuru", kFirstRow, kLastRow, {4272}},
            {kRomaji, "seishou", kFirstRow, kLastRow, {}},
            {kRomaji, "soutou", kFirstRow, kLastRow, {4001, 4195}},
            {kRomaji, "kanzen", kFirstRow, kLastRow, {4266}},
            {kRomaji, "jojo", kFirstRow, kLastRow, {3901}},
            {kRomaji, "kakakakutaru", kFirstRow, kLastRow, {3513}},
            {kRomaji, "ozuozu", kFirstRow, kLastRow, {3933}},
            {kRomaji, "odo-odo", kFirstRow, kLastRow, {3933}},
            {kRomaji, "", kFirstRow, kLastRow, {}},
        },
    .rowSearches =
        {
            {kMeaning, "the", kFirstRow, kLastRow, 3547},
            {kMeaning, "fall", kFirstRow, kLastRow, 3547, true},
            {kMeaning, "man", kFirstRow, kLastRow, 3547, true},
            {kMeaning, "personification", kFirstRow, kLastRow, 4255, true},
            {kMeaning, "widow", kFirstRow, kLastRow, 3732, true},
            {kMeaning, "widow", kFirstRow, kLastRow, 3731},
            {kRomaji, "hidenka", kFirstRow, kLastRow, 3635, true},
            {kRomaji, "yousukou", kFirstRow, kLastRow, 4217, true},
            {kRomaji, "gorakuhin", kFirstRow, kLastRow, 3675, true},
            {kRomaji, "rui o masu", kFirstRow, kLastRow, 3569, true},
            {kRomaji, "dou", kFirstRow, kLastRow, 3641, true},
            {kRomaji, "ikaga", kFirstRow, kLastRow, 3641, true},
            {kRomaji, "souga", kFirstRow, kLastRow, 4161},
            {kRomaji, "uchiyaburu", kFirstRow, kLastRow, 4236},
            // The alternative readings of chunk 13 are each found by romaji.
            {kRomaji, "zanshi", kFirstRow, kLastRow, 3992, true},
            {kRomaji, "sanshi", kFirstRow, kLastRow, 3992, true},
            {kRomaji, "fundo", kFirstRow, kLastRow, 4043, true},
            {kRomaji, "funnu", kFirstRow, kLastRow, 4043, true},
            {kRomaji, "kaimyou", kFirstRow, kLastRow, 4065, true},
            {kRomaji, "kaimei", kFirstRow, kLastRow, 4065, true},
            {kRomaji, "zaregoto", kFirstRow, kLastRow, 4067, true},
            {kRomaji, "gigen", kFirstRow, kLastRow, 4067, true},
            {kRomaji, "gesaku", kFirstRow, kLastRow, 4068, true},
            {kRomaji, "gisaku", kFirstRow, kLastRow, 4068, true},
            {kRomaji, "sashie", kFirstRow, kLastRow, 4161, true},
            {kRomaji, "nigirimeshi", kFirstRow, kLastRow, 4210, true},
            {kRomaji, "musubi", kFirstRow, kLastRow, 4210, true},
            {kRomaji, "yurayura", kFirstRow, kLastRow, 4216, true},
            {kRomaji, "youyou", kFirstRow, kLastRow, 4216, true},
            {kRomaji, "gekiha suru", kFirstRow, kLastRow, 4236, true},
            {kRomaji, "gekiha", kFirstRow, kLastRow, 4236, true},
            {kRomaji, "semetoru", kFirstRow, kLastRow, 4260, true},
            {kRomaji, "koushu suru", kFirstRow, kLastRow, 4260, true},
            {kRomaji, "kougeki suru", kFirstRow, kLastRow, 4261, true},
            {kRomaji, "semeutsu", kFirstRow, kLastRow, 4261, true},
        },
    .kana =
        {
            {"ちゅうしゅつ", kFirstRow, kLastRow, {4130}},
            {"ちゅうしゅつする", kFirstRow, kLastRow, {4130}},
            {"きょうさつ", kFirstRow, kLastRow, {4159}},
            {"めしつる", kFirstRow, kLastRow, {3434}},
            {"ごらくにん", kFirstRow, kLastRow, {3674, 3675}},
            {"るいます", kFirstRow, kLastRow, {3569}},
            // Readings that stand only beside the ideographic comma are never found.
            {"どう", kFirstRow, kLastRow, {}},
            {"いかが", kFirstRow, kLastRow, {}},
            {"ざんし", kFirstRow, kLastRow, {}},
            {"さしえ", kFirstRow, kLastRow, {}},
            {"ゆらゆら", kFirstRow, kLastRow, {}},
        },
};

}  // namespace quillory::dictionary::testing
