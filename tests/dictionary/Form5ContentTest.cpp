// Form5's share: compound chunks 11, 12 and 13 (CompoundRow 3380 to 4279, KanjiIndex 1100 to 1399).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ContentFixture.h"

namespace quillory::dictionary::testing {
namespace {

// Tests the compound content this share builds: the arrays it makes, the exact text of chosen
// rows, which rows are blank, and how rows map to kanji slots. They also cover which marks and
// capitals appear, and what word and kana searches return. Every test reads the tables through the
// `ShareContentTest<"Form5">` fixture (textAt, wordSearch, kanaSearch, emptyRows and the expect
// helpers). Each scan is bounded by kFirstRow and kLastRow, so the 900 rows from 3380 to 4279 are
// the only ones checked. The tests share no state beyond these constants and the two small helpers
// below.
constexpr int kFirstRow = 3380;
// Inclusive bound: 4279 - 3380 + 1 = 900 rows, which is three chunks of 300.
constexpr int kLastRow = 4279;
// Stored without a trailing semicolon, so a find for it matches the reference whether a ';'
// follows it or it ends the value.
constexpr std::string_view kComma = "&#12289";

using Form5ContentTest = ShareContentTest<"Form5">;

// rowsWhere over the rows of this share.
template <typename Holds>
std::vector<int> rowsWhere(Table table, Holds holds) {
    // Forwards to the fixture's rowsWhere with this share's bounds, so callers pass only a table
    // and a predicate. Results are compared as vectors, so their order is part of every
    // expectation that uses them.
    return testing::rowsWhere(table, kFirstRow, kLastRow, holds);
}

// Linear scan, so duplicates in rows do not change the result. An empty vector always yields
// false.
bool contains(const std::vector<int>& rows, int row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// Builds the share into a fresh Store rather than the fixture's tables, so this test sees only
// what buildShare records for "Form5".
TEST_F(Form5ContentTest, BuildsItsTwelveArraysChunkByChunkKanaFirst) {
    Store store;
    buildShare("Form5", store);
    // Three chunks times the four compound tables gives the twelve arrays. The comparison is
    // order-sensitive, so the build must record them in exactly the order compoundArrays returns.
    const std::vector<ArrayId> expected = compoundArrays({11, 12, 13});
    EXPECT_EQ(store.buildRecord(), expected);
    // Each array must hold a full chunk of 300 entries, and blank rows still count toward that
    // size.
    for (const ArrayId& array : expected) {
        EXPECT_EQ(store.textArray(array.table, array.part)->size(), 300U)
            << tableName(array.table) << " " << array.part;
    }
}

// One quoted row: glyph and kana are numeric character references, while romaji and meaning keep
// their padding blanks. The views point at string literals, so they stay valid for the whole run.
struct Record {
    int row;
    std::string_view glyph, kana, romaji, meaning;
};

// Rows whose four values are fixed exactly, blanks and slips included.
const Record kQuotedRecords[] = {
    {3383, "&#21305;&#22827", "&#12402;&#12387;&#12407", " hippu ",
     " a man , a coarse man , a rustic "},
    {3434, "&#21484;&#12375;&#36899;&#12428;&#12427", "&#12417;&#12375;&#12388;&#12427",
     " meshitsureru ", " bring along , accompany "},
    {3501, "&#35422;&#21531", "&#12375;&#12367;&#12435", " shikun ", " heir of ruler "},
    {3506, "&#23646;&#30446;&#12377;&#12427",
     "&#12375;&#12423;&#12367;&#12418;&#12367;&#12377;&#12427", " shokumoku suru ",
     " pat attention to , notice , observe , watch "},
    {3513, "&#22151;&#22151;&#12383;&#12427", "&#12363;&#12367;&#12363;&#12367;&#12383;&#12427",
     " kakakakutaru ", " brilliant , glorious "},
    {3547, "&#22549;&#32618", "&#12384;&#12374;&#12356", " dazai ", "the fall of man "},
    {3549, "&#25496;&#20986;&#12375;&#29289", "&#12411;&#12426;&#12384;&#12375;&#12418;&#12398",
     " horidashimono ", " rare find , bargain , treasure trove "},
    {3569, "&#32047;&#25705;&#12377", "&#12427;&#12356;&#12414;&#12377", " rui o masu ",
     " attack a fort , catch up with someone "},
    {3570, "&#32047;&#22721", "&#12427;&#12356;&#12408;&#12365", " ruiheki ", " rampart , walls "},
    {3596, "&#25031;&#30000", "&#12371;&#12435;&#12391;&#12435", " konden ", " new rice fields "},
    {3603, "&#27264;&#23478", "&#12384;&#12435;&#12363", " danka ",
     " families which are temple supporters "},
    {3605, "&#22730;&#20081", "&#12363;&#12356;&#12425;&#12435", " kairan ",
     " corruption , demoralization , subversion , disturbance , destruction "},
    {3606, "&#22730;&#30141", "&#12360;&#12381", " eso ", " gangrene "},
    {3607, "&#22730;&#28357", "&#12363;&#12356;&#12417;&#12388", " kaimetsu ",
     " destruction , annihilation "},
    {3635, "&#22915;&#27583;&#19979", "&#12402;&#12391;&#12435;&#12363", " Hidenka ",
     " Her Imperial Highness "},
    {3641, "&#22914;&#20309", "&#12393;&#12358;&#12289;&#12356;&#12363;&#12364", " dou , ikaga ",
     " how about it? , how are you? "},
    {3660, "&#39154;&#26063", "&#12356;&#12435;&#12382;&#12367", " inzoku ",
     " relative by remarriage "},
    {3661, "&#39154;&#26063;&#38309", "&#12356;&#12435;&#12382;&#12367;&#12400;&#12388",
     " inzokubatsu ", " nepotism "},
    {3675, "&#23087;&#27005;&#21697", "&#12372;&#12425;&#12367;&#12395;&#12435", " gorakuhin ",
     " plaything "},
    {3680, "&#23130;&#31036", "&#12371;&#12435;&#12428;&#12356", " konrei ", " wedding ceremony "},
    {3705, "&#23396;&#20816", "&#12371;&#12376; &#12289;&#12415;&#12394;&#12375;&#12372",
     " koji , minashigo ", " orphan "},
    {3731, "&#23521;&#23142", "&#12420;&#12418;&#12417", " yamome ", " widower "},
    {3732, "&#23521;&#23142", "&#23521;&#23142; &#12289;&#12420;&#12418;&#12417;",
     " kafu , yamome ", " widow "},
    {3740, "&#23529;&#21028",
     "&#12375;&#12435;&#12401;&#12435; &#12289;&#12375;&#12435;&#12400;&#12435",
     " shimpan , shimban ", " refereeing , umpire , trial , judgment "},
    {3817, "&#24070;&#33337", "&#12399;&#12435;&#12379;&#12435; &#12289;&#12411;&#12406;&#12397",
     " hansen , hobune ", " sailing vessel "},
    {3818, "&#24107;&#24351", "&#12375;&#12390;&#12356", " shitei ", " teacher and student "},
    {3819, "&#24107;&#34920", "&#12375;&#12402;&#12423;&#12358", " shihyou ",
     " model , pattern , paragon , leader , teacher "},
    {3820, "&#24107;&#36947", "&#12375;&#12393;&#12358", " shidou ", " duty of a teacher "},
    {3831, "&#24163;&#25345",
     "&#12408;&#12356;&#12418;&#12388; &#12289;&#12408;&#12356;&#12406;&#12388",
     " heimotsu , heibutsu ", " offering to a god , a present "},
    {3841, "&#24190;&#24230", "&#12356;&#12367;&#12393; &#12289;&#12356;&#12367;&#12383;&#12403",
     " ikudo , ikutabi ", " how often , how many times "},
    {3851, "&#24246;&#20154",
     "&#12375;&#12423;&#12395;&#12435; &#12289;&#12375;&#12423;&#12376;&#12435",
     " shonin , shojin ", " masses , common people "},
    {3869, "&#24340;&#23458",
     "&#12385;&#12423;&#12358;&#12363;&#12367; "
     "&#12289;&#12385;&#12423;&#12358;&#12365;&#12419;&#12367",
     " choukaku , choukyaku ", " people attending a funeral or offering condolences "},
    {3872, "&#23396;&#28783", "&#12371;&#12392;&#12358", " kotou ", " arc light "},
    {3873, "&#23396;&#20809", "&#12371;&#12371;&#12358", " kokou ", " arc light "},
    {3879, "&#24382;&#20024", "&#12384;&#12435;&#12364;&#12435; &#12289;&#12383;&#12414",
     " dangan , tama ", " bullet , shot , shell , cannon ball , projectile "},
    {3883, "&#25505;&#23652", "&#12373;&#12356;&#12381;&#12358", " saisou ",
     " chromosphere of the sun "},
    {3897, "&#24444;&#26041",
     "&#12354;&#12385; &#12289;&#12354;&#12387;&#12385; &#12289;&#12354;&#12385;&#12425",
     " achi , atchi , achira ",
     " that , the other , the other side , there , yonder , foreign country "},
    {3898, "&#24444;&#26041;&#27492;&#26041",
     "&#12354;&#12385;&#12371;&#12385; &#12289;&#12354;&#12385;&#12425;&#12371;&#12385;&#12425",
     " achikochi , achirakochira ", " here and there , to and fro , fore and aft "},
    {3901, "&#24464;&#12293",
     "&#12376;&#12423;&#12376;&#12423;&#12395; &#12289;&#12381;&#12429;&#12381;&#12429",
     " jojo ni , sorosoro ", " gradually , steadily , slowly , quietly "},
    {3909, "&#24494;&#31505",
     "&#12403;&#12375;&#12423;&#12358; &#12289;&#12411;&#12411;&#12360;&#12415",
     " bishou , hohoemi ", " smile "},
    {3914, "&#25764;&#22238", "&#12390;&#12387;&#12363;&#12356", " tekkai ",
     " withdraw , revoke , retract , relinquish , forgo , repeal "},
    {3915, "&#25764;&#36864", "&#12390;&#12387;&#12383;&#12356", " tettai ",
     " withdrawal , evacuation "},
    {3928, "&#24524;&#26126",
     "&#12365;&#12417;&#12356; &#12289;&#12356;&#12415;&#12354;&#12369; "
     "&#12289;&#12356;&#12415;&#12354;&#12365; &#12289;&#12365;&#12354;&#12369",
     " kimei , imiake , imiaki , kiake ",
     " end of mourning , end of childbirth purification period "},
    {3932, "&#24598;&#27671", "&#12362;&#12376;&#12369; &#12289;&#12362;&#12382;&#12369",
     " ojike , ozoke ", " fear , awe , timidity , nervousness "},
    {3933, "&#24598;&#24598",
     "&#12362;&#12378;&#12362;&#12378; &#12289;&#12362;&#12393;&#12362;&#12393; "
     "&#12289;&#12362;&#12376;&#12362;&#12376; &#12289;&#12371;&#12431;&#12372;&#12431",
     " ozuozu , odo-odo , ojioji , kowagowa ", " timidly , nervously , gingerly "},
    {3980, "&#24736;&#20037", "&#12422;&#12358;&#12365;&#12421;&#12358", " yuukyuu ",
     " eternity , permanence "},
    {3992, "&#24808;&#27515", "&#12374;&#12435;&#12375; &#12289;&#12373;&#12435;&#12375",
     " zanshi , sanshi ", " tragic death , violent death "},
    {4001, "&#24819;&#21040;&#12377;&#12427", "&#12381;&#12358;&#12392;&#12358;&#12377;&#12427",
     " soutou suru ", " think of , consider , hit upon "},
    {4002, "&#24819;&#20687", "&#12381;&#12358;&#12382;&#12358", " souzou ",
     " imagination , supposition , conjecture "},
    {4003, "&#24819;&#20687;&#21270", "&#12381;&#12358;&#12382;&#12358;&#12363", " souzouka ",
     " idealization "},
    {4013, "&#27010;&#19990", "&#12364;&#12356;&#12379;&#12356", " gaisei ",
     " concern for the public welfare "},
    {4043, "&#24996;&#24594", "&#12405;&#12435;&#12393; &#12289;&#12405;&#12435;&#12396",
     " fundo , funnu ", " anger , rage , resentment "},
    {4065, "&#25106;&#21517",
     "&#12363;&#12356;&#12415;&#12423;&#12358; &#12289;&#12363;&#12356;&#12417;&#12356",
     " kaimyou , kaimei ", " Buddhist initiation name , posthumous name "},
    {4067, "&#25135;&#35328", "&#12374;&#12428;&#12372;&#12392; &#12289;&#12366;&#12370;&#12435",
     " zaregoto , gigen ", " joke "},
    {4068, "&#25135;&#20316", "&#12370;&#12373;&#12367; &#12289;&#12366;&#12373;&#12367",
     " gesaku , gisaku ", " cheap literature , fiction , writing for amusement "},
    {4116, "&#25273;&#28040", "&#12414;&#12387;&#12375;&#12423;&#12358", " masshou ",
     " erasure , obliteration denial , ignoring an opinion , execution , liquidation "},
    {4117, "&#25273;&#27578", "&#12414;&#12387;&#12373;&#12388", " massatsu ",
     " erasure , obliteration denial , ignoring an opinion , execution , liquidation "},
    {4130, "&#25277;&#20986;&#12377;&#12427", "&#12385;&#12421;&#12358;&#12375;&#12421;&#12388",
     " chuushutsu suru ", " educe , abstract , extract "},
    {4159, "&#25375;&#27578;&#12377;&#12427", "&#12365;&#12423;&#12358;&#12373;&#12388",
     " kyousatsu suru ", " run down "},
    {4161, "&#25407;&#32117", "&#12373;&#12375;&#12360; &#12289;&#12381;&#12358;&#12364",
     " sashie ", " illustration in book "},
    {4210, "&#25569;&#12426;&#39151",
     "&#12395;&#12366;&#12426;&#12417;&#12375; &#12289;&#12416;&#12377;&#12403",
     " nigirimeshi , musubi ", " rice ball "},
    {4216, "&#25594;&#12425;&#25594;&#12425",
     "&#12422;&#12425;&#12422;&#12425; &#12289;&#12424;&#12358;&#12424;&#12358",
     " yurayura , youyou ", " wavering , unsettled "},
    {4217, "&#25562;&#23376;&#27743", "&#12424;&#12358;&#12377;&#12371;&#12358", " Yousukou ",
     " Yangtze river "},
    {4236, "&#25731;&#30772;&#12377;&#12427",
     "&#12370;&#12365;&#12399;&#12377;&#12427; &#12289;&#12358;&#12385;&#12420;&#12406;&#12427",
     " gekiha suru ", " defeat , crush , rout , overthrow , refute "},
    {4255, "&#25830;&#20663", "&#12377;&#12426;&#12365;&#12378", " surikizu ", " personification "},
    {4256, "&#25836;&#20154", "&#12366;&#12376;&#12435", " gijin ", " classical "},
    {4257, "&#25836;&#21476;&#30340", "&#12366;&#12371;&#12390;&#12365", " gikoteki ",
     " onomatopoeia "},
    {4258, "&#25836;&#22768", "&#12366;&#12379;&#12356", " gisei ",
     " assailant , assaulter , attacking force , offensive "},
    {4259, "&#25915;&#12417;&#25163", "&#12379;&#12417;&#12390", " semete ",
     " take by storm , capture "},
    {4260, "&#25915;&#12417;&#21462;&#12427",
     "&#12379;&#12417;&#12392;&#12427; &#12289;&#12371;&#12358;&#12375;&#12421;&#12377;&#12427",
     " semetoru , koushu suru ", " attack and crush , cut down "},
    {4261, "&#25915;&#25731;&#12377;&#12427",
     "&#12371;&#12358;&#12370;&#12365;&#12377;&#12427; &#12289;&#12379;&#12417;&#12358;&#12388",
     " kougeki suru , semeutsu ", " quickness , agility , activity "},
    {4262, "&#25935;&#36895", "&#12403;&#12435;&#12381;&#12367", " binsoku ",
     " ability , capacity "},
    {4263, "&#25935;&#33109", "&#12403;&#12435;&#12431;&#12435", " binwan ",
     " sensitivity , susceptibility "},
    {4264, "&#25935;&#24863", "&#12403;&#12435;&#12363;&#12435", " binkan ",
     " execution , decisive action "},
    {4265, "&#25954;&#34892", "&#12363;&#12435;&#12371;&#12358", " kankou ",
     " boldly , fearlessly , bravely "},
    {4266, "&#25954;&#28982;&#12392", "&#12363;&#12435;&#12380;&#12435;&#12392", " kanzen to ",
     " fight bravely "},
    {4267, "&#25954;&#38360;&#12377;&#12427", "&#12363;&#12435;&#12392;&#12358;&#12377;&#12427",
     " kantou suru ", " bed sheet , sheeting "},
    {4268, "&#25975;&#24067", "&#12375;&#12365;&#12405", " shikifu ",
     " carpet , rug , matting , cushion "},
    {4269, "&#25975;&#29289", "&#12375;&#12365;&#12418;&#12398", " shikimono ",
     " cover over , spread all over "},
    {4270, "&#25975;&#12365;&#35440;&#12417;&#12427", "&#12375;&#12365;&#12388;&#12417;&#12427",
     " shikitsumeru ", " array , line up "},
    {4272, "&#25993;&#21809;&#12377;&#12427",
     "&#12379;&#12356;&#12375;&#12423;&#12358;&#12377;&#12427", " seishousuru ",
     " sing in unison "},
    {3979, "&#24739;&#31117", "&#12363;&#12435;&#12363", " kanka ",
     " disaster , misfortune , sorrow "},
};

// Compares all four compound tables at each quoted row with plain equality, so a missing or extra
// padding blank fails just as a wrong word does. The loop ignores record order, which is why 3979
// can stand last.
TEST_F(Form5ContentTest, QuotedRowsHoldTheirFourValuesExactly) {
    for (const Record& r : kQuotedRecords) {
        EXPECT_EQ(*textAt(Table::CompoundGlyphTable, r.row), r.glyph) << r.row;
        EXPECT_EQ(*textAt(Table::CompoundKanaTable, r.row), r.kana) << r.row;
        EXPECT_EQ(*textAt(Table::CompoundRomajiTable, r.row), r.romaji) << r.row;
        EXPECT_EQ(*textAt(Table::CompoundMeaningTable, r.row), r.meaning) << r.row;
    }
}

// Pins values that two or more compounds hold in common, so a change that made them differ, or
// that dropped one of the shared rows, shows up here.
TEST_F(Form5ContentTest, DifferentCompoundsShareTheNamedValues) {
    struct Shared {
        Table table;
        std::vector<int> rows;
        std::string_view value;
    };
    // Each case lists the rows that must all hold the same value. 4271 stands alone, with its
    // expected meaning pinned as the singular " parade ".
    const Shared cases[] = {
        {Table::CompoundRomajiTable, {3383, 3384}, " hippu "},
        {Table::CompoundRomajiTable, {3449, 3566}, " teijou "},
        {Table::CompoundRomajiTable, {3602, 3604}, " danjou "},
        {Table::CompoundMeaningTable, {3449, 3450}, " presentation "},
        {Table::CompoundMeaningTable, {4271}, " parade "},
    };
    for (const Shared& s : cases) {
        for (int row : s.rows) {
            EXPECT_EQ(*textAt(s.table, row), s.value) << tableName(s.table) << " row " << row;
        }
    }
    // The same row pairs must also have equal kana, so both the reading and its romaji are shared.
    for (auto [one, other] :
         {std::pair{3383, 3384}, std::pair{3449, 3566}, std::pair{3602, 3604}}) {
        EXPECT_EQ(*textAt(Table::CompoundKanaTable, one), *textAt(Table::CompoundKanaTable, other))
            << one << " and " << other;
    }
    // These two rows hold identical meanings, as the quoted records above also show.
    EXPECT_EQ(*textAt(Table::CompoundMeaningTable, 4116),
              *textAt(Table::CompoundMeaningTable, 4117));
}

// Checks the exact set of blank rows, and that the set is the same in every compound table.
TEST_F(Form5ContentTest, BlankRowsAreExactlyTheListedOnes) {
    struct Chunk {
        int start;
        std::vector<int> blankIndices;
    };
    // Chunk starts step by 300 (3380, 3680, 3980), and each index is an offset into that chunk.
    // For example, {3680, 19} stands for row 3699.
    const Chunk chunks[] = {
        {3380, {0,   1,   2,   7,   8,   10,  11,  12,  13,  14,  25,  26,  37,  38,
                50,  58,  59,  77,  90,  91,  92,  95,  104, 122, 134, 144, 145, 146,
                154, 155, 163, 164, 178, 179, 182, 185, 191, 196, 197, 200, 215, 217,
                218, 220, 221, 256, 257, 277, 278, 284, 288, 289, 290, 299}},
        {3680, {19,  20,  28,  29,  49,  50,  70,  71,  101, 103, 104, 106, 107, 109,
                110, 117, 118, 119, 166, 167, 186, 187, 188, 208, 209, 245, 290, 293}},
        {3980, {17, 41, 43, 44, 60, 61, 62, 67, 68, 99, 100, 101, 133, 134, 173, 299}},
    };
    std::vector<int> blank;
    for (const Chunk& c : chunks) {
        for (int index : c.blankIndices) {
            // Chunks and their indices are listed in ascending order, so blank comes out ascending
            // as well. That matters because the later comparison is element by element.
            blank.push_back(c.start + index);
        }
    }
    // Guards the lists themselves: 54, 28 and 16 are the lengths of the three index lists. An
    // accidental edit to them stops the test here, before any table is checked.
    ASSERT_EQ(blank.size(), 54U + 28U + 16U);
    // Every compound table must be blank at exactly the same rows. A row blank in glyphs but
    // filled in meaning would fail.
    for (Table table : kCompoundTables) {
        EXPECT_EQ(emptyRows(table, kFirstRow, kLastRow), blank) << tableName(table);
    }
}

// Each slot names its three compounds, and those must be consistent with the blank rows. Slot
// 1199's empty third entry is row 80 + 3*1199 + 2 = 3679, which is index 299 of the first chunk
// and is listed blank. Slot 1100's three empties are rows 3380 to 3382, which are indices 0 to 2.
TEST_F(Form5ContentTest, SlotsListTheirCompoundsInOrder) {
    const SlotCompounds slots[] = {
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
    };
    // The helper takes the whole array, so the slots are checked together. Slot 1217 repeats one
    // compound, matching rows 3731 and 3732, which share a glyph.
    expectSlotCompounds(slots);
}

// Every filled row holds the kanji of the slot it lies in, but the listed rows.
TEST_F(Form5ContentTest, OnlyTheListedCompoundsLackTheirSlotKanji) {
    // Must stay ascending only for readability, since contains searches the whole list. A row
    // added here without its glyph actually lacking the slot kanji makes the test fail.
    const std::vector<int> lacking{3501, 3506, 3549, 3569, 3570, 3596, 3603, 3660, 3661,
                                   3872, 3873, 3883, 3914, 3915, 4001, 4002, 4003, 4013};
    // Walks the whole share, including blank rows, which the skip below passes over.
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        // Each kanji slot owns three consecutive rows starting at 80 + 3*index, so integer
        // division recovers the slot. For example, 3380 gives 3300 / 3 = 1100, 3382 gives 1100
        // too, and 4279 gives 4199 / 3 = 1399.
        const int kanjiIndex = (row - 80) / 3;
        const auto kanji = textAt(Table::GlyphTable, kanjiIndex);
        const std::string_view glyphs = *textAt(Table::CompoundGlyphTable, row);
        if (!kanji || glyphs.empty()) {
            continue;  // the band's glyphs are not built in this build, or a blank row
        }
        // Keeps only the text from the first '&' onward, so any leading part of the slot's glyph
        // value is dropped before matching.
        const std::string_view reference = kanji->substr(kanji->find('&'));
        // Wrapping both sides in ';' makes the search match whole references only. Glyph
        // "&#21305;&#22827" becomes ";&#21305;&#22827;", so ";&#21305;" matches, but a reference
        // that is merely a prefix of another number cannot.
        const bool holdsKanji =
            (";" + std::string(glyphs) + ";").find(";" + std::string(reference) + ";") !=
            std::string::npos;
        // Requires both directions: an unlisted row must hold its slot kanji, and a listed row
        // must not.
        EXPECT_EQ(holdsKanji, !contains(lacking, row)) << "CompoundRow " << row;
    }
}

// Some slots repeat another slot's compounds, and these checks require the repeated rows to match
// across all four tables.
TEST_F(Form5ContentTest, RepeatedSlotsHoldTheSameFourValues) {
    struct Twin {
        int first, twin, count;
    };
    // The same kanji twice (壊, 師, 億), 想's compounds in 惰's slot, and 撤退 in 徹's slot.
    const Twin twins[] = {
        {4055, 3605, 3}, {3818, 2144, 3}, {4049, 1457, 3}, {4001, 1010, 3}, {4246, 3915, 1}};
    // Compares count consecutive rows from each start. {4055, 3605, 3} checks 4055 with 3605, 4056
    // with 3606 and 4057 with 3607, while {4246, 3915, 1} checks a single row.
    for (const Twin& t : twins) {
        for (int i = 0; i < t.count; ++i) {
            for (Table table : kCompoundTables) {
                // Twins such as 2144, 1457 and 1010 lie outside this share, so textAt may return
                // nothing for them. In that case the pair is skipped rather than failed.
                const auto twin = textAt(table, t.twin + i);
                if (twin) {  // the twin's chunk may not be built in this build
                    EXPECT_EQ(*textAt(table, t.first + i), *twin)
                        << tableName(table) << " rows " << t.first + i << " and " << t.twin + i;
                }
            }
        }
    }
    // Word searches must find both copies of a repeated value and nothing else in the share. For
    // example, "gangrene" must be found at 3606 and at its twin 4056.
    const Search twice[] = {
        {Table::CompoundRomajiTable, "kairan", {3605, 4055}},
        {Table::CompoundRomajiTable, "tettai", {3915, 4246}},
        {Table::CompoundMeaningTable, "gangrene", {3606, 4056}},
    };
    expectWordSearches(twice, kFirstRow, kLastRow);
}

// Ties the kComma marker in the kana to the number of readings the romaji gives.
TEST_F(Form5ContentTest, AlternativeReadingsStandOnlyInTheListedRows) {
    const std::vector<int> alternatives{3641, 3705, 3732, 3740, 3817, 3831, 3841, 3851, 3869, 3879,
                                        3897, 3898, 3901, 3909, 3928, 3932, 3933, 3992, 4043, 4065,
                                        4067, 4068, 4161, 4210, 4216, 4236, 4260, 4261};
    // The predicate must hold in exactly these rows and in no others across the share.
    EXPECT_EQ(rowsWhere(Table::CompoundKanaTable, holding(kComma)), alternatives);
    // The romaji give as many readings, but for 挿絵 and 撃破する, which give only the first.
    for (int row : alternatives) {
        const std::string_view kana = *textAt(Table::CompoundKanaTable, row);
        const std::string_view romaji = *textAt(Table::CompoundRomajiTable, row);
        // Counts plain commas in the romaji, which separate readings there. The result's type
        // matches kanaCommas so the two compare cleanly.
        const auto commas = std::count(romaji.begin(), romaji.end(), ',');
        std::ptrdiff_t kanaCommas = 0;
        // Restarting at at + 1 counts each kComma once. Row 3897's kana holds two, and its romaji
        // " achi , atchi , achira " holds two commas.
        for (std::size_t at = kana.find(kComma); at != kana.npos; at = kana.find(kComma, at + 1)) {
            ++kanaCommas;
        }
        // Rows 4161 and 4236 keep a second kana reading, but their romaji hold none, so zero is
        // expected there.
        EXPECT_EQ(commas, row == 4161 || row == 4236 ? 0 : kanaCommas) << "CompoundRow " << row;
    }
}

// Pins which rows carry capitals or punctuation, and forbids some letters and marks in the whole
// share.
TEST_F(Form5ContentTest, MarksAndCapitalsStandOnlyInTheirRows) {
    // Only these five rows may begin a romaji word with a capital, such as " Hidenka " at 3635 and
    // " Yousukou " at 4217.
    EXPECT_EQ(rowsWhere(Table::CompoundRomajiTable, hasCapital),
              (std::vector<int>{3635, 3701, 3702, 3955, 4217}));
    // The hyphen appears only inside "odo-odo" at 3933.
    EXPECT_EQ(rowsWhere(Table::CompoundRomajiTable, holding("-")), std::vector<int>{3933});
    // No romaji may use these letters or marks, or write a doubled o. Long o stands as "ou", as in
    // "Yousukou".
    EXPECT_TRUE(rowsWhere(Table::CompoundRomajiTable, [](std::string_view v) {
                    return v.find_first_of("lqvx~()") != v.npos || v.find("oo") != v.npos;
                }).empty());
    // Parentheses appear in the meanings of only these four rows.
    EXPECT_EQ(rowsWhere(Table::CompoundMeaningTable, holding("(")),
              (std::vector<int>{3691, 3919, 4011, 4138}));
    EXPECT_EQ(rowsWhere(Table::CompoundMeaningTable, holding("?")), std::vector<int>{3641});
    // Two spellings of one word stand as one item, with a blank on each side of the slash.
    EXPECT_EQ(rowsWhere(Table::CompoundMeaningTable, holding("/")),
              (std::vector<int>{3516, 3734, 4126}));
    // Equal row lists mean every row with a slash has it with a blank on each side.
    EXPECT_EQ(rowsWhere(Table::CompoundMeaningTable, holding(" / ")),
              rowsWhere(Table::CompoundMeaningTable, holding("/")));
    // Meanings must hold no '&', no '~' and no byte \xE9.
    EXPECT_TRUE(rowsWhere(Table::CompoundMeaningTable, [](std::string_view v) {
                    return v.find_first_of("&~\xE9") != v.npos;
                }).empty());
    // A doubled blank anywhere in romaji or meaning fails the test, so each value's words must be
    // separated by single blanks.
    for (Table table : {Table::CompoundRomajiTable, Table::CompoundMeaningTable}) {
        EXPECT_TRUE(rowsWhere(table, holding("  ")).empty()) << tableName(table);
    }
}

// Pins where romaji words break, since wordSearch finds whole stored words and not parts of them.
TEST_F(Form5ContentTest, RomajiSplitsWordsAsTheRowsDemand) {
    // Each case gives a term and every row in the share it must find. An empty list means nothing
    // at all must be found.
    const Search cases[] = {
        // 斉唱する is one word; the other verbs are found without suru as well.
        {Table::CompoundRomajiTable, "seishousuru", {4272}},
        {Table::CompoundRomajiTable, "seishou", {}},
        {Table::CompoundRomajiTable, "soutou", {4001, 4195}},
        {Table::CompoundRomajiTable, "kanzen", {4266}},
        {Table::CompoundRomajiTable, "jojo", {3901}},
        {Table::CompoundRomajiTable, "kakakakutaru", {3513}},
        {Table::CompoundRomajiTable, "ozuozu", {3933}},
        {Table::CompoundRomajiTable, "odo-odo", {3933}},
        {Table::CompoundRomajiTable, "", {}},
    };
    // Empty results are checked too, so "seishou" must not match inside "seishousuru", and an
    // empty term must find nothing.
    expectWordSearches(cases, kFirstRow, kLastRow);
}

// Checks single rows for a hit or a miss, so one case says nothing about other rows.
TEST_F(Form5ContentTest, CompoundSearchesFindTheirRows) {
    struct Case {
        Table table;
        const char* term;
        int row;
        bool found;
    };
    // Row 3547's meaning is the only quoted value without a leading blank, and "the", its first
    // word, is expected not to be found while "fall" and "man" are. "widow" must miss " widower "
    // at 3731, and "hidenka" must find " Hidenka ", so case is ignored.
    const Case cases[] = {
        {Table::CompoundMeaningTable, "the", 3547, false},
        {Table::CompoundMeaningTable, "fall", 3547, true},
        {Table::CompoundMeaningTable, "man", 3547, true},
        {Table::CompoundMeaningTable, "personification", 4255, true},
        {Table::CompoundMeaningTable, "widow", 3732, true},
        {Table::CompoundMeaningTable, "widow", 3731, false},
        {Table::CompoundRomajiTable, "hidenka", 3635, true},
        {Table::CompoundRomajiTable, "yousukou", 4217, true},
        {Table::CompoundRomajiTable, "gorakuhin", 3675, true},
        {Table::CompoundRomajiTable, "rui o masu", 3569, true},
        {Table::CompoundRomajiTable, "dou", 3641, true},
        {Table::CompoundRomajiTable, "ikaga", 3641, true},
        {Table::CompoundRomajiTable, "souga", 4161, false},
        {Table::CompoundRomajiTable, "uchiyaburu", 4236, false},
    };
    for (const Case& c : cases) {
        // Each result is searched with contains, so a term may also find other rows without
        // failing this check.
        EXPECT_EQ(contains(wordSearch(c.table, c.term, kFirstRow, kLastRow), c.row), c.found)
            << tableName(c.table) << " \"" << c.term << "\" and row " << c.row;
    }
    // The alternative readings of chunk 13 are each found by romaji.
    const std::pair<int, std::vector<const char*>> readings[] = {
        {3992, {"zanshi", "sanshi"}},         {4043, {"fundo", "funnu"}},
        {4065, {"kaimyou", "kaimei"}},        {4067, {"zaregoto", "gigen"}},
        {4068, {"gesaku", "gisaku"}},         {4161, {"sashie"}},
        {4210, {"nigirimeshi", "musubi"}},    {4216, {"yurayura", "youyou"}},
        {4236, {"gekiha suru", "gekiha"}},    {4260, {"semetoru", "koushu suru"}},
        {4261, {"kougeki suru", "semeutsu"}},
    };
    // Every listed reading must find its row. For 4236, both "gekiha suru" and the bare "gekiha"
    // are expected to hit.
    for (const auto& [row, terms] : readings) {
        for (const char* term : terms) {
            EXPECT_TRUE(
                contains(wordSearch(Table::CompoundRomajiTable, term, kFirstRow, kLastRow), row))
                << term;
        }
    }
}

// Kana searches must return exactly the listed rows, so extra hits fail as well.
TEST_F(Form5ContentTest, KanaSearchesFindOnlyStoredSingleReadings) {
    struct Case {
        const char* term;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"ちゅうしゅつ", {4130}},
        {"ちゅうしゅつする", {4130}},
        {"きょうさつ", {4159}},
        {"めしつる", {3434}},
        {"ごらくにん", {3674, 3675}},
        {"るいます", {3569}},
        // Readings that stand only beside the ideographic comma are never found.
        {"どう", {}},
        {"いかが", {}},
        {"ざんし", {}},
        {"さしえ", {}},
        {"ゆらゆら", {}},
    };
    for (const Case& c : cases) {
        // The term is passed through references before kanaSearch. A term may match more than one
        // row, as "ごらくにん" does with 3674 and 3675.
        EXPECT_EQ(kanaSearch(references(c.term), kFirstRow, kLastRow), c.rows) << c.term;
    }
}

// For each chunk and table, pins the greatest value length and every row that reaches it.
TEST_F(Form5ContentTest, LongestValuesAndTheirRows) {
    // Each case is a table, an inclusive range covering one 300-row chunk, the expected length and
    // the rows at that length. Ties list every row, such as 4236, 4260 and 4261 in chunk 13's
    // kana.
    const Longest cases[] = {
        {Table::CompoundKanaTable, 3380, 3679, 71, {3651}},
        {Table::CompoundKanaTable, 3680, 3979, 154, {3933}},
        {Table::CompoundKanaTable, 3980, 4279, 88, {4236, 4260, 4261}},
        {Table::CompoundRomajiTable, 3380, 3679, 18, {3651}},
        {Table::CompoundRomajiTable, 3680, 3979, 38, {3933}},
        {Table::CompoundRomajiTable, 3980, 4279, 25, {4261}},
        {Table::CompoundMeaningTable, 3380, 3679, 90, {3403, 3460, 3528}},
        {Table::CompoundMeaningTable, 3680, 3979, 87, {3894}},
        {Table::CompoundMeaningTable, 3980, 4279, 87, {4075}},
    };
    // Checks all nine cases, three compound tables for each of the three chunks, with the glyph
    // table left out.
    expectLongest(cases);
}

}  // namespace
}  // namespace quillory::dictionary::testing
