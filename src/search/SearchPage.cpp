#include "search/SearchPage.h"

namespace quillory::search {

namespace {

using dictionary::Table;

constexpr std::string_view kCellEnd = "</td>";

void writeCell(pages::PageFile& page, std::string_view value) {
    static const std::string kOpening = pages::cellOpening(130);
    page.write(kOpening);
    page.write(value);
    page.write(kCellEnd);
}

}  // namespace

void writeKanjiRow(pages::PageFile& page, const dictionary::KanjiRecord& kanji) {
    page.writeLine(pages::KanjiTableRow(kSearchRowWidths, kanji));
}

std::optional<CompoundRowValues> compoundRowValues(const dictionary::Store& store, int row) {
    const auto glyphs = store.compoundText(Table::CompoundGlyphTable, row);
    const auto kana = store.compoundText(Table::CompoundKanaTable, row);
    const auto romaji = store.compoundText(Table::CompoundRomajiTable, row);
    const auto meaning = store.compoundText(Table::CompoundMeaningTable, row);
    if (!glyphs || !kana || !romaji || !meaning) {
        return std::nullopt;
    }
    return CompoundRowValues{*glyphs, *kana, *romaji, *meaning};
}

void writeCompoundRow(pages::PageFile& page, const CompoundRowValues& compound, int glyphSize) {
    writeCell(page, pages::glyphFontOpening(glyphSize) + std::string(compound.glyphs));
    writeCell(page, compound.kana);
    writeCell(page, compound.romaji);
    writeCell(page, compound.meaning);
    page.writeLine("</tr><tr>");
}

}  // namespace quillory::search
