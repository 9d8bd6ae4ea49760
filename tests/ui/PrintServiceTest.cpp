#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "ui/Application.h"
#include "ui/SystemServices.h"

namespace quillory::testing {
namespace {

TEST(PrintService, PrintsThePageAsItWasWhenAskedForItsOwner) {
    TempFolder folder;
    const auto page = folder.path() / "view.html";
    ui::SystemServices system;
    ui::Application app{system.services()};
    ui::Form& owner = app.addForm<ui::Form>("frmview");

    writeFile(page, "first \xE9\r\n");
    system.services().printer.printPage(owner, page);
    writeFile(page, "second\r\n");
    system.services().printer.printPage(owner, folder.path() / "missing.html");

    const auto notices = system.notices().takeAll();
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0].kind, ui::Notice::Kind::Print);
    EXPECT_EQ(notices[0].owner, "frmview");
    EXPECT_EQ(notices[0].page, page);
    EXPECT_EQ(notices[0].copy, "first \xE9\r\n");
}

}  // namespace
}  // namespace quillory::testing
