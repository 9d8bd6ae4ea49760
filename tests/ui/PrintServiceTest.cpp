#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "ui/Application.h"
#include "ui/FolderFile.h"
#include "ui/SystemServices.h"

namespace quillory::testing {
namespace {

class PrintService : public ::testing::Test {
  protected:
    PrintService() { std::filesystem::create_directory(html); }

    TempFolder folder;
    std::filesystem::path html = folder.path() / "html";
    ui::FolderHandle opened{html};
    ui::SystemServices system;
    ui::Application app{system.services()};
    ui::Form& owner = app.addForm<ui::Form>("frmview");

    void print(const char* name) { system.services().printer.printPage(owner, {opened, name}); }
};

TEST_F(PrintService, PrintsThePageAsItWasWhenAskedForItsOwner) {
    writeFile(html / "view.html", "first \xE9\r\n");
    print("view.html");
    writeFile(html / "view.html", "second\r\n");
    print("missing.html");

    const auto notices = system.notices().takeAll();
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].kind, ui::Notice::Kind::Print);
    EXPECT_EQ(notices[0].owner, "frmview");
    EXPECT_EQ(notices[0].page, html / "view.html");
    EXPECT_EQ(notices[0].copy, "first \xE9\r\n");
}

// The folder renamed away and a copy put in its place, where another program may write the same
// page: what is printed is the page of the folder held, where this program wrote it.
TEST_F(PrintService, PrintsThePageOfTheFolderHeldWhateverItsPathNamesLater) {
    ASSERT_GE(opened.descriptor(), 0) << "a program holds its folder from its start";
    const auto movedAway = moveAwayAndReplace(html);
    writeFile(html / "view.html", "the other program's table");
    writeFile(movedAway / "view.html", "this program's table");
    print("view.html");

    const auto notices = system.notices().takeAll();
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].copy, "this program's table");
}

}  // namespace
}  // namespace quillory::testing
