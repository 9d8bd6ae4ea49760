#include <gtest/gtest.h>

#include "support/FakeServices.h"
#include "support/TempFolder.h"
#include "ui/Application.h"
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
    std::filesystem::path page = folder.path() / "page.html";
    FakeServices fakes;
    ui::Application app{fakes.services()};
    ViewForm& form = app.addForm<ViewForm>();
};

TEST_F(BrowserView, NavigateThenWriteShowsTheNewFile) {
    writeFile(page, "old");
    app.runUserAction([&] {
        form.view.navigate(page);
        EXPECT_FALSE(form.view.location()) << "nothing happens before the procedure returns";
        writeFile(page, "new");
    });
    EXPECT_EQ(form.view.shownPage(), "new");
    EXPECT_EQ(form.view.location(), page);
}

TEST_F(BrowserView, RefreshReadsTheFileAgainAndEveryLoadIsRecorded) {
    writeFile(page, "first");
    app.runUserAction([&] { form.view.navigate(page); });
    app.runUserAction([&] {
        writeFile(page, "second");
        form.view.refresh();
    });
    EXPECT_EQ(form.view.shownPage(), "second");
    ASSERT_EQ(form.view.history().size(), 2U);
    EXPECT_EQ(form.view.history()[0].kind, ui::WebBrowser::Load::Kind::Navigate);
    EXPECT_EQ(form.view.history()[1].kind, ui::WebBrowser::Load::Kind::Refresh);
}

TEST_F(BrowserView, TwoLoadsInOneProcedureShowThePageAsItIsAfterIt) {
    app.runUserAction([&] {
        form.view.navigate(page);
        writeFile(page, "first");
        form.view.navigate(page);
        writeFile(page, "last");
    });
    EXPECT_EQ(form.view.shownPage(), "last");
    EXPECT_EQ(form.view.loadCount(), 2);
    app.runUserAction([&] { writeFile(page, "next"); });
    EXPECT_EQ(form.view.shownPage(), "last");
}

TEST_F(BrowserView, AMissingFileShowsNothingAndARefreshBeforeAnyNavigationIsIgnored) {
    app.runUserAction([&] { form.view.refresh(); });
    EXPECT_TRUE(form.view.history().empty());
    app.runUserAction([&] { form.view.navigate(folder.path() / "missing.html"); });
    EXPECT_EQ(form.view.loadCount(), 1);
    EXPECT_FALSE(form.view.shownPage());
}

}  // namespace
}  // namespace quillory::testing
