#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dictionary/Rules.h"
#include "dictionary/Store.h"
#include "pages/PageFile.h"

// The compounds page: the compounds of one kanji, one table row per row of its slot, as the
// compounds window shows them.
namespace quillory::compounds {

inline constexpr std::string_view kCompoundPageName = "compounds.html";

// The width of every cell but the glyph's: View Compounds writes wide cells, the window's load
// the narrow ones of the start-up page.
inline constexpr int kViewCellWidth = 120;
inline constexpr int kLoadCellWidth = 80;

// The head of the page View Compounds writes: 136 characters, a table with a background colour
// of its own ("e8edf2", without "#").
extern const std::string kCompoundPageHead;

// The kanji a caption holds: a whole number from 0 to 1944 in plain decimal digits; nothing for
// any other caption (a blank, a sign, a fraction, a number out of range).
std::optional<int> kanjiIndexOf(std::string_view caption);

// The window's title for a kanji: its kanji number, KanjiIndex + 1.
std::string compoundsTitle(int kanjiIndex);

// The line of one compound row: its glyph in the glyph font, then its kana, romaji and meaning
// in cells of `cellWidth`, values exactly as stored, then "</tr>". The line opens no row of its
// own: the "<tr>" of the head opens the first, and the browser opens one at each "<td>" after a
// "</tr>". A blank row gives empty cells.
std::string CompoundPageRow(int cellWidth, const dictionary::Store& store, int compoundRow);

// The page View Compounds writes for a kanji, composed into `page`: the head and the rows of its
// slot.
pages::PageFile viewPage(pages::PageFile page, const dictionary::Store& store,
                         const dictionary::SlotPlace& slot);

// The first page, which the window's load writes while the start-up chain is still building the
// store: the start-up head and, for a kanji whose slot lies in chunk 0 (the only chunk built
// then), the rows of its slot. Any other kanji gets the head alone.
pages::PageFile startUpPage(pages::PageFile page, const dictionary::Store& store,
                            std::optional<int> kanjiIndex);

}  // namespace quillory::compounds
