#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "support/TempFolder.h"
#include "web/edge/PageFolder.h"

namespace quillory::testing {
namespace {

namespace fs = std::filesystem;

class PageFolderTest : public ::testing::Test {
  protected:
    PageFolderTest() {
        fs::create_directories(html / "img");
        writeFile(html / "kandic.html", "page");
        writeFile(html / "img" / "back.gif", "gif");
        writeFile(folder.path() / "secret.txt", "secret");
        fs::create_symlink(folder.path() / "secret.txt", html / "escape.html");
        fs::create_symlink(folder.path(), html / "up");
        fs::create_symlink(html / "kandic.html", html / "alias.html");
    }

    TempFolder folder;
    fs::path html = folder.path() / "html";
    ui::FolderHandle opened{html};
    web::PageFolder pages{opened};
};

TEST_F(PageFolderTest, ServesOnlyRegularFilesInsideTheFolder) {
    EXPECT_EQ(pages.fileToServe("kandic.html"), fs::canonical(html / "kandic.html"));
    EXPECT_EQ(pages.fileToServe("img/back.gif"), fs::canonical(html / "img" / "back.gif"));
    EXPECT_EQ(pages.fileToServe("alias.html"), fs::canonical(html / "kandic.html"));
    for (const char* refused :
         {"", "img", "img/", "/kandic.html", "../secret.txt", "img/../../secret.txt",
          "./kandic.html", "img//back.gif", "escape.html", "up/secret.txt", "missing.html",
          "img\\..\\..\\secret.txt"}) {
        EXPECT_FALSE(pages.fileToServe(refused)) << refused;
    }
    EXPECT_FALSE(pages.fileToServe(std::string_view("kandic.html\0x", 13)));
}

TEST_F(PageFolderTest, ServesTheFileItCheckedAndNeverOneALinkSwappedInLeadsTo) {
    EXPECT_EQ(pages.serve("kandic.html")->bytes, "page");
    EXPECT_EQ(pages.serve("alias.html")->bytes, "page") << "a link inside the folder still serves";
    EXPECT_EQ(pages.serve("img/back.gif")->type, "image/gif");
    EXPECT_FALSE(pages.serve("escape.html"));

    // Another process swaps a page and a link to a file outside, as fast as it can. The requests
    // go on until it has swapped many times, however the machine's scheduler shares it out.
    std::atomic<bool> stop{false};
    std::atomic<int> swaps{0};
    std::thread swapper([&] {
        while (!stop) {
            fs::create_symlink(folder.path() / "secret.txt", html / "link.tmp");
            fs::rename(html / "link.tmp", html / "race.html");
            writeFile(html / "page.tmp", "page");
            fs::rename(html / "page.tmp", html / "race.html");
            ++swaps;
        }
    });
    int served = 0;
    for (int request = 0; request < 3000 || swaps < 1000; ++request) {
        const auto file = pages.serve("race.html");
        served += file ? 1 : 0;
        ASSERT_TRUE(!file || file->bytes == "page") << "request " << request << ": " << file->bytes;
    }
    stop = true;
    swapper.join();
    EXPECT_GT(served, 0);
}

// The folder renamed away and another put in its place: what is served comes from the folder the
// program opened, where it writes its pages; a link that leads into the other is a link out.
TEST_F(PageFolderTest, ServesFromTheFolderItOpenedWhateverItsPathNamesLater) {
    ASSERT_GE(opened.descriptor(), 0) << "a program holds its folder from its start";
    const auto movedAway = moveAwayAndReplace(html);
    fs::create_directory(html / "img");
    writeFile(html / "kandic.html", "the other folder's page");
    writeFile(html / "img" / "back.gif", "the other folder's gif");
    writeFile(movedAway / "new.html", "a page written since");
    const auto served = [&](std::string_view name) {
        const auto file = pages.serve(name);
        return file ? file->bytes : "nothing";
    };
    EXPECT_EQ(served("kandic.html"), "page");
    EXPECT_EQ(served("img/back.gif"), "gif");
    EXPECT_EQ(served("new.html"), "a page written since");
    EXPECT_EQ(pages.fileToServe("kandic.html"), fs::canonical(movedAway / "kandic.html"));
    EXPECT_FALSE(pages.serve("alias.html")) << "it names the page of the other folder";
    EXPECT_EQ(pages.addressOfPath(html / "kandic.html"), "html/kandic.html");
}

TEST_F(PageFolderTest, AddressesOfPagesAndPictures) {
    EXPECT_EQ(pages.addressOfPath(html / "kandic.html"), "html/kandic.html");
    EXPECT_EQ(pages.addressOfPath(html / "img" / ".." / "a b.html"), "html/a%20b.html");
    EXPECT_FALSE(pages.addressOfPath(folder.path() / "secret.txt"));
    EXPECT_FALSE(pages.addressOfPath(html));
    EXPECT_EQ(pages.addressOfName("img/back.gif"), "html/img/back.gif");
    EXPECT_FALSE(pages.addressOfName(""));
    EXPECT_FALSE(pages.addressOfName("../secret.txt"));
}

TEST_F(PageFolderTest, AFolderBesideWhoseNameBeginsLikeTheFolderIsOutsideIt) {
    EXPECT_FALSE(pages.addressOfPath(folder.path() / "html2" / "kandic.html"));
    EXPECT_FALSE(pages.addressOfPath(folder.path() / "html.old" / "kandic.html"));
}

TEST_F(PageFolderTest, AddressesThroughALinkToTheFolder) {
    fs::create_directory_symlink(html, folder.path() / "linked");
    const ui::FolderHandle openedByLink(folder.path() / "linked");
    const web::PageFolder linked(openedByLink);
    EXPECT_EQ(linked.addressOfPath(folder.path() / "linked" / "kandic.html"), "html/kandic.html");
    EXPECT_EQ(linked.addressOfPath(html / "img" / "back.gif"), "html/img/back.gif");
    EXPECT_FALSE(linked.addressOfPath(folder.path() / "linked" / ".." / "secret.txt"));
}

TEST(PageFolderTypes, PagesAreWindows1252) {
    EXPECT_EQ(web::PageFolder::contentType("kandic.html"), "text/html; charset=windows-1252");
    EXPECT_EQ(web::PageFolder::contentType("BACK.GIF"), "image/gif");
    EXPECT_EQ(web::PageFolder::contentType("file.exe"), "application/octet-stream");
}

}  // namespace
}  // namespace quillory::testing
