#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/FakeServices.h"
#include "support/TempFolder.h"
#include "ui/Application.h"
#include "ui/FolderFile.h"
#include "ui/Form.h"
#include "ui/WebBrowser.h"

namespace quillory::testing {
namespace {

class ViewForm : public ui::Form {
  public:
    explicit ViewForm(ui::Application& app) : Form(app, "ViewForm") {}
    ui::WebBrowser view{*this, "WebBrowser1"};
};

class BrowserView : public ::testing::Test {
  protected:
    void SetUp() override {
        app.runUserAction([&] { form.show(); });
    }
    TempFolder folder;
    ui::FolderHandle held{folder.path()};
    std::filesystem::path page = folder.path() / "page.html";
    ui::FolderFile pageFile{held, "page.html"};
    FakeServices fakes;
    ui::Application app{fakes.services()};
    ViewForm& form = app.addForm<ViewForm>();
};

TEST_F(BrowserView, NavigateThenWriteShowsTheNewFile) {
    writeFile(page, "old");
    app.runUserAction([&] {
        form.view.navigate(pageFile);
        EXPECT_FALSE(form.view.location()) << "nothing happens before the procedure returns";
        writeFile(page, "new");
    });
    EXPECT_EQ(form.view.shownPage(), "new");
    EXPECT_EQ(form.view.location(), page);
}

// Code that refreshes a control without knowing its kind, as a list of controls to redraw does,
// reloads a browser view all the same.
TEST_F(BrowserView, RefreshReadsTheFileAgainAndEveryLoadIsRecorded) {
    writeFile(page, "first");
    app.runUserAction([&] { form.view.navigate(pageFile); });
    app.runUserAction([&] {
        writeFile(page, "second");
        ui::Control& control = form.view;
        control.refresh();
    });
    EXPECT_EQ(form.view.shownPage(), "second");
    EXPECT_EQ(form.view.navigations(), 1);
    EXPECT_EQ(form.view.refreshes(), 1);
}

TEST_F(BrowserView, TwoLoadsInOneProcedureShowThePageAsItIsAfterIt) {
    app.runUserAction([&] {
        form.view.navigate(pageFile);
        writeFile(page, "first");
        form.view.navigate(pageFile);
        writeFile(page, "last");
    });
    EXPECT_EQ(form.view.shownPage(), "last");
    EXPECT_EQ(form.view.loadCount(), 2);
    app.runUserAction([&] { writeFile(page, "next"); });
    EXPECT_EQ(form.view.shownPage(), "last");
}

// A front end describes the screen, the load included, inside the action that ran the user's
// procedure; the page is read after that, and still before any other procedure could change it.
TEST_F(BrowserView, APageIsReadWhenTheWholeActionIsOverOrBeforeTheNextProcedure) {
    writeFile(page, "loaded");
    app.runUserAction([&] {
        app.runUserAction([&] { form.view.navigate(pageFile); });
        EXPECT_EQ(form.view.loadCount(), 1) << "the load has taken effect";
        EXPECT_FALSE(form.view.shownPage()) << "and is read once the whole action is over";
    });
    EXPECT_EQ(form.view.shownPage(), "loaded");

    writeFile(page, "loaded again");
    app.runUserAction([&] {
        app.runUserAction([&] { form.view.refresh(); });
        app.runUserAction([&] { writeFile(page, "changed by the next procedure"); });
    });
    EXPECT_EQ(form.view.shownPage(), "loaded again");
}

TEST_F(BrowserView, ARefreshBeforeAnyNavigationIsIgnored) {
    app.runUserAction([&] { form.view.refresh(); });
    EXPECT_EQ(form.view.loadCount(), 0);
}

// A page that cannot be read shows nothing, says why in the program's own words, and never
// holds up the program, whatever stands at the page's name.
TEST_F(BrowserView, APageThatIsNotAReadableFileShowsNothingAndSaysWhy) {
    std::filesystem::create_directory(folder.path() / "folder.html");
    ASSERT_EQ(::mkfifo((folder.path() / "pipe.html").c_str(), 0600), 0);
    const struct {
        const char* name;
        const char* failure;
    } cases[] = {
        {"missing.html", "The page \"missing.html\" cannot be shown: there is no such file."},
        {"folder.html", "The page \"folder.html\" cannot be shown: it is a folder, not a file."},
        {"pipe.html", "The page \"pipe.html\" cannot be shown: it is not an ordinary file."},
    };
    for (const auto& c : cases) {
        app.runUserAction([&] { form.view.navigate({held, c.name}); });
        EXPECT_FALSE(form.view.shownPage()) << c.name;
        EXPECT_EQ(form.view.loadFailure(), c.failure);
    }
    EXPECT_TRUE(fakes.messages().empty()) << "the view itself says it, not a failed procedure";
    writeFile(page, "fine");
    app.runUserAction([&] { form.view.navigate(pageFile); });
    EXPECT_EQ(form.view.shownPage(), "fine");
    EXPECT_EQ(form.view.loadFailure(), "");
}

// The folder renamed away and another put in its place: the view shows the page of the folder it
// was given, where the program writes, not the other folder's page of that name.
TEST_F(BrowserView, APageIsReadFromTheFolderHeldWhateverItsPathNamesLater) {
    const auto html = folder.path() / "html";
    std::filesystem::create_directory(html);
    const ui::FolderHandle opened(html);
    writeFile(html / "kandic.html", "first");
    app.runUserAction([&] { form.view.navigate({opened, "kandic.html"}); });
    ASSERT_EQ(form.view.shownPage(), "first");

    const auto movedAway = moveAwayAndReplace(html);
    writeFile(html / "kandic.html", "the other folder's");
    writeFile(movedAway / "kandic.html", "second");
    app.runUserAction([&] { form.view.refresh(); });
    EXPECT_EQ(form.view.shownPage(), "second");
    EXPECT_EQ(form.view.location(), html / "kandic.html") << "still named as it was given";
}

}  // namespace
}  // namespace quillory::testing
