#pragma once

#include <string>
#include <string_view>

#include "dictionary/Store.h"
#include "pages/PageFile.h"
#include "pages/PageTexts.h"
#include "pages/TablePage.h"

// The grade table page and the print page: their names, heads and rows. The grade table
// window's start-up head is pages::kGradeTableStartHead.
namespace quillory {

inline constexpr std::string_view kGradeTablePageName = "view.html";
inline constexpr std::string_view kPrintPageName = "print.html";

// View Kanji's head: the table colour lacks its "#" and is followed by a stray quote, which
// the page keeps.
inline const std::string kGradeTablePageHead =
    pages::TablePageHead("#004d4d", {{"cellspacing", "1"},
                                     {"cellpadding", "2"},
                                     {"border", "1"},
                                     {"bgcolor", "e8edf2\""},
                                     {"rules", "row"}});
// The print host's start-up head.
inline const std::string kPrintStartHead = pages::TablePageHead("#00008C", {{"bgcolor", "#92C9C9"},
                                                                            {"cellspacing", "1"},
                                                                            {"cellpadding", "1"},
                                                                            {"border", "1"},
                                                                            {"frame", "box"},
                                                                            {"rules", "all"}});
// The Print Range's head: the table has the page's own colour.
inline const std::string kPrintPageHead = pages::TablePageHead("#004d4d", {{"bgcolor", "#004d4d"},
                                                                           {"cellspacing", "1"},
                                                                           {"cellpadding", "1"},
                                                                           {"border", "1"},
                                                                           {"frame", ""},
                                                                           {"rules", "row"}});

// The rows of the two pages differ only in the glyph cell's width.
constexpr pages::KanjiRowWidths tableRowWithGlyphWidth(int glyphWidth) {
    using pages::kPlainCell;
    return {kPlainCell, glyphWidth, 130, 80, 130, kPlainCell, kPlainCell};
}
inline constexpr pages::KanjiRowWidths kGradeTableRow = tableRowWithGlyphWidth(80);
inline constexpr pages::KanjiRowWidths kGradeTableStartRow =
    tableRowWithGlyphWidth(pages::kPlainCell);
inline constexpr pages::KanjiRowWidths kPrintPageRow = tableRowWithGlyphWidth(30);

// Writes the row of every KanjiIndex from `first` to `last`, counting down when `last` is the
// smaller; a range may cross any number of bands.
void writeKanjiRows(pages::PageFile& page, const dictionary::Store& store,
                    const pages::KanjiRowWidths& widths, int first, int last);

}  // namespace quillory
