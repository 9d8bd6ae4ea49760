#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <vector>

#include "KanaPadFixture.h"
#include "search/KanaButtons.h"

namespace quillory::testing {
namespace {

TEST(KanaButtonTable, SeventyFiveButtonsEachWithItsOwnNameAndHiraganaInsideItsFrame) {
    std::set<std::string_view> names;
    std::set<int> codePoints;
    int bold = 0;
    for (const KanaButtonDesign& design : kKanaButtons) {
        SCOPED_TRACE(design.name);
        names.insert(design.name);
        codePoints.insert(design.codePoint);
        EXPECT_GE(design.codePoint, 12353);
        EXPECT_LE(design.codePoint, 12435);
        EXPECT_LE(design.left + design.width, 2400);
        EXPECT_LE(design.top + design.height, 3345);
        bold += design.bold ? 1 : 0;
    }
    EXPECT_EQ(names.size(), 75U);
    EXPECT_EQ(codePoints.size(), 75U);
    EXPECT_EQ(bold, 11) << "the heads of the eleven rows";
    EXPECT_EQ(kanaReference(12363), "&#12363;");
}

struct Presses {
    const char* what;
    std::vector<std::string_view> buttons;
    std::string term;
};

TEST_F(KanaPad, EachPressAppendsItsReferenceAndRewritesTheStrip) {
    const Presses cases[] = {
        {"ka, n, ji", {"Command9", "Command74", "Command25"}, references({12363, 12435, 12376})},
        {"a button twice", {"Command10", "Command10"}, references({12365, 12365})},
        {"small ya, yo, yu, tsu",
         {"Command75", "Command76", "Command77", "Command78"},
         references({12419, 12423, 12421, 12387})},
        {"full ya, yu, yo, tsu",
         {"Command62", "Command63", "Command64", "Command31"},
         references({12420, 12422, 12424, 12388})},
    };
    openPad();
    for (const Presses& presses : cases) {
        SCOPED_TRACE(presses.what);
        click(pad().Command2);
        writes->take();
        const int refreshes = stripRefreshes();
        for (const std::string_view name : presses.buttons) {
            press(name);
        }
        EXPECT_EQ(pad().Text1.text(), presses.term);
        EXPECT_EQ(page("greek.html"), line(presses.term));
        EXPECT_EQ(pad().WebBrowser1.shownPage(), line(presses.term));
        EXPECT_EQ(writes->take("greek.html"), static_cast<int>(presses.buttons.size()));
        EXPECT_EQ(stripRefreshes() - refreshes, static_cast<int>(presses.buttons.size()));
    }
    EXPECT_EQ(references({12363, 12435, 12376}).size(), 24U);
}

TEST_F(KanaPad, EveryButtonOfThePadAppendsTheHiraganaOfItsRow) {
    openPad();
    std::string term;
    for (const KanaButtonDesign& design : kKanaButtons) {
        press(design.name);
        term += kanaReference(design.codePoint);
    }
    EXPECT_EQ(pad().Text1.text(), term);
    EXPECT_EQ(page("greek.html"), line(term));
}

TEST_F(KanaPad, APageThatCannotBeWrittenIsToldAndTheTermStillGrows) {
    openPad();
    std::filesystem::remove_all(html());
    press("Command9");
    press("Command74");
    EXPECT_EQ(pad().Text1.text(), references({12363, 12435}));
    ASSERT_EQ(fakes.messages().size(), 2U);
    EXPECT_NE(fakes.messages()[0].text.find("greek.html"), std::string::npos);
    EXPECT_TRUE(pad().visible());
}

TEST_F(KanaPad, ClearEmptiesTheTermAndTheStripAndKeepsTheRest) {
    openPad();
    pad().Text2.setText("&#12365");
    pad().Text3.setText("three");
    pad().Text4.setText("four");
    press("Command9");
    for (const char* what : {"a term", "an empty term"}) {
        SCOPED_TRACE(what);
        writes->take();
        const int refreshes = stripRefreshes();
        click(pad().Command2);
        EXPECT_EQ(pad().Text1.text(), "");
        EXPECT_EQ(page("greek.html"), "\r\n");
        EXPECT_EQ(writes->take("greek.html"), 1);
        EXPECT_EQ(stripRefreshes() - refreshes, 1);
        EXPECT_EQ(pad().Text2.text(), "&#12365");
        EXPECT_EQ(pad().Text3.text(), "three");
        EXPECT_EQ(pad().Text4.text(), "four");
        EXPECT_TRUE(pad().visible());
    }
}

struct Closing {
    const char* what;
    int searchIn;  // the "Search in..." list when the pad is closed
    int tab;       // the main window's tab then
    bool english;  // "English " selected afterwards
    bool focused;  // and holding the focus
};

TEST_F(KanaPad, CloseInputPadSelectsEnglishWhereTheUserCouldAndAlwaysEmptiesAndHides) {
    const Closing cases[] = {
        {"list on Kanji Compounds", KanjiCompounds, 0, true, true},
        {"list on Kanji", Kanji, 0, false, false},
        {"list on Kanji Compounds, main window on another tab", KanjiCompounds, 1, true, false},
    };
    for (const Closing& c : cases) {
        SCOPED_TRACE(c.what);
        openPad();
        press("Command9");
        pad().Text2.setText("&#12365");
        choose(static_cast<SearchIn>(c.searchIn));
        app.runUserAction([&] { form1().SSTab1.userSelectTab(c.tab); });
        const int refreshes = stripRefreshes();
        click(pad().Command4);
        EXPECT_EQ(form1().optEng.value(), c.english);
        EXPECT_EQ(form1().optHira.value(), !c.english);
        EXPECT_EQ(form1().optEng.hasFocus(), c.focused);
        EXPECT_EQ(app.activeForm(), &form1());
        EXPECT_EQ(page("greek.html"), "\r\n");
        EXPECT_EQ(stripRefreshes() - refreshes, 1);
        EXPECT_EQ(pad().Text1.text(), "");
        EXPECT_EQ(pad().Text2.text(), "");
        EXPECT_FALSE(pad().visible());
        EXPECT_TRUE(pad().loaded());
        app.runUserAction([&] { form1().SSTab1.userSelectTab(0); });
    }
}

TEST_F(KanaPad, TheCloseBoxUnloadsThePadAndHiraganaBringsItBackEmpty) {
    openPad();
    press("Command9");
    app.runUserAction([&] { pad().userClose(); });
    EXPECT_FALSE(pad().loaded());
    EXPECT_EQ(page("greek.html"), "\r\n");
    EXPECT_EQ(pad().Text1.text(), "");
    EXPECT_TRUE(form1().optHira.value());

    const int navigations = pad().WebBrowser1.navigations();
    click(form1().optHira);
    EXPECT_TRUE(pad().visible());
    EXPECT_TRUE(pad().centred());
    EXPECT_EQ(pad().Text1.text(), "");
    EXPECT_GT(pad().WebBrowser1.navigations(), navigations);
    EXPECT_EQ(pad().WebBrowser1.shownPage(), "\r\n");
}

struct ShutDown {
    const char* what;
    bool exit;       // Exit, or the main window's close box
    bool padClosed;  // the pad unloaded by its close box before
    int padWrites;   // writes of the strip's page by the shut-down
};

class PadShutDown : public KanaPad, public ::testing::WithParamInterface<ShutDown> {};

TEST_P(PadShutDown, UnloadsThePadLastAndNeverLoadsItAgain) {
    const ShutDown& c = GetParam();
    if (c.padClosed) {
        openPad();
        app.runUserAction([&] { pad().userClose(); });
    }
    writes->take();
    app.runUserAction([&] {
        if (c.exit) {
            form1().Command8.userClick();
        } else {
            form1().userClose();
        }
    });
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(pad().loaded());
    EXPECT_EQ(page("greek.html"), "\r\n");
    EXPECT_EQ(writes->take("greek.html"), c.padWrites);
}

INSTANTIATE_TEST_SUITE_P(KanaPad, PadShutDown,
                         ::testing::Values(ShutDown{"close, pad loaded", false, false, 1},
                                           ShutDown{"close, pad closed", false, true, 0},
                                           ShutDown{"Exit, pad loaded", true, false, 1},
                                           ShutDown{"Exit, pad closed", true, true, 0}),
                         [](const auto& param) {
                             std::string name = param.param.what;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

}  // namespace
}  // namespace quillory::testing
