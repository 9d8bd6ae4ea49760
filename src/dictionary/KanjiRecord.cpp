#include "dictionary/KanjiRecord.h"

namespace quillory::dictionary {

std::optional<KanjiRecord> kanjiRecord(const Store& store, int kanjiIndex) {
    const auto kanjiNumber = store.kanjiNumber(Table::KanjiNumberTable, kanjiIndex);
    const auto glyph = store.kanjiText(Table::GlyphTable, kanjiIndex);
    const auto meaning = store.kanjiText(Table::MeaningTable, kanjiIndex);
    const auto onReading = store.kanjiText(Table::OnReadingTable, kanjiIndex);
    const auto kunReading = store.kanjiText(Table::KunReadingTable, kanjiIndex);
    const auto strokes = store.kanjiNumber(Table::StrokeTable, kanjiIndex);
    const auto nelson = store.kanjiNumber(Table::NelsonTable, kanjiIndex);
    if (!kanjiNumber || !glyph || !meaning || !onReading || !kunReading || !strokes || !nelson) {
        return std::nullopt;
    }
    return KanjiRecord{*kanjiNumber, *glyph, *meaning, *onReading, *kunReading, *strokes, *nelson};
}

}  // namespace quillory::dictionary
