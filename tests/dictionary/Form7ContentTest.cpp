// Form7's share: compound chunks 17 to 19, the compounds of KanjiIndex 1700 to 1944.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentFixture.h"

namespace quillory::dictionary::testing {
namespace {

constexpr int kFirstRow = 5180;  // chunk 17
constexpr int kLastRow = 5914;   // chunk 19, the last row of the compound tables

using Form7ContentTest = ShareContentTest<"Form7">;

// The compound glyph form of UTF-8 text; a leading blank stays a blank.
std::string glyphValue(std::string_view utf8) {
    return utf8.front() == ' ' ? " " + references(utf8.substr(1)) : references(utf8);
}

TEST_F(Form7ContentTest, BuildsItsTwelveArraysChunkByChunkAndNothingElse) {
    Store store;
    buildShare("Form7", store);
    const std::vector<ArrayId> expected = compoundArrays({17, 18, 19});
    EXPECT_EQ(store.buildRecord(), expected);
    for (Table table : kCompoundTables) {
        EXPECT_EQ(store.textArray(table, 17)->size(), 300U) << tableName(table);
        EXPECT_EQ(store.textArray(table, 18)->size(), 300U) << tableName(table);
        EXPECT_EQ(store.textArray(table, 19)->size(), 135U) << tableName(table);
    }
}

TEST_F(Form7ContentTest, QuotedRowsHoldTheirFourValues) {
    struct Row {
        int row;
        const char* glyph;  // UTF-8
        const char* kana;
        const char* romaji;
        const char* meaning;
    };
    const Row rows[] = {
        {5180, "臭気", "&#12375;&#12421;&#12358;&#12365", " shuuki ", " offensive odor , stench "},
        {5181, "臭味", "&#12367;&#12373;&#12415; &#12289;&#12375;&#12421;&#12358;&#12415",
         " kusami , shuumi ", " offensive odor / taste / flavor "},
        {5188, "舞妓", "&#12414;&#12356;&#12371; &#12289;&#12406;&#12366", " maiko , bugi ",
         " dancing girl "},
        {5198, "挺身", "&#12390;&#12356;&#12375;&#12435", " teishin ", " boat length "},
        {5205, "芝生", "&#12375;&#12400;&#12405; &#12289;&#12375;&#12400;&#12358",
         " shibafu , shibau ", " lawn , turf , grass plot "},
        {5220, "苗代", "&#12394;&#12431;&#12375;&#12429; &#12289;&#12394;&#12360;&#12375;&#12429",
         " nawashiro , naeshiro ", " rice seedling bed "},
        {5224, "壮麗", "&#12381;&#12358;&#12428;&#12356", " sourei ", " splendor , grandeur "},
        {5251, "薪割り",
         "&#12383;&#12365;&#12366;&#12431;&#12426; &#12289;&#12414;&#12365;&#12431;&#12426",
         " takigiwari , makiwari ", " chopping wood , axe , hatchet "},
        {5278, "蚊帳", "&#12363;&#12420; &#12289;&#12363;&#12385;&#12423;&#12358",
         " kaya , kachou ", " mosquito net "},
        {5311, "裸線", "&#12399;&#12384;&#12363;&#12379;&#12435; &#12289;&#12425;&#12379;&#12435",
         " hadakasen , rasen ", " bare wire "},
        {5333, "託言",
         "&#12363;&#12372;&#12392; &#12289;&#12383;&#12367;&#12370;&#12435; "
         "&#12289;&#12363;&#12371;&#12388;&#12369;&#12372;&#12392",
         " kagoto , takugen , kakotsukegoto ", " excuse , pretext , plea "},
        {5361, "誇示", "&#12371;&#12375; &#12289;&#12371;&#12376", " koshi , koji ",
         " ostentation , display "},
        {5367, "詰め寄る",
         "&#12388;&#12417;&#12424;&#12427; &#12289;&#12388;&#12417;&#12424;&#12379;&#12427",
         " tsumeyoru , tsumeyoseru ", " draw near , approach , edge in , press upon "},
        {5369, "誓文", "&#12379;&#12356;&#12406;&#12435; &#12289;&#12379;&#12356;&#12418;&#12435",
         " seibun , seimon ", " written oath "},
        {5394, "謀叛", "&#12416;&#12411;&#12435; &#12289;&#12412;&#12358;&#12399;&#12435",
         " muhon , bouhan ", " rebellion , insurrection "},
        {5412, "豚肉", "&#12406;&#12383;&#12395;&#12367; &#12289;&#12392;&#12435;&#12395;&#12367",
         " butaniku ", " pork , pig meat "},
        {5420, "貢物",
         "&#12415;&#12388;&#12366;&#12418;&#12398; &#12289;&#12371;&#12358;&#12406;&#12388; "
         "&#12289;&#12371;&#12358;&#12418;&#12388",
         " mitsugimono , koubutsu , koumotsu ", " tribute "},
        {5460, "越年する",
         "&#12360;&#12388;&#12397;&#12435;&#12377;&#12427; "
         "&#12289;&#12362;&#12388;&#12397;&#12435;&#12377;&#12427",
         " etsunen suru , otsunen suru ",
         " ring out the old year , tide over the year end , pass the winter , hibernate "},
        {5475, "跡形", "&#12354;&#12392;&#12363;&#12383", " atokata ",
         " traces , marks , vestiges, evidence "},
        {5480, "踊り子", "&#12362;&#12393;&#12426;&#12371", " odoriko ", " dancer , dancing girl "},
        {5483, "踏み入れる",
         "&#12405;&#12415;&#12356;&#12428;&#12427; &#12289;&#12405;&#12415;&#12356;&#12427",
         " fumiireru , fumiiru ", " walk in on , step in , tread on "},
        {5494, "軒並び",
         "&#12398;&#12365;&#12394;&#12425;&#12403; &#12289;&#12398;&#12365;&#12394;&#12415",
         " nokinarabi , nokinami ", " row of houses "},
        {5501, "較量",
         "&#12371;&#12358;&#12426;&#12423;&#12358;  "
         "&#12289;&#12365;&#12423;&#12358;&#12426;&#12423;&#12358",
         " kouryou , kyouryou ", " comparison , guessing "},
        {5538, "逃げ出す",
         "&#12395;&#12370;&#12384;&#12377; &#12289;&#12398;&#12364;&#12428;&#12391;&#12427",
         " nigedasu ", " flee , run away "},
        {5552, "透写",
         "&#12392;&#12358;&#12375;&#12419; &#12289;&#12377;&#12365;&#12358;&#12388;&#12375",
         " tousha , sukiutsushi ", " tracing , copy "},
        {5567, "偏在", "&#12408;&#12435;&#12374;&#12356", " henzai ", " omnipresence , ubiquity "},
        {5578, "遣りっ放し",
         "&#12420;&#12426;&#12387;&#12401;&#12394;&#12375; "
         "&#12289;&#12420;&#12426;&#12400;&#12394;&#12375",
         " yarippanashi , yaribanashi ",
         " leave in disorder , leave half done , carelessness , negligence "},
        {5581, "遭難者", "&#12381;&#12358;&#12394;&#12435;&#12375;&#12419", " sounannsha ",
         " victim , sufferer , survivor "},
        {5583, "遮光する", "&#12375;&#12419;&#12371;&#12358", " shakou suru ",
         " shade , darken , cut off the light "},
        {5593, "ひしょ", "&#12402;&#12375;&#12423", " hisho ",
         " summering , going to a summer resort "},
        {5595, "かんぷ", "&#12363;&#12435;&#12407", " kampu ",
         " return , restitution , restoration "},
        {5600, "低中", "&#12390;&#12356;&#12385;&#12421;&#12358", " teichuu ", " in the mansion "},
        {5609, "朗君", "&#12429;&#12358;&#12367;&#12435", " roukun ",
         " young nobleman , young lord "},
        {5611, "郎党", "&#12429;&#12358;&#12392;&#12358; &#12289;&#12429;&#12358;&#12393;&#12358",
         " routou , roudou ", " retainers , vassals "},
        {5618, "酔い心地",
         "&#12424;&#12356;&#12372;&#12371;&#12385; &#12289;&#12360;&#12356;&#12372;&#12371;&#12385",
         " yoigokochi , eigokochi ", " gloriously drunk feeling "},
        {5635, "酷評", "&#12371;&#12367;&#12402;&#12423;&#12358", " kokugyou ",
         " severe criticism "},
        {5636, "醜女", "&#12375;&#12421;&#12358;&#12376;&#12423; &#12289;&#12375;&#12371;&#12417",
         " shuujo ", " homely woman , plain looking woman "},
        {5654, " 鉢の木", "&#12399;&#12385;&#12398;&#12365", " hachi no ki ", " potted tree "},
        {5658, "鉛色",
         "&#12394;&#12414;&#12426;&#12356;&#12429; &#12289;&#12360;&#12435;&#12375;&#12423;&#12367",
         " namari iro , enshoku ", " lead color "},
        {5659, "鉛毒", "&#12360;&#12435;&#12386;&#12367", " endoku ", " lead poisoning "},
        {5666, "銃口",
         "&#12376;&#12421;&#12358;&#12371;&#12358; &#12289;&#12388;&#12388;&#12368;&#12385",
         " juukou , tsutsuguchi ", " gun muzzle "},
        {5671, "えいびん", "&#12360;&#12356;&#12403;&#12435", " eibin ",
         " sharpness , keenness , sensitiveness , mental acumen "},
        {5676, "すいじゅう", "&#12377;&#12356;&#12376;&#12421;&#12358", " suijuu ", " plumb bob "},
        {5687, "鍛え上げる", "&#12365;&#12383;&#12354;&#12370;&#12427", " kitaeageru ",
         " temper throughly , train well "},
        {5694, "鎮痛", "&#12385;&#12435;&#12388;&#12358", " chintsu ", " relieving pain "},
        {5703, "関疎な", "&#12363;&#12435;&#12381;&#12394", " kanso na ", " quiet and isolated "},
        {5756, "隣人",
         "&#12426;&#12435;&#12376;&#12435; &#12289;&#12392;&#12394;&#12426;&#12403;&#12392",
         " rinjin , tonaribito ", " neighbor / neighbour "},
        {5779, "離れ島", "&#12399;&#12394;&#12428;&#12376;&#12414; &#12289;&#12426;&#12392;&#12358",
         " hanarejima , ritou ", " outlying island "},
        {5780, "雰囲気", "&#12405;&#12435;&#12356;&#12365", " funiki ",
         " atmosphere , enviroment , surroundings "},
        {5811, "響動",
         "&#12393;&#12424;&#12416; &#12289;&#12393;&#12424;&#12417;&#12367; "
         "&#12289;&#12392;&#12424;&#12416",
         " doyomu , doyomeku , toyomu ", " be very noisy , resound , stir up enthusiasm "},
        {5846, "餓死",
         "&#12364;&#12375; &#12289;&#12358;&#12360;&#12376;&#12395; "
         "&#12289;&#12363;&#12388;&#12360;&#12376;&#12395",
         " gashi , uejini , katsuejini ", " death from starvation "},
        {5863, "騒々しい",
         "&#12381;&#12358;&#12382;&#12358;&#12375; "
         "&#12289;&#12374;&#12431;&#12374;&#12431;&#12392;&#12375;&#12383",
         " souzoushii , zawazawatoshita ", " noisy , boisterous , turbulent "},
        {5895, "げいゆ", "&#12370;&#12356;&#12422", " geiyu ", " whale oil "},
        {5903, "麻疹", "&#12399;&#12375;&#12363; &#12289;&#12414;&#12375;&#12435",
         " hashika , mashin ", " measles "},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(*textAt(Table::CompoundGlyphTable, r.row), glyphValue(r.glyph)) << r.row;
        EXPECT_EQ(*textAt(Table::CompoundKanaTable, r.row), r.kana) << r.row;
        EXPECT_EQ(*textAt(Table::CompoundRomajiTable, r.row), r.romaji) << r.row;
        EXPECT_EQ(*textAt(Table::CompoundMeaningTable, r.row), r.meaning) << r.row;
    }
}

TEST_F(Form7ContentTest, BlankRowsAreExactlyTheRowsAfterEachSlotsCompounds) {
    std::vector<int> blank;
    for (int index : {14,  33,  34,  35,  38,  91,  92,  95,  125, 151, 152, 156,
                      157, 158, 197, 200, 206, 227, 250, 251, 257, 291, 292, 293}) {
        blank.push_back(5180 + index);
    }
    for (int index : {22,  23,  29,  33,  34,  35,  47,  52,  53,  62,  82,  83,  85,  86, 128,
                      137, 145, 146, 173, 197, 226, 227, 234, 235, 236, 248, 280, 281, 284}) {
        blank.push_back(5480 + index);
    }
    for (int index : {1, 2, 38, 41, 94, 95, 116, 131, 132, 133, 134}) {
        blank.push_back(5780 + index);
    }
    ASSERT_EQ(blank.size(), 24U + 29U + 11U);
    for (Table table : kCompoundTables) {
        EXPECT_EQ(emptyRows(table, kFirstRow, kLastRow), blank) << tableName(table);
    }
}

TEST_F(Form7ContentTest, SlotsListTheirCompoundsInOrder) {
    const SlotCompounds slots[] = {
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
    };
    expectSlotCompounds(slots);
    // Written in kana only: the glyph is the kana value.
    for (int row : {5593, 5595, 5671, 5676, 5895}) {
        EXPECT_EQ(*textAt(Table::CompoundGlyphTable, row), *textAt(Table::CompoundKanaTable, row))
            << row;
    }
}

TEST_F(Form7ContentTest, RowsRepeatedFromTheFirstSlotsOfTheSameKanjiHoldTheirValues) {
    // 鉄 (1860) and 練 (1868) stand at KanjiIndex 427 and 388 too.
    const std::pair<int, int> pairs[] = {{5660, 1361}, {5684, 1244}, {5685, 1245}, {5686, 1246}};
    for (auto [here, there] : pairs) {
        for (Table table : kCompoundTables) {
            if (const auto other = textAt(table, there)) {
                EXPECT_EQ(*textAt(table, here), *other) << tableName(table) << " row " << here;
            }
        }
    }
    EXPECT_EQ(*textAt(Table::CompoundGlyphTable, 5660), references("鉄工"));
    EXPECT_EQ(*textAt(Table::CompoundGlyphTable, 5686), references("練習生"));
}

TEST_F(Form7ContentTest, AlternativeReadingsStandOnlyInTheirRows) {
    const std::vector<int> twoOrMore{5181, 5188, 5205, 5220, 5251, 5278, 5311, 5333,
                                     5361, 5367, 5369, 5394, 5412, 5420, 5460, 5483,
                                     5494, 5501, 5538, 5552, 5578, 5611, 5618, 5636,
                                     5658, 5666, 5756, 5779, 5811, 5846, 5863, 5903};
    EXPECT_EQ(rowsWhere(Table::CompoundKanaTable, kFirstRow, kLastRow, holding("&#12289")),
              twoOrMore);
    EXPECT_EQ(rowsWhere(Table::CompoundKanaTable, kFirstRow, kLastRow, holding(" ")), twoOrMore);
    auto threeReadings = [](std::string_view v) {
        std::size_t commas = 0;
        for (auto at = v.find("&#12289"); at != v.npos; at = v.find("&#12289", at + 1)) {
            ++commas;
        }
        return commas == 2;
    };
    EXPECT_EQ(rowsWhere(Table::CompoundKanaTable, kFirstRow, kLastRow, threeReadings),
              (std::vector<int>{5333, 5420, 5811, 5846}));
}

TEST_F(Form7ContentTest, RomajiAndMeaningMarksStandOnlyInTheirRows) {
    const Table romaji = Table::CompoundRomajiTable;
    const Table meaning = Table::CompoundMeaningTable;
    EXPECT_EQ(rowsWhere(romaji, kFirstRow, kLastRow, hasCapital),
              (std::vector<int>{5228, 5239, 5403}));
    EXPECT_EQ(*textAt(romaji, 5239), " Kiku no Sekku ");
    EXPECT_TRUE(rowsWhere(romaji, kFirstRow, kLastRow, [](std::string_view v) {
                    return v.find_first_of("-~()lqvx") != v.npos || v.find("oo") != v.npos;
                }).empty());
    // ん before a consonant is one n, but in one row.
    auto doubledSyllabicN = [](std::string_view v) {
        for (auto at = v.find("nn"); at != v.npos; at = v.find("nn", at + 1)) {
            if (std::string_view("aiueoy").find(v[at + 2]) == std::string_view::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_EQ(rowsWhere(romaji, kFirstRow, kLastRow, doubledSyllabicN), std::vector<int>{5581});
    EXPECT_EQ(rowsWhere(meaning, kFirstRow, kLastRow, holding("(")),
              (std::vector<int>{5594, 5880}));
    EXPECT_EQ(*textAt(meaning, 5594), " restoration , return , reduction (chemistry) ");
    EXPECT_EQ(*textAt(meaning, 5880),
              " unlucky direction (northeast) , person or thing to be avoided , weak point ");
    EXPECT_EQ(rowsWhere(meaning, kFirstRow, kLastRow, holding(" / ")),
              (std::vector<int>{5181, 5573, 5756, 5794}));
    EXPECT_TRUE(rowsWhere(meaning, kFirstRow, kLastRow, [](std::string_view v) {
                    return v.find_first_of("?&~/") != v.npos && v.find(" / ") == v.npos;
                }).empty());
}

TEST_F(Form7ContentTest, LongestValuesAndTheirRows) {
    const Longest cases[] = {
        {Table::CompoundGlyphTable, 5180, 5479, 47, {5366}},
        {Table::CompoundGlyphTable, 5780, 5914, 47, {5845}},
        {Table::CompoundKanaTable, 5180, 5479, 121, {5333, 5420}},
        {Table::CompoundKanaTable, 5480, 5779, 97, {5501}},
        {Table::CompoundKanaTable, 5780, 5914, 105, {5846}},
        {Table::CompoundRomajiTable, 5180, 5479, 35, {5420}},
        {Table::CompoundRomajiTable, 5480, 5779, 28, {5578}},
        {Table::CompoundRomajiTable, 5780, 5914, 30, {5863}},
        {Table::CompoundMeaningTable, 5180, 5479, 78, {5460}},
        {Table::CompoundMeaningTable, 5480, 5779, 75, {5633}},
        {Table::CompoundMeaningTable, 5780, 5914, 79, {5845}},
    };
    expectLongest(cases);
}

TEST_F(Form7ContentTest, WordSearchesFindExactlyTheirRows) {
    const Search searches[] = {
        // A comma right after a word hides it from the word search.
        {Table::CompoundMeaningTable, "vestiges", {}},
        {Table::CompoundMeaningTable, "vestiges, evidence", {5475}},
        {Table::CompoundMeaningTable, "traces", {5475, 5490}},
        {Table::CompoundMeaningTable, "marks", {5475, 5785}},
        {Table::CompoundMeaningTable, "evidence", {5475}},
        {Table::CompoundMeaningTable, "chemistry", {}},
        {Table::CompoundMeaningTable, "(chemistry)", {5594}},
        // The romaji holds only the first of two kana readings.
        {Table::CompoundRomajiTable, "butaniku", {5412}},
        {Table::CompoundRomajiTable, "tonniku", {}},
        {Table::CompoundRomajiTable, "nogarederu", {}},
        {Table::CompoundRomajiTable, "shikome", {}},
        // Kana and romaji that read differently are found by the romaji alone.
        {Table::CompoundRomajiTable, "kokugyou", {5635}},
        {Table::CompoundRomajiTable, "kokuhyou", {}},
        {Table::CompoundRomajiTable, "sounansha", {}},
        {Table::CompoundRomajiTable, "sounannsha", {5581}},
        {Table::CompoundRomajiTable, "kiku no sekku", {5239}},
        {Table::CompoundRomajiTable, "namari iro", {5658}},
        {Table::CompoundRomajiTable, "suru", {5284, 5301, 5335, 5373, 5404, 5423, 5424, 5456, 5458,
                                              5460, 5464, 5488, 5506, 5508, 5531, 5583, 5586, 5587,
                                              5639, 5693, 5713, 5720, 5831, 5832, 5845, 5886}},
        // Terms whose hits elsewhere are counted: none of them stands in these chunks.
        {Table::CompoundMeaningTable, "holiday", {}},
        {Table::CompoundMeaningTable, "vowel", {}},
        {Table::CompoundRomajiTable, "kyuujitsu", {}},
        {Table::CompoundMeaningTable, "", {}},
        {Table::CompoundRomajiTable, "", {}},
    };
    expectWordSearches(searches, kFirstRow, kLastRow);
}

TEST_F(Form7ContentTest, KanaSearchesFindExactlyTheirRows) {
    struct Case {
        const char* term;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"しゅうき", {5180}},
        {"こくひょう", {5635}},
        {"えんぢく", {5659}},
        {"しゃこうする", {5583}},
        {"そうぞうし", {}},    // 騒々しい holds a second reading
        {"はちのき", {5654}},  // the glyph of 鉢の木 begins with a blank, its kana does not
        {"ぶたにく", {}},
        {"げいゆ", {5895}},
        // Terms whose hits elsewhere are counted: none of them stands in these chunks.
        {"きゅうじつ", {}},
        {"きゅうし", {}},
        {"しょうかいじょう", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kanaSearch(references(c.term) + ";", kFirstRow, kLastRow), c.rows) << c.term;
    }
}

}  // namespace
}  // namespace quillory::dictionary::testing
