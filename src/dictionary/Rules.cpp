#include "dictionary/Rules.h"

#include <array>
#include <cstddef>

#include "dictionary/Tables.h"

namespace quillory::dictionary {

namespace {

constexpr std::array<int, kChunkCount> kChunkStart = [] {
    std::array<int, kChunkCount> starts{};
    for (int chunk = 0; chunk < kChunkCount; ++chunk) {
        starts.at(static_cast<std::size_t>(chunk)) = chunkStart(chunk);
    }
    return starts;
}();

// The band or chunk holding a row, from the first rows of all of them; the caller keeps the row
// within the table. Counting the parts that start at or before the row takes no branch, where a
// binary search over so few would mostly pay for its wrong guesses.
template <std::size_t Parts>
int partHolding(const std::array<int, Parts>& starts, int row) {
    int part = -1;
    for (const int start : starts) {
        part += start <= row ? 1 : 0;
    }
    return part;
}

}  // namespace

std::optional<BandPlace> bandRule(int kanjiIndex) {
    if (kanjiIndex < 0 || kanjiIndex >= kKanjiCount) {
        return std::nullopt;
    }
    const int band = partHolding(kBandStart, kanjiIndex);
    return BandPlace{band, kanjiIndex - kBandStart.at(static_cast<std::size_t>(band))};
}

std::optional<ChunkPlace> chunkRule(int compoundRow) {
    if (compoundRow < 0 || compoundRow >= kCompoundRowCount) {
        return std::nullopt;
    }
    const int chunk = partHolding(kChunkStart, compoundRow);
    return ChunkPlace{chunk, compoundRow - kChunkStart.at(static_cast<std::size_t>(chunk))};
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
