#include <gtest/gtest.h>

#include "pages/PageTexts.h"
#include "pages/TablePage.h"

namespace quillory::pages {
namespace {

TEST(TablePage, HeadsFromTheirAttributes) {
    struct Case {
        std::string built;
        std::string_view expected;
    };
    const Case cases[] = {
        {TablePageHead("#004d4d", {{"cellspacing", "2"},
                                   {"cellpadding", "3"},
                                   {"border", "1"},
                                   {"bgcolor", "#e8edf2"},
                                   {"rules", "row"}}),
         R"(<HTML><HEAD></HEAD><BODY bgcolor="#004d4d"><table align="center"cellspacing="2"cellpadding="3"border="1"bgcolor="#e8edf2"rules="row"><tr>)"},
        // An empty value keeps its two quotes.
        {TablePageHead("#00008C", {{"bgcolor", "#92C9C9"},
                                   {"cellspacing", "1"},
                                   {"cellpadding", "1"},
                                   {"border", "1"},
                                   {"frame", "box"},
                                   {"rules", "all"}}),
         R"(<HTML><HEAD></HEAD><BODY bgcolor="#00008C"><table align="center"bgcolor="#92C9C9"cellspacing="1"cellpadding="1"border="1"frame="box"rules="all"><tr>)"},
        {kGradeTableStartHead,
         R"(<HTML><HEAD></HEAD><BODY bgcolor="#004d4d"><table align="center"cellspacing="1"cellpadding="1"border="1"frame=""rules="row"><tr>)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.built, c.expected);
    }
    EXPECT_EQ(kGradeTableStartHead.size(), 128U);
    EXPECT_EQ(&CompoundLoadPageHead, &kGradeTableStartHead);
}

const dictionary::KanjiRecord firstKanji{
    1, "&#20241", " rest , vacation ", " kyu ", " yasumi , yasumu ", 6, 142};

TEST(TablePage, KanjiRowWithEachPagesWidths) {
    struct Case {
        KanjiRowWidths widths;
        std::string_view expected;
    };
    const Case cases[] = {
        {{35, 35, 130, 80, 130, 35, 35},
         R"(<td width="35"> 1 </td><td width="35"><FONT size="6"face="MS Mincho">&#20241</td><td width="130"> rest , vacation </td><td width="80"> kyu </td><td width="130"> yasumi , yasumu </td><td width="35"> 6 </td><td width="35"> 142 </td></tr><tr>)"},
        {{kPlainCell, 80, 130, 80, 130, kPlainCell, kPlainCell},
         R"(<td> 1 </td><td width="80"><FONT size="6"face="MS Mincho">&#20241</td><td width="130"> rest , vacation </td><td width="80"> kyu </td><td width="130"> yasumi , yasumu </td><td> 6 </td><td> 142 </td></tr><tr>)"},
        {{kPlainCell, kPlainCell, 130, 80, 130, kPlainCell, kPlainCell},
         R"(<td> 1 </td><td><FONT size="6"face="MS Mincho">&#20241</td><td width="130"> rest , vacation </td><td width="80"> kyu </td><td width="130"> yasumi , yasumu </td><td> 6 </td><td> 142 </td></tr><tr>)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KanjiTableRow(c.widths, firstKanji), c.expected);
    }
    EXPECT_EQ(KanjiTableRow(cases[0].widths, firstKanji).size(), 239U);
}

TEST(TablePage, RowWritesTextsAsStored) {
    // A leading blank on a glyph and a bare "&" in a meaning stay as they are.
    const dictionary::KanjiRecord kanji{1601, " &#21312", " v.i & v.t ", " -- ", " -- ", 9, 1000};
    EXPECT_EQ(
        KanjiTableRow({kPlainCell, 30, 130, 80, 130, kPlainCell, kPlainCell}, kanji),
        R"(<td> 1601 </td><td width="30"><FONT size="6"face="MS Mincho"> &#21312</td><td width="130"> v.i & v.t </td><td width="80"> -- </td><td width="130"> -- </td><td> 9 </td><td> 1000 </td></tr><tr>)");
}

}  // namespace
}  // namespace quillory::pages
