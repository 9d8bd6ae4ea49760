#pragma once

#include <string>
#include <string_view>

#include "pages/TablePage.h"

namespace quillory::pages {

// The text that opens the kanji card and test pages: 73 characters, with no blank between the
// attributes.
inline constexpr std::string_view kKanjiPageHead =
    "<HTML><BODY leftmargin=\"20\"topmargin=\"20\"><FONT size=\"7\"face=\"MS Mincho\">";

// The head of the test page that shows the right kanji after a wrong answer: the kanji page's
// head on red, 86 characters.
inline constexpr std::string_view kRevealPageHead =
    "<HTML><BODY bgcolor=\"red\"leftmargin=\"20\"topmargin=\"20\"><FONT size=\"7\"face=\"MS "
    "Mincho\">";

// The head of the pages the grade table window and the compounds window write at start-up: one
// line for both, with an empty frame value and no table colour.
inline const std::string kGradeTableStartHead = TablePageHead(
    "#004d4d",
    {{"cellspacing", "1"}, {"cellpadding", "1"}, {"border", "1"}, {"frame", ""}, {"rules", "row"}});
inline const std::string& CompoundLoadPageHead = kGradeTableStartHead;

}  // namespace quillory::pages
