#include "search/SearchPage.h"

namespace quillory::search {

namespace {

using dictionary::Table;

constexpr std::string_view kCellEnd = "</td>";
constexpr std::string_view kRowEnd = "</tr><tr>";
constexpr std::size_t kLineEnd = 2;  // CR LF
constexpr std::size_t kCompoundCells = 4;

const std::string& cellOpening() {
    static const std::string kOpening = pages::cellOpening(130);
    return kOpening;
}

const std::string& glyphFont(int glyphSize) {
    static const std::string kCompoundFont = pages::glyphFontOpening(kCompoundGlyphSize);
    static const std::string kKanaFont = pages::glyphFontOpening(kKanaGlyphSize);
    return glyphSize == kKanaGlyphSize ? kKanaFont : kCompoundFont;
}

void writeCell(pages::PageFile& page, std::string_view font, std::string_view value) {
    page.write(cellOpening());
    page.write(font);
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
    writeCell(page, glyphFont(glyphSize), compound.glyphs);
    writeCell(page, {}, compound.kana);
    writeCell(page, {}, compound.romaji);
    writeCell(page, {}, compound.meaning);
    page.writeLine(kRowEnd);
}

std::size_t compoundRowSize(const CompoundRowValues& compound, int glyphSize) {
    return kCompoundCells * (cellOpening().size() + kCellEnd.size()) + glyphFont(glyphSize).size() +
           compound.glyphs.size() + compound.kana.size() + compound.romaji.size() +
           compound.meaning.size() + kRowEnd.size() + kLineEnd;
}

int writeCompoundRows(pages::PageFile& page, const dictionary::Store& store,
                      const std::vector<int>& rows, int glyphSize) {
    std::vector<CompoundRowValues> written;
    written.reserve(rows.size());
    std::size_t size = 0;
    for (const int row : rows) {
        if (const auto values = compoundRowValues(store, row)) {
            written.push_back(*values);
            size += compoundRowSize(*values, glyphSize);
        }
    }
    page.reserve(size);
    for (const CompoundRowValues& values : written) {
        writeCompoundRow(page, values, glyphSize);
    }
    return static_cast<int>(written.size());
}

}  // namespace quillory::search
