// The program's glyph values that the row lists of tools/content/rows/ make: each kanji and each
// compound as it must be stored. The exact and supplied values kept in tools/content/ are checked
// by the share content suite; values of arrays not built in this build are passed over.
#include <gtest/gtest.h>

#include <string_view>

#include "ContentFixture.h"

namespace quillory::dictionary::testing {
namespace {

struct GlyphValue {
    Table table;
    int row;  // KanjiIndex or CompoundRow
    std::string_view value;
};

// clang-format off
constexpr GlyphValue kGlyphValues[] = {
    {Table::GlyphTable, 825, "&#20006"},
    {Table::GlyphTable, 828, "&#20129"},
    {Table::GlyphTable, 868, "&#23544"},
    {Table::GlyphTable, 878, "&#24049"},
    {Table::GlyphTable, 881, "&#24178"},
    {Table::GlyphTable, 946, "&#31995"},
    {Table::GlyphTable, 962, "&#33235"},
    {Table::GlyphTable, 988, "&#35686"},
    {Table::GlyphTable, 1005, "&#39592"},
    {Table::GlyphTable, 1006, "&#19976"},
    {Table::GlyphTable, 1011, "&#34935"},
    {Table::GlyphTable, 1014, "&#20057"},
    {Table::GlyphTable, 1045, "&#20523"},
    {Table::GlyphTable, 1066, "&#20767"},
    {Table::GlyphTable, 1144, "&#22151"},
    {Table::GlyphTable, 1175, "&#22730"},
    {Table::GlyphTable, 1199, "&#23110"},
    {Table::CompoundGlyphTable, 0, "&#20241;&#26085"},
    {Table::CompoundGlyphTable, 7, "&#20154;&#22763"},
    {Table::CompoundGlyphTable, 10, "&#20013;&#12293"},
    {Table::CompoundGlyphTable, 12, "&#12376;&#12423;&#12358;&#12370;&#12377;&#12356;&#12393;&#12358"},
    {Table::CompoundGlyphTable, 22, "&#21491;&#33109"},
    {Table::CompoundGlyphTable, 32, "&#20870;&#24418"},
    {Table::CompoundGlyphTable, 53, "&#20843;&#12534;&#26376"},
    {Table::CompoundGlyphTable, 55, "&#20843;&#20998;&#30446"},
    {Table::CompoundGlyphTable, 77, "&#20845;&#12534;&#26376"},
    {Table::CompoundGlyphTable, 134, "&#38738;&#31354"},
    {Table::CompoundGlyphTable, 140, "&#22825;&#20117"},
    {Table::CompoundGlyphTable, 142, "&#22825;&#20117"},
    {Table::CompoundGlyphTable, 148, "&#22899;&#12293;&#12375;&#12356"},
    {Table::CompoundGlyphTable, 149, "&#22899;&#23376"},
    {Table::CompoundGlyphTable, 179, "&#25163;&#20184;&#37329"},
    {Table::CompoundGlyphTable, 187, "&#19968;&#12293"},
    {Table::CompoundGlyphTable, 197, "&#19971;&#12534;&#26376"},
    {Table::CompoundGlyphTable, 198, "&#19971;&#22805"},
    {Table::CompoundGlyphTable, 203, "&#19977;&#21315"},
    {Table::CompoundGlyphTable, 213, "&#20108;&#12534;&#26376"},
    {Table::CompoundGlyphTable, 215, "&#20108;&#21313;&#20195"},
    {Table::CompoundGlyphTable, 229, "&#19977;&#21315"},
    {Table::CompoundGlyphTable, 248, "&#38738;&#31354"},
    {Table::CompoundGlyphTable, 302, "&#22235;&#21313"},
    {Table::CompoundGlyphTable, 319, "&#38632;&#38642"},
    {Table::CompoundGlyphTable, 2780, "&#25805;&#20316"},
    {Table::CompoundGlyphTable, 2792, "&#26262;&#33394"},
    {Table::CompoundGlyphTable, 2826, "&#27573;&#12293"},
    {Table::CompoundGlyphTable, 2832, "&#12360;&#12435;&#12363;&#12356"},
    {Table::CompoundGlyphTable, 2842, "&#28168;&#12293"},
    {Table::CompoundGlyphTable, 2867, "&#25836;&#20284"},
    {Table::CompoundGlyphTable, 2888, "&#30913;&#30707"},
    {Table::CompoundGlyphTable, 2916, "&#31958;&#23615;&#30149"},
    {Table::CompoundGlyphTable, 2918, "&#31995;&#21015"},
    {Table::CompoundGlyphTable, 2919, "&#31995;&#22259"},
    {Table::CompoundGlyphTable, 2928, "&#32020;&#34880"},
    {Table::CompoundGlyphTable, 2946, "&#32854;&#24615"},
    {Table::CompoundGlyphTable, 2954, "&#26391;&#12293;&#12383;&#12427"},
    {Table::CompoundGlyphTable, 2983, "&#33976;&#30041;&#27700"},
    {Table::CompoundGlyphTable, 3034, "&#12372;&#12373;&#12435"},
    {Table::CompoundGlyphTable, 3041, "&#35576;&#22763"},
    {Table::CompoundGlyphTable, 3042, "&#35576;&#27663"},
    {Table::CompoundGlyphTable, 3079, "&#38500;&#31821;&#12377;&#12427"},
};
// clang-format on

TEST(GlyphValuesTest, EveryBuiltGlyphIsWhatItsRowListMakes) {
    for (const GlyphValue& glyph : kGlyphValues) {
        if (const auto stored = textAt(glyph.table, glyph.row)) {
            EXPECT_EQ(*stored, glyph.value) << tableName(glyph.table) << " row " << glyph.row;
        }
    }
}

}  // namespace
}  // namespace quillory::dictionary::testing
