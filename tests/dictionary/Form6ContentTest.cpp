// The share of the hidden window Form6: compound chunks 14, 15 and 16 (CompoundRow 4280 to 5179,
// the compounds of KanjiIndex 1400 to 1699).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ContentFixture.h"

namespace quillory::dictionary::testing {
namespace {

constexpr int kFirstRow = 4280;
constexpr int kLastRow = 5179;

using Form6ContentTest = ShareContentTest<"Form6">;

// rowsWhere over the filled rows of this share.
template <typename Holds>
std::vector<int> rowsWhere(Table table, Holds holds) {
    return testing::rowsWhere(table, kFirstRow, kLastRow, [&](std::string_view value) {
        return !value.empty() && holds(value);
    });
}

bool allCompoundChunksBuilt() {
    for (int chunk = 0; chunk < 20; ++chunk) {
        for (Table table : kCompoundTables) {
            if (!contentStore().isBuilt(table, chunk)) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(Form6ContentTest, BuildsItsTwelveArraysChunkByChunkAndNothingElse) {
    Store store;
    buildShare("Form6", store);
    const std::vector<ArrayId> expected = compoundArrays({14, 15, 16});
    EXPECT_EQ(store.buildRecord(), expected);
    for (const ArrayId& array : expected) {
        EXPECT_EQ(store.textArray(array.table, array.part)->size(), 300U)
            << tableName(array.table) << " " << array.part;
    }
    EXPECT_FALSE(store.isBuilt(Table::CompoundKanaTable, 17));
}

struct QuotedRow {
    int row;
    std::string_view glyph, kana, romaji, meaning;
};

// The rows the content is specified with, all four values as stored.
// clang-format off
constexpr QuotedRow kQuotedRows[] = {
    {4280, "&#26012;&#26085", "&#12375;&#12419;&#12376;&#12388",
     " shajitsu ", " west sun "},
    {4292, "&#26059;&#27611", "&#12388;&#12416;&#12376; &#12289;&#12379;&#12435;&#12418;&#12358",
     " tsumuji , semmou ", " whirl of hair on the head "},
    {4307, "&#26118;&#24067", "&#12371;&#12435;&#12406; &#12289;&#12371;&#12406",
     " kombu , kobu ", " kelp , tangle , sea tang , devil's apron "},
    {4339, "&#26283;&#26178", "&#12374;&#12435;&#12376; &#12289;&#12375;&#12400;&#12375",
     " zanji , shibashi ", " short while , for some time "},
    {4382, "&#26543;&#12428;&#26408", "&#12363;&#12428;&#12365; &#12289;&#12371;&#12412;&#12367",
     " kareki , koboku ", " dead tree "},
    {4404, "&#26827;&#23458", "&#12365;&#12365;&#12419;&#12367; &#12289;&#12365;&#12363;&#12367",
     " kikyaku , kikaku ", " chess player "},
    {4441, "&#27475;&#21916", "&#12363;&#12435;&#12365; &#12289;&#12363;&#12435;&#12366",
     " kanki , kangi ", " joy , gladness "},
    {4470, "&#27735;&#30137", "&#12354;&#12379;&#12418; &#12289;&#12354;&#12379;&#12412",
     " asemo , asebo ", " heat rash , prickly heat "},
    {4491, "&#27836;&#22320", "&#12396;&#12414;&#12385; &#12289;&#12375;&#12423;&#12358;&#12385",
     " numachi , shouchi ", " marsh land "},
    {4501, "&#12405;&#12387;&#12392;&#12358", "&#12405;&#12387;&#12392;&#12358",
     " futtou ", " boiling , seething , bubbling , agitation "},
    {4515, "&#27946;&#27700", "&#12371;&#12358;&#12378;&#12356; &#12289;&#12362;&#12358;&#12415;&#12378",
     " kouzui , oumizu ", " inundation , flood , deluge "},
    {4517, "&#27934;&#31348", "&#12411;&#12425;&#12354;&#12394; &#12289;&#12393;&#12358;&#12369;&#12388",
     " hora ana , douketsu ", " cave , den , excavation "},
    {4518, "&#27934;&#23519", "&#12393;&#12358;&#12373;&#12388; &#12289;&#12392;&#12358;&#12373;&#12388",
     " dousatsu , tousatsu ", " insight , discernment "},
    {4531, "&#27874;&#38263", "&#12399;&#12385;&#12423;&#12358",
     " hachou ", " wave length "},
    {4551, "&#28167;&#20208", "&#12363;&#12388;&#12372;&#12358; &#12289;&#12363;&#12388;&#12366;&#12423;&#12358",
     " katsugou , katsugyou ", " adoration , admiration "},
    {4557, "&#28092;&#39080", "&#12377;&#12378;&#12363;&#12380; &#12289;&#12426;&#12423;&#12358;&#12405;&#12358",
     " suzukaze , ryoufuu ", " cool breeze "},
    {4558, "&#28092;&#31179", "&#12426;&#12423;&#12358;&#12375;&#12421;&#12358; &#12289;&#12426;&#12423;&#12358;&#12375;&#12421;&#12358",
     " ryoushuu ", " cool autumn / fall , 9th lunar month "},
    {4578, "&#28287;&#27671;&#12427", "&#12375;&#12369;&#12427; &#12289;&#12375;&#12387;&#12369;&#12427",
     " shikeru , shikkeru ", " get damp , moist , wet "},
    {4580, "&#28193;&#19990", "&#12392;&#12379;&#12356",
     " tosei ", " living , livelihood , subsistence , business , trade , profession "},
    {4601, "&#28369;&#36554", "&#12363;&#12387;&#12375;&#12419; &#12289;&#12379;&#12415",
     " kassha , semi ", " pulley , block and tackle "},
    {4608, "&#12388;&#12369;&#12418;&#12398", "&#12388;&#12369;&#12418;&#12398",
     " tsukemono ", " Japanese pickles "},
    {4609, "&#12388;&#12369;&#12394", "&#12388;&#12369;&#12394",
     " tsukena ", " greens for pickling "},
    {4620, "&#28431;&#27945", "&#12429;&#12358;&#12360;&#12356; &#12289;&#12429;&#12358;&#12379;&#12388",
     " rouei , rousetsu ", " leakage , disclosure "},
    {4625, "&#28436;&#20986", "&#12360;&#12435;&#12375;&#12421;&#12388",
     " enshutsu ", " production , performance , rendition , presentation , a play "},
    {4626, "&#28436;&#33464", "&#12360;&#12435;&#12370;&#12356",
     " engei ", " entertainment , performance "},
    {4627, "&#28436;&#21127", "&#12360;&#12435;&#12370;&#12365",
     " engeki ", " drama , play "},
    {4653, "&#28809;&#36794", "&#12429;&#12400;&#12383; &#12289;&#12429;&#12408;&#12435",
     " robata , rohen ", " fireside , hearth "},
    {4665, "&#12428;&#12387;&#12363", "&#12428;&#12387;&#12363",
     " rekka ", " raging fire "},
    {4667, "&#28966;&#33261;&#12356", "&#12371;&#12370;&#12367;&#12373;&#12356; &#12289;&#12365;&#12394;&#12367;&#12373;&#12356",
     " kogekusai , kinakusai ", " smelling burnt "},
    {4671, "&#29038;&#27713", "&#12395;&#12388;&#12422; &#12289;&#12395;&#12375;&#12427",
     " nitsuyu , nishiru ", " amount of boiling "},
    {4672, "&#29038;&#27832", "&#12375;&#12419;&#12405;&#12388;&#12377;&#12427; &#12289;&#12395;&#12360;&#12383;&#12366;&#12427",
     " shafutsu suru , nietagiru ", " boil "},
    {4707, "&#29471;&#22580", "&#12426;&#12423;&#12358;&#12400; &#12289;&#12426;&#12423;&#12358;&#12376;&#12423;&#12358",
     " ryouba , ryoujou ", " game preserve , hunting grounds "},
    {4737, "&#12376;&#12421;&#12378;&#12384;&#12414", "&#12376;&#12421;&#12378;&#12384;&#12414",
     " juzudama ", " rosary beads "},
    {4758, "&#30002;&#20881", "&#12363;&#12387;&#12385;&#12421;&#12358; &#12289;&#12371;&#12358;&#12385;&#12421;&#12358",
     " katchuu , kouchuu ", " armor and helmet "},
    {4775, "&#30123;&#30149", "&#12360;&#12365;&#12403;&#12423;&#12358; &#12289;&#12420;&#12367;&#12403;&#12423;&#12358",
     " ekibyou , yakubyou ", " pestilence , plague , epidemic "},
    {4785, "&#30142;&#39080", "&#12375;&#12387;&#12407;&#12358; &#12289;&#12399;&#12420;&#12390",
     " shippuu , hayate ", " squall , gale , hurricane , fresh breeze "},
    {4792, "&#30168;&#30165", "&#12354;&#12400;&#12383; &#12289;&#12392;&#12358;&#12371;&#12435",
     " abata , toukon ", " pockmark "},
    {4838, "&#30561;&#27671", "&#12397;&#12416;&#12369; &#12289;&#12377;&#12356;&#12369",
     " nemuke , suike ", " sleepiness , drowsiness "},
    {4880, "&#31049;&#31119", "&#12375;&#12405;&#12367",
     " shifuku ", " happiness , prosperity , well being "},
    {4885, "&#31048;&#39000;&#12377;&#12427", "&#12365;&#12364;&#12435;&#12377;&#12427; &#12289;&#12356;&#12398;&#12426;&#12397;&#12364;&#12358",
     " kigan suru , inorinegau ", " pray , implore , prayer , supplication "},
    {4912, "&#31282;&#31298", "&#12356;&#12394;&#12411; &#12289;&#12356;&#12394;&#12412",
     " inaho , inabo ", " heads of rice "},
    {4929, "&#31361;&#12365;&#36796;&#12416", "&#12388;&#12365;&#12371;&#12416; &#12289;&#12388;&#12387;&#12371;&#12416",
     " tsukikomu , tsukkomu ", " thrust into , poke into , plunge into , dip , penetrate , pierce , ram in , close in on , give one a shove "},
    {4946, "&#31471;&#21320", "&#12383;&#12435;&#12372",
     " Tango ", " Boy's festival / day ( May 5 ), "},
    {4956, "&#12363;&#12376;&#12423;&#12358;&#12364;&#12365", "&#12363;&#12376;&#12423;&#12358;&#12364;&#12365",
     " kajougaki ", " itemization , items "},
    {4957, "&#12371;&#12377;&#12358", "&#12371;&#12381;&#12358",
     " kosuu ", " number of articles "},
    {4962, "&#12392;&#12367;&#12364;&#12367", "&#12392;&#12367;&#12364;&#12367",
     " tokugaku ", " love of learning "},
    {4963, "&#12392;&#12387;&#12371;&#12358;&#12394", "&#12392;&#12387;&#12371;&#12358;&#12394",
     " tokkou na ", " sincere , warmhearted "},
    {4976, "&#31896;&#22303", "&#12397;&#12435;&#12393; &#12289;&#12397;&#12400;&#12388;&#12385",
     " nendo , nebatsuchi ", " clay , slime "},
    {4981, "&#31895;&#21697", "&#12381;&#12375;&#12394; &#12289;&#12381;&#12402;&#12435",
     " soshina , sohin ", " trifling gift , inferior goods "},
    {5021, "&#32043;&#27700;&#26230", "&#12416;&#12425;&#12373;&#12365;&#12377;&#12356;&#12375;&#12423;&#12358; &#12289;&#12416;&#12425;&#12373;&#12365;&#12378;&#12356;&#12375;&#12423;&#12358",
     " murasaki suishou , murasaki zuishou ", " amethyst "},
    {5024, "&#32153;&#23376", "&#12414;&#12414;&#12371; &#12289;&#12369;&#12356;&#12375",
     " mamako , keishi ", " stepchild "},
    {5030, "&#32210;&#35328", "&#12385;&#12423;&#12370;&#12435; &#12289;&#12375;&#12423;&#12370;&#12435",
     " chogen , shogen ", " forward , preface , introduction "},
    {5032, "&#32210;&#35542", "&#12385;&#12423;&#12429;&#12435; &#12289;&#12375;&#12423;&#12429;&#12435",
     " choron , shoron ", " introduction , preface "},
    {5040, "&#32178;&#30446", "&#12354;&#12415;&#12417; &#12289;&#12354;&#12415;&#12398;&#12417",
     " amime , ami no me ", " net , a network , meshes "},
    {5057, "&#32239;&#31992", "&#12396;&#12365;&#12356;&#12392; &#12289;&#12424;&#12371;&#12356;&#12392",
     " nuki ito , yoko ito ", " weft "},
    {5065, "&#32321;&#30427", "&#12399;&#12435;&#12376;&#12423;&#12358; &#12289;&#12399;&#12435;&#12379;&#12356",
     " hanjou , hansei ", " prosperity "},
    {5133, "&#32990;&#34915", "&#12360;&#12394; &#12289;&#12411;&#12358;&#12356",
     " ena , houi ", " placenta "},
    {5153, "&#33050;&#21147", "&#12365;&#12419;&#12367;&#12426;&#12423;&#12367; &#12289;&#12365;&#12419;&#12367;&#12426;&#12365",
     " kyakuryoku , kyakuriki ", " walking ability "},
    {5156, "&#33073;&#27611", "&#12384;&#12388;&#12418;&#12358; &#12289;&#12396;&#12369;&#12370",
     " datsumou , nukege ", " hair falling out , depilation , shed feathers "},
    {5170, "&#33136;&#30171", "&#12424;&#12358;&#12388;&#12358; &#12289;&#12371;&#12375;&#12356;&#12383",
     " youtsuu , koshiita ", " lumbago , pain in the hip , pain in the lower back "},
    {5176, "&#33178;&#23506;&#12356", "&#12399;&#12384;&#12373;&#12416;&#12356; &#12289;&#12399;&#12384;&#12374;&#12416;&#12356",
     " hadasamui , hadazamui ", " chilly "},
};
// clang-format on

TEST_F(Form6ContentTest, QuotedRowsHoldTheirValuesExactly) {
    for (const QuotedRow& q : kQuotedRows) {
        EXPECT_EQ(*textAt(Table::CompoundGlyphTable, q.row), q.glyph) << q.row;
        EXPECT_EQ(*textAt(Table::CompoundKanaTable, q.row), q.kana) << q.row;
        EXPECT_EQ(*textAt(Table::CompoundRomajiTable, q.row), q.romaji) << q.row;
        EXPECT_EQ(*textAt(Table::CompoundMeaningTable, q.row), q.meaning) << q.row;
    }
    // 紳士的 holds its romaji as its meaning too.
    EXPECT_EQ(*textAt(Table::CompoundMeaningTable, 5010), " shinshiteki ");
    EXPECT_EQ(*textAt(Table::CompoundRomajiTable, 5010), " shinshiteki ");
}

TEST_F(Form6ContentTest, BlankRowsAreExactlyTheEmptySlotRows) {
    std::vector<int> blank;
    const std::vector<std::vector<int>> blankIndices{
        {5,   40,  41,  75,  76,  77,  89,  106, 107, 144, 145, 146, 179,
         199, 200, 207, 208, 209, 214, 215, 261, 262, 263, 266, 269},
        {5,   63,  64,  65,  99,  100, 101, 106, 107, 108, 109, 110, 149, 165, 166, 167, 169,
         170, 180, 181, 182, 185, 208, 209, 243, 244, 245, 253, 254, 294, 295, 296, 299},
        {1,   2,   20,  35,  45,  46,  47,  85,  86,  87,  88,  89,  102, 103, 104, 107, 149,
         194, 199, 200, 210, 211, 212, 224, 240, 241, 242, 245, 261, 262, 263, 291, 292, 293}};
    for (std::size_t chunk = 0; chunk < blankIndices.size(); ++chunk) {
        EXPECT_EQ(blankIndices[chunk].size(), std::vector<std::size_t>({25, 33, 34})[chunk]);
        for (int index : blankIndices[chunk]) {
            blank.push_back(kFirstRow + 300 * static_cast<int>(chunk) + index);
        }
    }
    for (Table table : kCompoundTables) {
        std::vector<int> empty;
        for (int row = kFirstRow; row <= kLastRow; ++row) {
            if (textAt(table, row)->empty()) {
                empty.push_back(row);
            }
        }
        EXPECT_EQ(empty, blank) << tableName(table);
    }
}

TEST_F(Form6ContentTest, CompoundSlotsListTheirCompoundsInOrder) {
    const SlotCompounds slots[] = {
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
    };
    expectSlotCompounds(slots);
    // Compounds written in kana hold the same text as glyph and kana, but こすう, read こそう.
    for (int row : {4501, 4608, 4609, 4665, 4737, 4956, 4962, 4963}) {
        EXPECT_EQ(*textAt(Table::CompoundGlyphTable, row), *textAt(Table::CompoundKanaTable, row))
            << row;
    }
    EXPECT_EQ(*textAt(Table::CompoundKanaTable, 4957), references("こそう"));
}

TEST_F(Form6ContentTest, OnlyTheListedCompoundsLackTheirSlotKanji) {
    if (!contentStore().isBuilt(Table::GlyphTable, 8) ||
        !contentStore().isBuilt(Table::GlyphTable, 9)) {
        GTEST_SKIP() << "GlyphTable bands 8 and 9 are not built in this build";
    }
    std::vector<int> lacking;
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        std::string_view kanji = *textAt(Table::GlyphTable, (row - 80) / 3);
        kanji.remove_prefix(kanji.find('&'));  // a few glyph entries begin with a blank
        const std::string glyph = std::string(*textAt(Table::CompoundGlyphTable, row)) + ";";
        if (glyph != ";" && glyph.find(std::string(kanji) + ";") == std::string::npos) {
            lacking.push_back(row);
        }
    }
    EXPECT_EQ(lacking, (std::vector<int>{4501, 4608, 4609, 4625, 4626, 4627, 4665, 4737, 4956, 4957,
                                         4962, 4963}));
}

TEST_F(Form6ContentTest, RowsSharedWithEarlierChunksHoldTheirValues) {
    struct Pair {
        int here, there;
        bool sameMeaning;
    };
    // 波立つ and 波長 stand under 波 twice (KanjiIndex 342 and 1483); 潟's slot holds the
    // compounds of 演 (KanjiIndex 739).
    const Pair pairs[] = {{4530, 1107, false},
                          {4531, 1108, true},
                          {4625, 2297, true},
                          {4626, 2298, true},
                          {4627, 2299, true}};
    for (const Pair& p : pairs) {
        for (Table table : kCompoundTables) {
            const auto there = textAt(table, p.there);
            if (there && (p.sameMeaning || table != Table::CompoundMeaningTable)) {
                EXPECT_EQ(*textAt(table, p.here), *there) << tableName(table) << " " << p.here;
            }
        }
    }
}

TEST_F(Form6ContentTest, AlternativeReadingsStandInTheListedRows) {
    const std::vector<int> twoReadings{
        4292, 4307, 4339, 4382, 4404, 4441, 4470, 4491, 4515, 4517, 4518, 4551, 4557, 4558, 4578,
        4601, 4620, 4653, 4667, 4671, 4672, 4707, 4758, 4775, 4785, 4792, 4838, 4885, 4912, 4929,
        4976, 4981, 5021, 5024, 5030, 5032, 5040, 5057, 5065, 5133, 5153, 5156, 5170, 5176};
    EXPECT_EQ(rowsWhere(Table::CompoundKanaTable, holding("&#12289")), twoReadings);
    EXPECT_EQ(rowsWhere(Table::CompoundKanaTable, holding("; &#12289;")), twoReadings);
    // Each romaji value gives the readings joined by " , ", but 涼秋 whose two readings agree.
    std::vector<int> twoRomaji = twoReadings;
    twoRomaji.erase(std::find(twoRomaji.begin(), twoRomaji.end(), 4558));
    EXPECT_EQ(rowsWhere(Table::CompoundRomajiTable, holding(" , ")), twoRomaji);
}

TEST_F(Form6ContentTest, CompoundRomajiFollowsTheChunkRules) {
    const Table romaji = Table::CompoundRomajiTable;
    // The syllabic n is written m before b, m and p; long vowels as the kana spell them.
    for (std::string_view spelling : {"nb", "nm", "np", "oo"}) {
        EXPECT_TRUE(rowsWhere(romaji, holding(spelling)).empty()) << spelling;
    }
    EXPECT_EQ(rowsWhere(romaji, holding(" semmou ")), (std::vector<int>{4292, 5066}));
    EXPECT_EQ(rowsWhere(romaji, holdingAnyOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ")),
              (std::vector<int>{4365, 4466, 4467, 4468, 4650, 4946}));
    EXPECT_TRUE(rowsWhere(romaji, holdingAnyOf("lqvx-~()0123456789")).empty());
}

TEST_F(Form6ContentTest, CompoundMeaningMarksStandOnlyInTheirRows) {
    struct Case {
        std::string_view characters;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"(", {4466, 4946, 5130}},          {")", {4466, 4946, 5130}},
        {"/", {4540, 4558, 4751, 4946}},    {"~", {4466}},
        {"0123456789", {4466, 4558, 4946}}, {"&?.\xE9", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowsWhere(Table::CompoundMeaningTable, holdingAnyOf(c.characters)), c.rows)
            << c.characters;
    }
    EXPECT_EQ(rowsWhere(Table::CompoundMeaningTable, holding("(1603~1867)")),
              std::vector<int>{4466});
    EXPECT_EQ(rowsWhere(Table::CompoundMeaningTable, holding(" (as in honor) ")),
              std::vector<int>{5130});
}

TEST_F(Form6ContentTest, LongestValuesAndTheirRows) {
    const Longest cases[] = {
        {Table::CompoundGlyphTable, kFirstRow, kLastRow, 47, {4670, 4956, 5124}},
        {Table::CompoundKanaTable, kFirstRow, kLastRow, 152, {5021}},
        {Table::CompoundRomajiTable, kFirstRow, kLastRow, 37, {5021}},
        {Table::CompoundMeaningTable, kFirstRow, kLastRow, 108, {4929}},
    };
    expectLongest(cases);
}

TEST_F(Form6ContentTest, CompoundSearchesFindExactlyTheirRows) {
    const Search searches[] = {
        {Table::CompoundRomajiTable, "hachou", {4531}},
        {Table::CompoundRomajiTable, "hora", {4517}},
        {Table::CompoundRomajiTable, "ana", {4517}},
        {Table::CompoundRomajiTable, "douketsu", {4517}},
        {Table::CompoundRomajiTable, "tango", {4946}},
        {Table::CompoundRomajiTable, "TANGO", {4946}},
        {Table::CompoundRomajiTable, "kigan suru", {4885}},
        {Table::CompoundRomajiTable, "inorinegau", {4885}},
        {Table::CompoundRomajiTable, "kosuu", {4957}},
        {Table::CompoundRomajiTable, "edo", {4466}},
        {Table::CompoundRomajiTable, "", {}},
        {Table::CompoundMeaningTable, "drama", {4627}},
        {Table::CompoundMeaningTable, "wave length", {4531}},
        {Table::CompoundMeaningTable, "May", {4946}},
        {Table::CompoundMeaningTable, "holiday", {4332}},
        {Table::CompoundMeaningTable, "vowel", {}},
        {Table::CompoundMeaningTable, "", {}},
    };
    expectWordSearches(searches, kFirstRow, kLastRow);
    for (const char* term : {"festival", "day"}) {
        const auto found = wordSearch(Table::CompoundMeaningTable, term, kFirstRow, kLastRow);
        EXPECT_NE(std::find(found.begin(), found.end(), 4946), found.end()) << term;
    }
}

TEST_F(Form6ContentTest, KanaSearchesFindExactlyTheirRows) {
    struct Case {
        const char* term;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"しょうかいじょう", {4319, 5003, 5004, 5027}},
        {"こそう", {4957}},
        {"こすう", {}},
        {"はちょう", {4531}},
        {"きゅうじつ", {}},
        {"きゅうし", {}},
        // A value with two readings holds a blank and the ideographic comma: never found.
        {"つむじ", {}},
        {"せんもう", {5066}},  // 繊毛 alone: 旋毛 has two readings
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kanaSearch(references(c.term), kFirstRow, kLastRow), c.rows) << c.term;
    }
}

TEST_F(Form6ContentTest, SearchesOverTheWholeStoreListSharedRowsTwice) {
    if (!allCompoundChunksBuilt()) {
        GTEST_SKIP() << "not every compound chunk is built in this build";
    }
    EXPECT_EQ(kanaSearch(references("しょうかいじょう"), 0, 5914),
              (std::vector<int>{1374, 1791, 2185, 2865, 4319, 5003, 5004, 5027}));
    // 波長 and 演劇 each stand in two rows, and a search lists both.
    auto finds = [](const std::vector<int>& found, std::initializer_list<int> rows) {
        return std::all_of(rows.begin(), rows.end(), [&](int row) {
            return std::find(found.begin(), found.end(), row) != found.end();
        });
    };
    EXPECT_TRUE(finds(kanaSearch(references("はちょう"), 0, 5914), {1108, 4531}));
    EXPECT_TRUE(finds(wordSearch(Table::CompoundRomajiTable, "hachou", 0, 5914), {1108, 4531}));
    EXPECT_TRUE(finds(wordSearch(Table::CompoundMeaningTable, "drama", 0, 5914), {2299, 4627}));
}

}  // namespace
}  // namespace quillory::dictionary::testing
