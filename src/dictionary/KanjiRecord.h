#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "dictionary/Store.h"

namespace quillory::dictionary {

// The seven values of one kanji, as stored: texts keep their blanks (a glyph its leading blank
// where one is stored).
struct KanjiRecord {
    std::int16_t kanjiNumber;
    std::string_view glyph;
    std::string_view meaning;
    std::string_view onReading;
    std::string_view kunReading;
    std::int16_t strokes;
    std::int16_t nelson;
};

// The record of a KanjiIndex through the band rule; nothing for an index outside 0..1944 or a
// band not built yet.
std::optional<KanjiRecord> kanjiRecord(const Store& store, int kanjiIndex);

}  // namespace quillory::dictionary
