#include "mainwindow/BandLists.h"

#include <string>

namespace quillory {

namespace {

constexpr int kSeparatorItem = static_cast<int>(kGradeItems.size());
constexpr int kItemCount = kSeparatorItem + 1 + static_cast<int>(kNumberItems.size());

void fillBandList(ui::ComboBox& list, std::string_view separator) {
    for (const auto item : kGradeItems) {
        list.addItem(std::string(item));
    }
    list.addItem(std::string(separator));
    for (const auto item : kNumberItems) {
        list.addItem(std::string(item));
    }
}

}  // namespace

void fillBandLists(ui::ComboBox& kanjiView, ui::ComboBox& testRange, ui::ComboBox& searchScope) {
    fillBandList(kanjiView, kKanjiViewSeparator);
    fillBandList(testRange, kTestRangeSeparator);
    for (const auto item : kSearchScopeItems) {
        searchScope.addItem(std::string(item));
    }
}

std::optional<int> bandOfItem(int item) {
    if (item < 0 || item == kSeparatorItem || item >= kItemCount) {
        return std::nullopt;
    }
    return item < kSeparatorItem ? item : item - 1;
}

}  // namespace quillory
