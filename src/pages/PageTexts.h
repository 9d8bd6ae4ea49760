#pragma once

#include <string_view>

namespace quillory::pages {

// The text that opens the kanji card and test pages: 73 characters, with no blank between the
// attributes.
inline constexpr std::string_view KanjiPageHead =
    "<HTML><BODY leftmargin=\"20\"topmargin=\"20\"><FONT size=\"7\"face=\"MS Mincho\">";

}  // namespace quillory::pages
