#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/KanjiRecord.h"
#include "dictionary/Store.h"
#include "pages/PageFile.h"
#include "pages/TablePage.h"

// The results page "search.html": its two head lines and its two kinds of row line. A page is one
// head line, then one row line per hit, nothing else; no tag is ever closed.
namespace quillory::search {

// The page's file name in the "html" folder.
inline constexpr std::string_view kSearchPageName = "search.html";

// The head of the English, On and Kun searches and of the kana search: 137 characters.
inline const std::string kSearchPageHead = pages::TablePageHead("#004d4d", {{"cellspacing", "2"},
                                                                            {"cellpadding", "3"},
                                                                            {"border", "1"},
                                                                            {"bgcolor", "#e8edf2"},
                                                                            {"rules", "row"}});

// The head of the number and compound searches: 145 characters, spacing and padding 1 and an
// empty frame attribute.
inline const std::string kCompactSearchPageHead =
    pages::TablePageHead("#004d4d", {{"bgcolor", "#e8edf2"},
                                     {"cellspacing", "1"},
                                     {"cellpadding", "1"},
                                     {"border", "1"},
                                     {"frame", ""},
                                     {"rules", "row"}});

// The kanji row of the results page, every cell with its width.
inline constexpr pages::KanjiRowWidths kSearchRowWidths{35, 35, 130, 80, 130, 35, 35};

void writeKanjiRow(pages::PageFile& page, const dictionary::KanjiRecord& kanji);

// The font size of a compound row's glyphs: small in the compound search, large in the kana
// search.
inline constexpr int kCompoundGlyphSize = 5;
inline constexpr int kKanaGlyphSize = 6;

// One compound as its row shows it.
struct CompoundRowValues {
    std::string_view glyphs;
    std::string_view kana;
    std::string_view romaji;
    std::string_view meaning;
};
// Nothing when an array of the row's chunk is not built.
std::optional<CompoundRowValues> compoundRowValues(const dictionary::Store& store, int row);

// The 15-item CompoundResultRow: four cells of width 130, the glyphs behind the glyph font of
// the given size, one of the two above.
void writeCompoundRow(pages::PageFile& page, const CompoundRowValues& compound, int glyphSize);
// The bytes of that row line, its line end included.
std::size_t compoundRowSize(const CompoundRowValues& compound, int glyphSize);
// The row lines of these compound rows, composed in one buffer made large enough at once; a row
// whose arrays are not all built is passed over. Returns how many were written.
int writeCompoundRows(pages::PageFile& page, const dictionary::Store& store,
                      const std::vector<int>& rows, int glyphSize);

}  // namespace quillory::search
