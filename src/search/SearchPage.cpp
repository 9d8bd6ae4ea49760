#include "search/SearchPage.h"

#include "pages/TextForms.h"

namespace quillory::search {

namespace {

using dictionary::Table;

constexpr std::string_view kCellEnd = "</td>";
constexpr std::string_view kRowEnd = "</tr><tr>";

void writeCell(pages::PageFile& page, int width, std::string_view value) {
    page.write(cellOpening(width));
    page.write(value);
    page.write(kCellEnd);
}

}  // namespace

std::string cellOpening(int width) {
    return "<td width=\"" + std::to_string(width) + "\">";
}

std::string glyphFontOpening(GlyphSize size) {
    return std::string("<FONT size=\"") + static_cast<char>(size) + "\"face=\"MS Mincho\">";
}

std::optional<KanjiRowValues> kanjiRowValues(const dictionary::Store& store, int kanjiIndex) {
    const auto number = store.kanjiNumber(Table::KanjiNumberTable, kanjiIndex);
    const auto glyph = store.kanjiText(Table::GlyphTable, kanjiIndex);
    const auto meaning = store.kanjiText(Table::MeaningTable, kanjiIndex);
    const auto on = store.kanjiText(Table::OnReadingTable, kanjiIndex);
    const auto kun = store.kanjiText(Table::KunReadingTable, kanjiIndex);
    const auto strokes = store.kanjiNumber(Table::StrokeTable, kanjiIndex);
    const auto nelson = store.kanjiNumber(Table::NelsonTable, kanjiIndex);
    if (!number || !glyph || !meaning || !on || !kun || !strokes || !nelson) {
        return std::nullopt;
    }
    return KanjiRowValues{*number, *glyph, *meaning, *on, *kun, *strokes, *nelson};
}

void writeKanjiRow(pages::PageFile& page, const KanjiRowValues& kanji) {
    writeCell(page, 35, pages::pageCell(kanji.kanjiNumber));
    page.write(cellOpening(35));
    page.write(glyphFontOpening(GlyphSize::Large));
    page.write(kanji.glyph);
    page.write(kCellEnd);
    writeCell(page, 130, kanji.meaning);
    writeCell(page, 80, kanji.onReading);
    writeCell(page, 130, kanji.kunReading);
    writeCell(page, 35, pages::pageCell(kanji.strokes));
    writeCell(page, 35, pages::pageCell(kanji.nelson));
    page.writeLine(kRowEnd);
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

void writeCompoundRow(pages::PageFile& page, const CompoundRowValues& compound, GlyphSize size) {
    page.write(cellOpening(130));
    page.write(glyphFontOpening(size));
    page.write(compound.glyphs);
    page.write(kCellEnd);
    writeCell(page, 130, compound.kana);
    writeCell(page, 130, compound.romaji);
    writeCell(page, 130, compound.meaning);
    page.writeLine(kRowEnd);
}

}  // namespace quillory::search
