#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "ui/ComboBox.h"

namespace quillory {

// The items of the two band lists of the main window, "Kanji View" and "Test Range": six grades,
// a separator, five ranges of kanji numbers. The two lists differ only in their separator.
inline constexpr std::array<std::string_view, 6> kGradeItems{
    "Grade 1   1~80     ", "Grade 2   81~240   ", "Grade 3   241~440  ",
    "Grade 4   441~640  ", "Grade 5   641~825  ", "Grade 6   826~1006 ",
};
inline constexpr std::string_view kKanjiViewSeparator = "    -------------- ";
inline constexpr std::string_view kTestRangeSeparator = "    -------------   ";
inline constexpr std::array<std::string_view, 5> kNumberItems{
    "Kanji     1007~1200", "Kanji     1201~1400", "Kanji     1401~1600",
    "Kanji     1601~1800", "Kanji     1801~1945",
};

// The "Search in..." list.
inline constexpr std::array<std::string_view, 2> kSearchScopeItems{"Kanji", "Kanji Compounds"};

// Appends the items to "Kanji View", then to "Test Range", then to "Search in...".
void fillBandLists(ui::ComboBox& kanjiView, ui::ComboBox& testRange, ui::ComboBox& searchScope);

// The band an item of "Kanji View" or "Test Range" stands for: item i is band i up to item 5 and
// band i - 1 from item 7 on; the separator and positions outside the list stand for none.
std::optional<int> bandOfItem(int item);

}  // namespace quillory
