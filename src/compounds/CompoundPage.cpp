#include "compounds/CompoundPage.h"

#include <charconv>

#include "pages/PageTexts.h"
#include "pages/TablePage.h"
#include "pages/TextForms.h"

namespace quillory::compounds {

namespace {

using dictionary::Table;

void writeSlotRows(pages::PageFile& page, const dictionary::Store& store,
                   const dictionary::SlotPlace& slot, int cellWidth) {
    for (int row = slot.firstRow; row < slot.firstRow + slot.rowCount; ++row) {
        page.writeLine(CompoundPageRow(cellWidth, store, row));
    }
}

}  // namespace

const std::string kCompoundPageHead = pages::TablePageHead("#004d4d", {{"cellspacing", "1"},
                                                                       {"cellpadding", "2"},
                                                                       {"border", "1"},
                                                                       {"bgcolor", "e8edf2"},
                                                                       {"rules", "row"}});

std::optional<int> kanjiIndexOf(std::string_view caption) {
    int index = -1;
    const char* end = caption.data() + caption.size();
    const auto [stop, error] = std::from_chars(caption.data(), end, index);
    if (error != std::errc{} || stop != end || caption.front() == '-' ||
        index >= dictionary::kKanjiCount) {
        return std::nullopt;
    }
    return index;
}

std::string compoundsTitle(int kanjiIndex) {
    return "Kanji Compounds for Kanji No. " + pages::captionText(std::int64_t{kanjiIndex} + 1);
}

std::string CompoundPageRow(int cellWidth, const dictionary::Store& store, int compoundRow) {
    static const std::string kGlyphFont = pages::glyphFontOpening(6);
    const auto value = [&](Table table) {
        return std::string(store.compoundText(table, compoundRow).value_or(""));
    };
    const std::string cell = pages::cellOpening(cellWidth);
    return pages::cellOpening(pages::kPlainCell) + kGlyphFont + value(Table::CompoundGlyphTable) +
           "</td>" + cell + value(Table::CompoundKanaTable) + "</td>" + cell +
           value(Table::CompoundRomajiTable) + "</td>" + cell + value(Table::CompoundMeaningTable) +
           "</td></tr>";
}

pages::PageFile viewPage(pages::PageFile page, const dictionary::Store& store,
                         const dictionary::SlotPlace& slot) {
    page.writeLine(kCompoundPageHead);
    writeSlotRows(page, store, slot, kViewCellWidth);
    return page;
}

pages::PageFile startUpPage(pages::PageFile page, const dictionary::Store& store,
                            std::optional<int> kanjiIndex) {
    page.writeLine(pages::CompoundLoadPageHead);
    const auto slot = kanjiIndex ? dictionary::slotRule(*kanjiIndex) : std::nullopt;
    if (slot && slot->chunk == 0) {
        writeSlotRows(page, store, *slot, kLoadCellWidth);
    }
    return page;
}

}  // namespace quillory::compounds
