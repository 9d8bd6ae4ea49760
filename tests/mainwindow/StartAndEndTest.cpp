#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "support/StderrCapture.h"

namespace quillory::testing {
namespace {

const std::string kClosingTags = "</FONT></BODY></HTML>";

TEST_F(MainWindow, StartUpWritesTheCardOfTheFirstKanjiAndBlankTestPages) {
    EXPECT_EQ(page("kandic.html"), cardLine("&#20241"));
    for (const char* test : {"test1.html", "test2.html", "test3.html"}) {
        EXPECT_EQ(page(test), cardLine("")) << test;
    }
    EXPECT_EQ(pages::kKanjiPageHead.size(), 73U);
    EXPECT_EQ(form1().Label15.caption(), "0");
    EXPECT_EQ(cardLabels(), (std::vector<std::string>{" rest , vacation ", " kyu ",
                                                      " yasumi , yasumu ", "142", "6", "1"}));
    EXPECT_EQ(cardRefreshes(), 0);
}

TEST_F(MainWindow, EveryViewShowsItsPageOnceTheLoadHasReturned) {
    const std::pair<const ui::WebBrowser*, const char*> views[] = {
        {&form1().WebBrowser1, "kandic.html"}, {&form1().WebBrowser2, "test1.html"},
        {&form1().WebBrowser3, "test2.html"},  {&form1().WebBrowser4, "test3.html"},
        {&form1().WebBrowser5, "info.html"},   {&form1().WebBrowser6, "links.html"}};
    for (const auto& [view, name] : views) {
        EXPECT_EQ(view->location(), html() / name) << name;
    }
    EXPECT_EQ(form1().WebBrowser1.shownPage(), cardLine("&#20241"));
    EXPECT_EQ(form1().WebBrowser3.shownPage(), cardLine(""));
}

TEST_F(MainWindow, TheBandListsHoldTheirItemsByteForByte) {
    const std::vector<std::string> grades{"Grade 1   1~80     ", "Grade 2   81~240   ",
                                          "Grade 3   241~440  ", "Grade 4   441~640  ",
                                          "Grade 5   641~825  ", "Grade 6   826~1006 "};
    const std::vector<std::string> numbers{"Kanji     1007~1200", "Kanji     1201~1400",
                                           "Kanji     1401~1600", "Kanji     1601~1800",
                                           "Kanji     1801~1945"};
    const auto band = [&](const std::string& separator) {
        std::vector<std::string> items = grades;
        items.push_back(separator);
        items.insert(items.end(), numbers.begin(), numbers.end());
        return items;
    };
    EXPECT_EQ(form1().Combo1.items(), band("    -------------- "));
    EXPECT_EQ(form1().Combo2.items(), band("    -------------   "));
    EXPECT_EQ(form1().Combo3.items(), (std::vector<std::string>{"Kanji", "Kanji Compounds"}));
    for (const auto& item : form1().Combo1.items()) {
        EXPECT_EQ(item.size(), 19U) << '"' << item << '"';
    }
    EXPECT_EQ(form1().Combo2.items()[6].size(), 20U);
    for (const ui::ComboBox* list : {&form1().Combo1, &form1().Combo2, &form1().Combo3}) {
        EXPECT_EQ(list->listIndex(), 0) << list->name();
    }
}

TEST_F(MainWindow, TheWindowOpensOnTheCardTabWithThePadAwayAndTheSearchOnKanji) {
    const Form1& form = form1();
    EXPECT_EQ(form.SSTab1.currentTab(), 0);
    EXPECT_EQ(form.caption(), "Quillory");
    EXPECT_TRUE(form.Command1.effectivelyVisible());
    EXPECT_FALSE(form.Picture5.effectivelyVisible());
    EXPECT_FALSE(form.Label28.effectivelyVisible());
    EXPECT_FALSE(form.Label15.effectivelyVisible());
    EXPECT_FALSE(form.Frame19.effectivelyVisible());
    EXPECT_TRUE(form.Option4.value());
    EXPECT_EQ(form.Text2.text(), "1");
    EXPECT_EQ(form.Text4.text(), "1");
    EXPECT_EQ(form.Check6.caption(), "Kanji no. and  Nelson");
    EXPECT_EQ(form.SSTab1.tabCaption(1), "Kanji Test ");
    EXPECT_EQ(form.SSTab1.tabCaption(3), "Japanese Sites ");
    EXPECT_EQ(form.Check5.value(), 1);
    EXPECT_FALSE(form.Command12.effectivelyEnabled());
}

TEST_F(MainWindow, ClosingLeavesTheFirstKanjiWithoutClosingTagsWhateverTheCardShows) {
    click(form1().Command1);
    click(form1().Check4);
    writes->take();
    app.runUserAction([&] { form1().userClose(); });
    EXPECT_EQ(page("kandic.html"), cardLine("&#20241"));
    EXPECT_EQ(writes->take("kandic.html"), 1);
    for (const auto& form : app.forms()) {
        EXPECT_FALSE(form->loaded()) << form->name();
    }
    EXPECT_TRUE(app.ended());
}

TEST_F(MainWindow, ExitClosesThePagesWithTagsUnloadsSixWindowsAndEndsAtOnce) {
    click(form1().Command1);
    const int refreshesBefore = cardRefreshes();
    click(form1().Command8);
    EXPECT_EQ(page("kandic.html"), cardLine("&#20241" + kClosingTags));
    EXPECT_EQ(page("compounds.html"), cardLine(kClosingTags));
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(cardRefreshes(), refreshesBefore) << "the program ends before the view reloads";
    for (const char* gone : {"frmSplash", "Form2", "Form3", "frmSearch", "frmview", "frmKana"}) {
        EXPECT_FALSE(app.findForm(gone)->loaded()) << gone;
    }
    // The main window's unload never runs, so the card keeps its closing tags.
    for (const char* kept : {"Form1", "Form4", "Form5", "Form6", "Form7"}) {
        EXPECT_TRUE(app.findForm(kept)->loaded()) << kept;
    }
}

TEST_F(MainWindow, APageThatCannotBeWrittenIsToldAndTheClickStillFinishes) {
    std::filesystem::remove_all(html());
    click(form1().Command1);
    ASSERT_EQ(fakes.messages().size(), 1U);
    EXPECT_NE(fakes.messages()[0].text.find("kandic.html"), std::string::npos);
    EXPECT_EQ(form1().Label15.caption(), "1");
    EXPECT_EQ(form1().Label14.caption(), "2");
    EXPECT_FALSE(app.ended());
    EXPECT_EQ(program.exitCode(), 0);
}

// The close box (as Ctrl-C closes it too) and "Exit", each meeting a card page it cannot write,
// as on a full disk: no window is left to show a message, so it goes to standard error.
class EndingWithoutItsCard : public MainWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(EndingWithoutItsCard, SaysSoOnStandardErrorAndFailsTheExitCode) {
    const bool byExit = GetParam();
    std::filesystem::remove(html() / "kandic.html");
    std::filesystem::create_directory(html() / "kandic.html");
    StderrCapture terminal;
    if (byExit) {
        click(form1().Command8);
    } else {
        app.runUserAction([&] { form1().userClose(); });
    }
    const std::string told = terminal.told();
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(fakes.messages().empty());
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_NE(told.find("Quillory could not finish closing: The page \"" +
                        (html() / "kandic.html").string() + "\" could not be written: "),
              std::string::npos)
        << told;
    EXPECT_EQ(told.find("compounds.html"), std::string::npos) << "the other pages were written";
    EXPECT_EQ(told.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(MainWindow, EndingWithoutItsCard, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "Exit" : "CloseBox"; });

}  // namespace
}  // namespace quillory::testing
