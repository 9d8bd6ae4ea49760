#pragma once

#include <optional>

// The three look-up rules by which every reader reaches the dictionary tables.
namespace quillory::dictionary {

// Where a KanjiIndex stands in the kanji tables.
struct BandPlace {
    int band;
    int index;  // KanjiIndex minus the band's start
    bool operator==(const BandPlace&) const = default;
};

// Where a CompoundRow stands in the compound tables.
struct ChunkPlace {
    int chunk;
    int index;  // CompoundRow minus the chunk's start
    bool operator==(const ChunkPlace&) const = default;
};

// The compound rows a kanji owns: four for KanjiIndex below 80, three for the others, all in one
// chunk. Filled rows come first, blank rows close the slot.
struct SlotPlace {
    int firstRow;
    int rowCount;
    int chunk;
    int firstIndex;  // in-chunk index of firstRow
    bool operator==(const SlotPlace&) const = default;
};

// Band rule: nothing for an index outside 0..1944.
std::optional<BandPlace> bandRule(int kanjiIndex);

// Chunk rule: nothing for a row outside 0..5914.
std::optional<ChunkPlace> chunkRule(int compoundRow);

// Slot rule: nothing for an index outside 0..1944.
std::optional<SlotPlace> slotRule(int kanjiIndex);

}  // namespace quillory::dictionary
