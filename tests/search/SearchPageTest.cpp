/*
 * Writes single search-page rows through pages::PageFile into a temporary folder and compares the
 * bytes with hand-written lines, and checks both head constants byte for byte. pageText runs one
 * writer on a fresh page, requires close to return false, then reads the file back.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "search/SearchPage.h"
#include "support/TempFolder.h"

namespace quillory::search {
namespace {

// The bytes one writer leaves in a page.
template <typename Write>
std::string pageText(Write write) {
    // The folder lasts only for this call, so every page starts from an empty file.
    testing::TempFolder folder;
    const ui::FolderHandle opened(folder.path());
    pages::PageFile page(opened, "page.html");
    write(page);
    EXPECT_FALSE(page.close());
    // The file is read after close, so the check sees the bytes as they stand once the page is
    // closed.
    return testing::readFile(folder.path() / "page.html");
}

TEST(SearchPage, HeadLinesByteForByte) {
    EXPECT_EQ(kSearchPageHead,
              "<HTML><HEAD></HEAD><BODY bgcolor=\"#004d4d\"><table align=\"center\"cellspacing="
              "\"2\"cellpadding=\"3\"border=\"1\"bgcolor=\"#e8edf2\"rules=\"row\"><tr>");
    // The lengths pin down the escaped literals: 137 bytes for the full head and 145 for the
    // compact one.
    EXPECT_EQ(kSearchPageHead.size(), 137u);
    EXPECT_EQ(
        kCompactSearchPageHead,
        "<HTML><HEAD></HEAD><BODY bgcolor=\"#004d4d\"><table align=\"center\"bgcolor="
        "\"#e8edf2\"cellspacing=\"1\"cellpadding=\"1\"border=\"1\"frame=\"\"rules=\"row\"><tr>");
    EXPECT_EQ(kCompactSearchPageHead.size(), 145u);
}

TEST(SearchPage, KanjiRowIsTheWorkedLine) {
    const dictionary::KanjiRecord first{
        1, "&#20241", " rest , vacation ", " kyu ", " yasumi , yasumu ", 6, 142};
    const std::string line =
        "<td width=\"35\"> 1 </td><td width=\"35\"><FONT size=\"6\"face=\"MS Mincho\">&#20241</td>"
        "<td width=\"130\"> rest , vacation </td><td width=\"80\"> kyu </td><td width=\"130\"> "
        "yasumi , yasumu </td><td width=\"35\"> 6 </td><td width=\"35\"> 142 </td></tr><tr>";
    // The row alone is 239 bytes, and the file holds it followed by CRLF.
    ASSERT_EQ(line.size(), 239u);
    EXPECT_EQ(pageText([&](pages::PageFile& page) { writeKanjiRow(page, first); }), line + "\r\n");
}

TEST(SearchPage, CompoundRowIsTheWorkedLineInEitherSize) {
    const CompoundRowValues holiday{"&#20241;&#26085", "&#12365;&#12421;&#12358;&#12376;&#12388;",
                                    " kyuujitsu ", " holiday "};
    const std::string line =
        "<td width=\"130\"><FONT size=\"5\"face=\"MS Mincho\">&#20241;&#26085</td><td width="
        "\"130\">&#12365;&#12421;&#12358;&#12376;&#12388;</td><td width=\"130\"> kyuujitsu </td>"
        "<td width=\"130\"> holiday </td></tr><tr>";
    ASSERT_EQ(line.size(), 199u);
    EXPECT_EQ(pageText([&](pages::PageFile& page) {
                  writeCompoundRow(page, holiday, kCompoundGlyphSize);
              }),
              line + "\r\n");
    // kKanaGlyphSize differs from kCompoundGlyphSize only in the font size, 6 in place of 5.
    std::string large = line;
    large.replace(large.find("size=\"5\""), 8, "size=\"6\"");
    EXPECT_EQ(
        pageText([&](pages::PageFile& page) { writeCompoundRow(page, holiday, kKanaGlyphSize); }),
        large + "\r\n");
    // The room made for a page of such rows is the rows' own size.
    EXPECT_EQ(compoundRowSize(holiday, kCompoundGlyphSize), line.size() + 2);
    EXPECT_EQ(compoundRowSize(holiday, kKanaGlyphSize), large.size() + 2);
}

}  // namespace
}  // namespace quillory::search
