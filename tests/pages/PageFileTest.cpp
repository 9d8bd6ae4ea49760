#include <gtest/gtest.h>
#include <unistd.h>

#include "pages/PageFile.h"
#include "support/TempFolder.h"

namespace quillory::testing {
namespace {

TEST(PageFile, WritesLinesWithCrLfAndBytesExactlyAsGiven) {
    TempFolder folder;
    const auto path = folder.path() / "page.html";
    writeFile(path, "an older and much longer page that must be replaced whole");
    pages::PageFile page(path);
    page.write("<HTML>");
    page.writeLine("caf\xE9 &#20241");  // Windows-1252 "é" is one byte
    page.writeLine();
    page.writeLine("\n lone LF stays ");
    ASSERT_FALSE(page.close());
    EXPECT_EQ(readFile(path), "<HTML>caf\xE9 &#20241\r\n\r\n\n lone LF stays \r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "no temporary file is left behind";
}

TEST(PageFile, AFailedWriteIsReportedAndLeavesNothingHalfWritten) {
    TempFolder folder;
    writeFile(folder.path() / "plain-file", "x");
    struct Case {
        const char* why;
        std::filesystem::path page;
    };
    const std::vector<Case> cases = {
        {"missing folder", folder.path() / "html" / "kandic.html"},
        {"folder is a file", folder.path() / "plain-file" / "kandic.html"},
        {"page is a folder", folder.path()},
    };
    for (const auto& c : cases) {
        pages::PageFile page(c.page);
        page.writeLine("text");
        const auto error = page.close();
        ASSERT_TRUE(error) << c.why;
        EXPECT_NE(error->message.find(c.page.string()), std::string::npos) << c.why;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(PageFile, ALinkPlantedBesideThePageIsNeverWrittenThrough) {
    TempFolder folder;
    const auto target = folder.path() / "target.txt";
    writeFile(target, "precious");
    const auto page = folder.path() / "page.html";
    for (const char* planted : {"page.html.writing", "page.html.tmp", "page.html~"}) {
        std::filesystem::create_symlink(target, folder.path() / planted);
    }
    pages::PageFile file(page);
    file.writeLine("new");
    ASSERT_FALSE(file.close());
    EXPECT_EQ(readFile(target), "precious");
    EXPECT_EQ(readFile(page), "new\r\n");
    EXPECT_FALSE(std::filesystem::is_symlink(page));
}

TEST(PageFile, TheTemporaryFilesOfAKilledRunAreRemovedAndNothingElse) {
    TempFolder folder;
    const auto html = folder.path();
    writeFile(html / "kandic.html.writing-a1B2c3", "half a page");
    writeFile(html / "kandic.html", "a page");
    writeFile(html / "notes.writing-by-hand.txt", "kept");
    std::filesystem::create_directory(html / "img.writing-x1y2z3");
    pages::removeUnfinishedPages(html);
    EXPECT_FALSE(std::filesystem::exists(html / "kandic.html.writing-a1B2c3"));
    EXPECT_TRUE(std::filesystem::exists(html / "kandic.html"));
    EXPECT_TRUE(std::filesystem::exists(html / "notes.writing-by-hand.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(html / "img.writing-x1y2z3"));
    pages::removeUnfinishedPages(html / "missing");  // a missing folder is no failure
}

TEST(PageFile, AReadOnlyFolderIsReported) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes into read-only folders";
    }
    TempFolder folder;
    const auto html = folder.path() / "html";
    std::filesystem::create_directory(html);
    writeFile(html / "kandic.html", "old");
    std::filesystem::permissions(
        html, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    pages::PageFile page(html / "kandic.html");
    page.writeLine("new");
    EXPECT_TRUE(page.close());
    EXPECT_EQ(readFile(html / "kandic.html"), "old");
    std::filesystem::permissions(html, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace quillory::testing
