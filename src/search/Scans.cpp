#include "search/Scans.h"

#include <array>

#include "search/Matching.h"
#include "search/SearchPage.h"

namespace quillory::search {

namespace {

using dictionary::kBandCount;
using dictionary::kBandSize;
using dictionary::kBandStart;
using dictionary::Store;
using dictionary::Table;

// Writes the row of the kanji at `place` in `band`, when its record can be read; whether it was.
bool writeKanjiRowAt(const Store& store, int band, int place, pages::PageFile& page) {
    const auto row =
        dictionary::kanjiRecord(store, kBandStart[static_cast<std::size_t>(band)] + place);
    if (row) {
        writeKanjiRow(page, *row);
    }
    return row.has_value();
}

}  // namespace

int scanKanjiValues(const Store& store, Table tested, std::string_view term,
                    pages::PageFile& page) {
    int hits = 0;
    for (int band = 0; band < kBandCount; ++band) {
        const dictionary::NumberArray* values = store.numberArray(tested, band);
        if (values == nullptr) {
            continue;
        }
        const int size = kBandSize[static_cast<std::size_t>(band)];
        for (int place = 0; place < size; ++place) {
            if (ValueMatch((*values)[static_cast<std::size_t>(place)], term)) {
                hits += writeKanjiRowAt(store, band, place, page) ? 1 : 0;
            }
        }
    }
    return hits;
}

int KanjiWordScan::scan(Table tested, std::string_view term, pages::PageFile& page) {
    int hits = 0;
    for (int band = 0; band < kBandCount; ++band) {
        for (const int place : words_.hits(tested, band, term)) {
            hits += writeKanjiRowAt(store_, band, place, page) ? 1 : 0;
        }
    }
    return hits;
}

std::vector<int> CompoundWordScan::hits(Table tested, std::string_view term) {
    std::vector<int> rows;
    for (int chunk = 0; chunk < dictionary::kChunkCount; ++chunk) {
        for (const int place : words_.hits(tested, chunk, term)) {
            rows.push_back(dictionary::chunkStart(chunk) + place);
        }
    }
    return rows;
}

int CompoundWordScan::scan(Table tested, std::string_view term, pages::PageFile& page) {
    return writeCompoundRows(page, store_, hits(tested, term), kCompoundGlyphSize);
}

std::vector<int> CompoundKanaScan::hits(std::string_view composedKana) {
    static_assert(dictionary::kChunkCount <= 32, "a chunk's bit in filedChunks_");
    std::array<const dictionary::TextArray*, dictionary::kChunkCount> chunks{};
    std::uint32_t built = 0;
    for (int chunk = 0; chunk < dictionary::kChunkCount; ++chunk) {
        chunks[static_cast<std::size_t>(chunk)] = store_.textArray(Table::CompoundKanaTable, chunk);
        if (chunks[static_cast<std::size_t>(chunk)] != nullptr) {
            built |= 1U << static_cast<unsigned>(chunk);
        }
    }
    // A built array never changes, so the readings filed stand until more chunks are built.
    if (!readings_ || built != filedChunks_) {
        std::vector<KanaReadings::Reading> readings;
        readings.reserve(dictionary::kCompoundRowCount);
        for (int chunk = 0; chunk < dictionary::kChunkCount; ++chunk) {
            const dictionary::TextArray* values = chunks[static_cast<std::size_t>(chunk)];
            if (values == nullptr) {
                continue;
            }
            for (std::size_t i = 0; i < values->size(); ++i) {
                readings.push_back(
                    {dictionary::chunkStart(chunk) + static_cast<int>(i), (*values)[i]});
            }
        }
        readings_.emplace(readings);
        filedChunks_ = built;
    }
    return readings_->rowsWithin(composedKana);
}

int CompoundKanaScan::scan(std::string_view composedKana, pages::PageFile& page) {
    return writeCompoundRows(page, store_, hits(composedKana), kKanaGlyphSize);
}

}  // namespace quillory::search
