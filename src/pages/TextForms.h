#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillory::pages {

// A number as a caption shows it: its decimal digits with a minus sign when negative and no
// blank ("142", "-1").
std::string captionText(std::int64_t number);
// A computed number as a caption shows it: a whole value as plain digits ("1945"), any other
// value in the shortest decimal form that reads back as the same number.
std::string captionText(double number);
// A number as a page line writes it: a blank (or minus sign) before the digits and a blank
// behind them (" 142 ", "-1 ").
std::string pageCell(std::int64_t number);
// The text without its leading and trailing blanks; other characters, tabs among them, stay.
std::string_view trimBlanks(std::string_view text);

}  // namespace quillory::pages
