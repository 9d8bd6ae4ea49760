// Form7's share: the compounds of chunks 17, 18 and 19, the last rows of the compound tables.
#include "ShareFacts.h"

namespace quillory::dictionary::testing {
using namespace compoundShareTables;
namespace {

constexpr int kFirstRow = 5180;  // chunk 17
constexpr int kLastRow = 5914;   // chunk 19, the last row of the compound tables

bool threeReadings(std::string_view v) {
    std::size_t commas = 0;
    for (auto at = v.find("&#12289"); at != v.npos; at = v.find("&#12289", at + 1)) {
        ++commas;
    }
    return commas == 2;
}

// ん before a consonant written "nn".
bool doubledSyllabicN(std::string_view v) {
    for (auto at = v.find("nn"); at != v.npos; at = v.find("nn", at + 1)) {
        if (std::string_view("aiueoy").find(v[at + 2]) == std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::vector<RowsCase> form7Rows() {
    const std::vector<int> blank{5194, 5213, 5214, 5215, 5218, 5271, 5272, 5275, 5305, 5331, 5332,
                                 5336, 5337, 5338, 5377, 5380, 5386, 5407, 5430, 5431, 5437, 5471,
                                 5472, 5473, 5502, 5503, 5509, 5513, 5514, 5515, 5527, 5532, 5533,
                                 5542, 5562, 5563, 5565, 5566, 5608, 5617, 5625, 5626, 5653, 5677,
                                 5706, 5707, 5714, 5715, 5716, 5728, 5760, 5761, 5764, 5781, 5782,
                                 5818, 5821, 5874, 5875, 5896, 5911, 5912, 5913, 5914};
    const std::vector<int> twoOrMore{5181, 5188, 5205, 5220, 5251, 5278, 5311, 5333,
                                     5361, 5367, 5369, 5394, 5412, 5420, 5460, 5483,
                                     5494, 5501, 5538, 5552, 5578, 5611, 5618, 5636,
                                     5658, 5666, 5756, 5779, 5811, 5846, 5863, 5903};
    std::vector<RowsCase> rows{
        {kKana, kFirstRow, kLastRow, "、", contains("&#12289"), twoOrMore},
        {kKana, kFirstRow, kLastRow, "blank", contains(" "), twoOrMore},
        {kKana, kFirstRow, kLastRow, "three readings", threeReadings, {5333, 5420, 5811, 5846}},
        {kRomaji, kFirstRow, kLastRow, "capitals", capitals(), {5228, 5239, 5403}},
        {kRomaji,
         kFirstRow,
         kLastRow,
         "-, ~, (), l, q, v, x, oo",
         [](std::string_view v) {
             return v.find_first_of("-~()lqvx") != v.npos || v.find("oo") != v.npos;
         },
         {}},
        // ん before a consonant is one n, but in one row.
        {kRomaji, kFirstRow, kLastRow, "nn before a consonant", doubledSyllabicN, {5581}},
        {kMeaning, kFirstRow, kLastRow, "(", contains("("), {5594, 5880}},
        {kMeaning, kFirstRow, kLastRow, " / ", contains(" / "), {5181, 5573, 5756, 5794}},
        {kMeaning,
         kFirstRow,
         kLastRow,
         "?, &, ~ or a / without blanks",
         [](std::string_view v) {
             return v.find_first_of("?&~/") != v.npos && v.find(" / ") == v.npos;
         },
         {}},
    };
    addBlankCompoundRows(rows, kFirstRow, kLastRow, blank);
    return rows;
}

}  // namespace

const ShareFacts kForm7Facts{
    .share = "Form7",
    .arrays = compoundArrays({17, 18, 19}),
    .rows = form7Rows(),
    .texts =
        {
            {kGlyph, 5180, references("臭気")},       {kGlyph, 5181, references("臭味")},
            {kGlyph, 5188, references("舞妓")},       {kGlyph, 5198, references("挺身")},
            {kGlyph, 5205, references("芝生")},       {kGlyph, 5220, references("苗代")},
            {kGlyph, 5224, references("壮麗")},       {kGlyph, 5251, references("薪割り")},
            {kGlyph, 5278, references("蚊帳")},       {kGlyph, 5311, references("裸線")},
            {kGlyph, 5333, references("託言")},       {kGlyph, 5361, references("誇示")},
            {kGlyph, 5367, references("詰め寄る")},   {kGlyph, 5369, references("誓文")},
            {kGlyph, 5394, references("謀叛")},       {kGlyph, 5412, references("豚肉")},
            {kGlyph, 5420, references("貢物")},       {kGlyph, 5460, references("越年する")},
            {kGlyph, 5475, references("跡形")},       {kGlyph, 5480, references("踊り子")},
            {kGlyph, 5483, references("踏み入れる")}, {kGlyph, 5494, references("軒並び")},
            {kGlyph, 5501, references("較量")},       {kGlyph, 5538, references("逃げ出す")},
            {kGlyph, 5552, references("透写")},       {kGlyph, 5567, references("偏在")},
            {kGlyph, 5578, references("遣りっ放し")}, {kGlyph, 5581, references("遭難者")},
            {kGlyph, 5583, references("遮光する")},   {kGlyph, 5593, references("ひしょ")},
            {kGlyph, 5595, references("かんぷ")},     {kGlyph, 5600, references("低中")},
            {kGlyph, 5609, references("朗君")},       {kGlyph, 5611, references("郎党")},
            {kGlyph, 5618, references("酔い心地")},   {kGlyph, 5635, references("酷評")},
            {kGlyph, 5636, references("醜女")},       {kGlyph, 5658, references("鉛色")},
            {kGlyph, 5659, references("鉛毒")},       {kGlyph, 5666, references("銃口")},
            {kGlyph, 5671, references("えいびん")},   {kGlyph, 5676, references("すいじゅう")},
            {kGlyph, 5687, references("鍛え上げる")}, {kGlyph, 5694, references("鎮痛")},
            {kGlyph, 5703, references("関疎な")},     {kGlyph, 5756, references("隣人")},
            {kGlyph, 5779, references("離れ島")},     {kGlyph, 5780, references("雰囲気")},
            {kGlyph, 5811, references("響動")},       {kGlyph, 5846, references("餓死")},
            {kGlyph, 5863, references("騒々しい")},   {kGlyph, 5895, references("げいゆ")},
            {kGlyph, 5903, references("麻疹")},       {kGlyph, 5660, references("鉄工")},
            {kGlyph, 5686, references("練習生")},
        },
    // 鉄 (1860) and 練 (1868) stand at KanjiIndex 427 and 388 too.
    .pairs = rowPairs({{5660, 1361}, {5684, 1244}, {5685, 1245}, {5686, 1246}}, kCompoundTables),
    .slots =
        {
            {1700, {"臭気", "臭味", "臭素"}},
            {1704, {"般若", "般若湯", ""}},
            {1706, {"挺身", "艇体", "艇隊"}},
            {1711, {"", "", ""}},
            {1730, {"虞美人草", "", ""}},
            {1766, {"諾否", "諾々", ""}},
            {1799, {"跳ね返る", "跳び越える", "跳ね踊る"}},
            {1800, {"踊り子", "踊り字", "踊り場"}},
            {1837, {"避妊", "避寒地", "ひしょ"}},
            {1874, {"閑寂", "関疎な", "閑静"}},
            {1899, {"離別", "離京", "離れ島"}},
            {1900, {"雰囲気", "", ""}},
            {1938, {"鯨肉", "げいゆ", ""}},
            {1943, {"鼓動", "鼓膜", ""}},
            {1944, {"", "", ""}},
        },
    .longest =
        {
            {kGlyph, 5180, 5479, 47, {5366}},
            {kGlyph, 5780, 5914, 47, {5845}},
            {kKana, 5180, 5479, 121, {5333, 5420}},
            {kKana, 5480, 5779, 97, {5501}},
            {kKana, 5780, 5914, 105, {5846}},
            {kRomaji, 5180, 5479, 35, {5420}},
            {kRomaji, 5480, 5779, 28, {5578}},
            {kRomaji, 5780, 5914, 30, {5863}},
            {kMeaning, 5180, 5479, 78, {5460}},
            {kMeaning, 5480, 5779, 75, {5633}},
            {kMeaning, 5780, 5914, 79, {5845}},
        },
    .searches =
        {
            // A comma right after a word hides it from the word search.
            {kMeaning, "vestiges", kFirstRow, kLastRow, {}},
            {kMeaning, "vestiges, evidence", kFirstRow, kLastRow, {5475}},
            {kMeaning, "traces", kFirstRow, kLastRow, {5475, 5490}},
            {kMeaning, "marks", kFirstRow, kLastRow, {5475, 5785}},
            {kMeaning, "evidence", kFirstRow, kLastRow, {5475}},
            {kMeaning, "chemistry", kFirstRow, kLastRow, {}},
            {kMeaning, "(chemistry)", kFirstRow, kLastRow, {5594}},
            // The romaji holds only the first of two kana readings.
            {kRomaji, "butaniku", kFirstRow, kLastRow, {5412}},
            {kRomaji, "tonniku", kFirstRow, kLastRow, {}},
            {kRomaji, "nogarederu", kFirstRow, kLastRow, {}},
            {kRomaji, "shikome", kFirstRow, kLastRow, {}},
            // Kana and romaji that read differently are found by the romaji alone.
            {kRomaji, "kokugyou", kFirstRow, kLastRow, {5635}},
            {kRomaji, "kokuhyou", kFirstRow, kLastRow, {}},
            {kRomaji, "sounansha", kFirstRow, kLastRow, {}},
            {kRomaji, "sounannsha", kFirstRow, kLastRow, {5581}},
            {kRomaji, "kiku no sekku", kFirstRow, kLastRow, {5239}},
            {kRomaji, "namari iro", kFirstRow, kLastRow, {5658}},
            {kRomaji, "suru", kFirstRow, kLastRow, {5284, 5301, 5335, 5373, 5404, 5423, 5424,
                                                    5456, 5458, 5460, 5464, 5488, 5506, 5508,
                                                    5531, 5583, 5586, 5587, 5639, 5693, 5713,
                                                    5720, 5831, 5832, 5845, 5886}},
            // Terms whose hits elsewhere are counted: none of them stands in these chunks.
            {kMeaning, "holiday", kFirstRow, kLastRow, {}},
            {kMeaning, "vowel", kFirstRow, kLastRow, {}},
            {kRomaji, "kyuujitsu", kFirstRow, kLastRow, {}},
            {kMeaning, "", kFirstRow, kLastRow, {}},
            {kRomaji, "", kFirstRow, kLastRow, {}},
        },
    .kana =
        {
            {"しゅうき", kFirstRow, kLastRow, {5180}, true},
            {"こくひょう", kFirstRow, kLastRow, {5635}, true},
            {"えんぢく", kFirstRow, kLastRow, {5659}, true},
            {"しゃこうする", kFirstRow, kLastRow, {5583}, true},
            {"そうぞうし", kFirstRow, kLastRow, {}, true},  // 騒々しい holds a second reading
                                                            // The glyph of 鉢の木 begins with a
                                                            // blank, its kana does not.
            {"はちのき", kFirstRow, kLastRow, {5654}, true},
            {"ぶたにく", kFirstRow, kLastRow, {}, true},
            {"げいゆ", kFirstRow, kLastRow, {5895}, true},
            // Terms whose hits elsewhere are counted: none of them stands in these chunks.
            {"きゅうじつ", kFirstRow, kLastRow, {}, true},
            {"きゅうし", kFirstRow, kLastRow, {}, true},
            {"しょうかいじょう", kFirstRow, kLastRow, {}, true},
        },
};

}  // namespace quillory::dictionary::testing
