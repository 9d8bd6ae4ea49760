#include "dictionary/Rules.h"

#include "dictionary/Tables.h"

namespace quillory::dictionary {

std::optional<BandPlace> bandRule(int kanjiIndex) {
    if (kanjiIndex < 0 || kanjiIndex >= kKanjiCount) {
        return std::nullopt;
    }
    int band = kBandCount - 1;
    while (kanjiIndex < kBandStart.at(static_cast<std::size_t>(band))) {
        --band;
    }
    return BandPlace{band, kanjiIndex - kBandStart.at(static_cast<std::size_t>(band))};
}

std::optional<ChunkPlace> chunkRule(int compoundRow) {
    if (compoundRow < 0 || compoundRow >= kCompoundRowCount) {
        return std::nullopt;
    }
    int chunk = 19;
    if (compoundRow < 320) {
        chunk = 0;
    } else if (compoundRow < 680) {
        chunk = 1;
    } else if (compoundRow < 5780) {
        chunk = 2 + (compoundRow - 680) / 300;
    }
    return ChunkPlace{chunk, compoundRow - chunkStart(chunk)};
}

std::optional<SlotPlace> slotRule(int kanjiIndex) {
    if (kanjiIndex < 0 || kanjiIndex >= kKanjiCount) {
        return std::nullopt;
    }
    const bool fourRows = kanjiIndex < 80;
    const int firstRow = fourRows ? 4 * kanjiIndex : 3 * kanjiIndex + 80;
    const ChunkPlace place = *chunkRule(firstRow);
    return SlotPlace{firstRow, fourRows ? 4 : 3, place.chunk, place.index};
}

}  // namespace quillory::dictionary
