#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pages/PageFile.h"
#include "support/TempFolder.h"
#include "web/ChildProcess.h"

namespace quillory::testing {
namespace {

namespace fs = std::filesystem;

std::ptrdiff_t entriesIn(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), {});
}

TEST(PageFile, WritesLinesWithCrLfAndBytesExactlyAsGivenAsAFileAnyoneMayRead) {
    // A umask that would keep the page from the browser's readers: a page is 0644 all the same.
    const mode_t umaskWas = ::umask(077);
    TempFolder folder;
    const ui::FolderHandle opened(folder.path());
    writeFile(folder.path() / "page.html",
              "an older and much longer page that must be replaced whole");
    pages::PageFile page(opened, "page.html");
    page.write("<HTML>");
    page.writeLine("caf\xE9 &#20241");  // Windows-1252 "é" is one byte
    page.writeLine();
    page.writeLine("\n lone LF stays ");
    EXPECT_EQ(page.path(), folder.path() / "page.html");
    const auto closed = page.close();
    ::umask(umaskWas);
    ASSERT_FALSE(closed);
    EXPECT_EQ(readFile(folder.path() / "page.html"),
              "<HTML>caf\xE9 &#20241\r\n\r\n\n lone LF stays \r\n");
    EXPECT_EQ(fs::status(folder.path() / "page.html").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    EXPECT_EQ(entriesIn(folder.path()), 1) << "no temporary file is left behind";
}

TEST(PageFile, AFailedWriteIsReportedAndLeavesNothingHalfWritten) {
    TempFolder folder;
    writeFile(folder.path() / "plain-file", "x");
    fs::create_directory(folder.path() / "taken");
    struct Case {
        const char* why;
        fs::path folder;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"missing folder", folder.path() / "html", "kandic.html"},
        {"folder is a file", folder.path() / "plain-file", "kandic.html"},
        {"page is a folder", folder.path(), "taken"},
    };
    for (const auto& c : cases) {
        const ui::FolderHandle opened(c.folder);
        pages::PageFile page(opened, c.name);
        page.writeLine("text");
        const auto error = page.close();
        ASSERT_TRUE(error) << c.why;
        EXPECT_NE(error->message.find((c.folder / c.name).string()), std::string::npos) << c.why;
    }
    EXPECT_EQ(entriesIn(folder.path()), 2);
}

// A write cut short half way (here by the largest file the process may write) keeps the old page
// and leaves no temporary file.
TEST(PageFile, AWriteCutShortKeepsTheOldPageAndLeavesNoTemporaryFile) {
    TempFolder folder;
    writeFile(folder.path() / "kandic.html", "the old page");
    constexpr rlim_t kLargestWrite = 4096;
    const std::string told = fromChild([&] {
        const rlimit limit{kLargestWrite, kLargestWrite};
        ::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            ::_exit(3);
        }
        const ui::FolderHandle opened(folder.path());
        pages::PageFile page(opened, "kandic.html");
        page.write(std::string(2 * kLargestWrite, 'x'));
        const auto error = page.close();
        return error ? error->message : std::string("written");
    });
    EXPECT_EQ(told, "The page \"" + (folder.path() / "kandic.html").string() +
                        "\" could not be written: File too large");
    EXPECT_EQ(readFile(folder.path() / "kandic.html"), "the old page");
    EXPECT_EQ(entriesIn(folder.path()), 1) << "no temporary file is left behind";
}

TEST(PageFile, ALinkPlantedBesideThePageIsNeverWrittenThrough) {
    TempFolder folder;
    const auto target = folder.path() / "target.txt";
    writeFile(target, "precious");
    for (const char* planted : {"page.html.writing", "page.html.tmp", "page.html~"}) {
        fs::create_symlink(target, folder.path() / planted);
    }
    const ui::FolderHandle opened(folder.path());
    pages::PageFile file(opened, "page.html");
    file.writeLine("new");
    ASSERT_FALSE(file.close());
    EXPECT_EQ(readFile(target), "precious");
    EXPECT_EQ(readFile(folder.path() / "page.html"), "new\r\n");
    EXPECT_FALSE(fs::is_symlink(folder.path() / "page.html"));
}

TEST(PageFile, TheTemporaryFilesOfAKilledRunAreRemovedAndNothingElse) {
    TempFolder folder;
    const auto html = folder.path();
    writeFile(html / "kandic.html.writing-a1B2c3", "half a page");
    writeFile(html / "kandic.html", "a page");
    writeFile(html / "notes.writing-by-hand.txt", "kept");
    fs::create_directory(html / "img.writing-x1y2z3");
    pages::removeUnfinishedPages(ui::FolderHandle(html));
    EXPECT_FALSE(fs::exists(html / "kandic.html.writing-a1B2c3"));
    EXPECT_TRUE(fs::exists(html / "kandic.html"));
    EXPECT_TRUE(fs::exists(html / "notes.writing-by-hand.txt"));
    EXPECT_TRUE(fs::is_directory(html / "img.writing-x1y2z3"));
    // a missing folder is no failure
    pages::removeUnfinishedPages(ui::FolderHandle(html / "missing"));
}

// Another program's folder put where this one's was: whatever the path names now, the pages go
// on into the folder that was opened, and the unfinished ones are cleared from it alone.
TEST(PageFile, PagesGoIntoTheFolderOpenedEvenOnceItsPathNamesAnother) {
    TempFolder folder;
    const auto html = folder.path() / "html";
    fs::create_directory(html);
    const ui::FolderHandle opened(html);
    pages::PageFile first(opened, "kandic.html");
    first.writeLine("first");
    ASSERT_FALSE(first.close());

    const auto movedAway = moveAwayAndReplace(html);
    writeFile(html / "kandic.html", "the other folder's");
    writeFile(html / "kandic.html.writing-a1B2c3", "the other folder's half page");
    writeFile(movedAway / "kandic.html.writing-a1B2c3", "a half page");

    pages::PageFile second(opened, "kandic.html");
    second.writeLine("second");
    ASSERT_FALSE(second.close());
    pages::removeUnfinishedPages(opened);
    EXPECT_EQ(readFile(movedAway / "kandic.html"), "second\r\n");
    EXPECT_FALSE(fs::exists(movedAway / "kandic.html.writing-a1B2c3"));
    EXPECT_EQ(readFile(html / "kandic.html"), "the other folder's");
    EXPECT_TRUE(fs::exists(html / "kandic.html.writing-a1B2c3"));
}

TEST(PageFile, AReadOnlyFolderIsReported) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes into read-only folders";
    }
    TempFolder folder;
    const auto html = folder.path() / "html";
    fs::create_directory(html);
    writeFile(html / "kandic.html", "old");
    fs::permissions(html, fs::perms::owner_read | fs::perms::owner_exec);
    const ui::FolderHandle opened(html);
    pages::PageFile page(opened, "kandic.html");
    page.writeLine("new");
    EXPECT_TRUE(page.close());
    EXPECT_EQ(readFile(html / "kandic.html"), "old");
    fs::permissions(html, fs::perms::owner_all);
}

}  // namespace
}  // namespace quillory::testing
