#include <gtest/gtest.h>

#include "SearchFixture.h"
#include "support/TempFolder.h"

namespace quillory::testing {
namespace {

using ResultsWindow = Search;

TEST_F(ResultsWindow, StartUpEmptiesThePageAndKeepsTheWindowHidden) {
    EXPECT_EQ(resultsPage(), "\r\n");
    EXPECT_TRUE(results().loaded());
    EXPECT_FALSE(results().visible());
    EXPECT_EQ(results().WebBrowser1.location(), html() / "search.html");
    EXPECT_EQ(results().Label1.caption(), "Label1");
    EXPECT_TRUE(results().Command1.visible());
    EXPECT_EQ(results().Command2.left(), 4410);
    // The centred label sits on the window's middle whatever its caption's width.
    EXPECT_EQ(results().Label1.left() + results().Label1.width() / 2, 4455);
    results().Label1.setCaption("3 records matched search parameter 'rest'");
    EXPECT_EQ(results().Label1.left() + results().Label1.width() / 2, 4455);
}

TEST_F(ResultsWindow, StartUpReplacesWhateverThePageHeld) {
    // A page left by an earlier run is emptied by the next start-up.
    TempFolder other;
    std::filesystem::create_directory(other.path() / "html");
    writeFile(other.path() / "html" / "search.html", "<HTML>old rows\r\n");
    FakeServices otherFakes{other.path()};
    ui::Application otherApp{otherFakes.services()};
    dictionary::Store otherStore;
    Program otherProgram{otherApp, otherStore};
    otherProgram.start();
    otherApp.runPending();
    EXPECT_EQ(readFile(other.path() / "html" / "search.html"), "\r\n");
}

TEST_F(ResultsWindow, PrintHandsThePageToThePrinterAndCloseHidesTheWindow) {
    app.runUserAction([&] { results().show(); });
    results().Label1.setCaption("kept");
    click(results().Command1);
    ASSERT_EQ(fakes.printed().size(), 1u);
    EXPECT_EQ(fakes.printed()[0].owner, "frmSearch");
    EXPECT_EQ(fakes.printed()[0].page, html() / "search.html");
    EXPECT_EQ(fakes.printed()[0].copy, "\r\n");
    EXPECT_TRUE(results().visible());

    click(results().Command2);
    EXPECT_FALSE(results().visible());
    EXPECT_TRUE(results().loaded());
    EXPECT_EQ(results().Label1.caption(), "kept");
    EXPECT_EQ(resultsPage(), "\r\n");
}

}  // namespace
}  // namespace quillory::testing
