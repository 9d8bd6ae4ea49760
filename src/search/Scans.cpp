#include "search/Scans.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "search/Matching.h"
#include "search/SearchPage.h"

namespace quillory::search {

namespace {

using dictionary::kBandCount;
using dictionary::kBandSize;
using dictionary::kBandStart;
using dictionary::Store;
using dictionary::Table;

// Visits every kanji whose value of `tested` satisfies `matches` and writes its row.
template <typename Array, typename Matches>
int scanKanji(const Store& store, const Array* (Store::*arrayOf)(Table, int) const, Table tested,
              Matches matches, pages::PageFile& page) {
    int hits = 0;
    for (int band = 0; band < kBandCount; ++band) {
        const Array* values = (store.*arrayOf)(tested, band);
        if (values == nullptr) {
            continue;
        }
        const int size = kBandSize[static_cast<std::size_t>(band)];
        for (int i = 0; i < size; ++i) {
            if (!matches((*values)[static_cast<std::size_t>(i)])) {
                continue;
            }
            const auto row =
                dictionary::kanjiRecord(store, kBandStart[static_cast<std::size_t>(band)] + i);
            if (row) {
                writeKanjiRow(page, *row);
                ++hits;
            }
        }
    }
    return hits;
}

}  // namespace

int scanKanjiWords(const Store& store, Table tested, std::string_view term, pages::PageFile& page) {
    return scanKanji(
        store, &Store::textArray, tested,
        [term](std::string_view value) { return WordMatch(value, term); }, page);
}

int scanKanjiValues(const Store& store, Table tested, std::string_view term,
                    pages::PageFile& page) {
    return scanKanji(
        store, &Store::numberArray, tested,
        [term](std::int16_t value) { return ValueMatch(value, term); }, page);
}

const CompoundWordScan::FoldedChunk* CompoundWordScan::folded(Table tested, int chunk) {
    const dictionary::TextArray* values = store_.textArray(tested, chunk);
    if (values == nullptr) {
        return nullptr;
    }
    const auto [place, fresh] = folded_.try_emplace({tested, chunk});
    FoldedChunk& copy = place->second;
    if (fresh) {
        copy.starts.reserve(values->size() + 1);
        for (const std::string_view value : *values) {
            copy.starts.push_back(copy.text.size());
            std::transform(value.begin(), value.end(), std::back_inserter(copy.text), [](char c) {
                return static_cast<char>(foldCase(static_cast<unsigned char>(c)));
            });
            copy.text.push_back('\n');
        }
        copy.starts.push_back(copy.text.size());
    }
    return &copy;
}

std::vector<int> CompoundWordScan::hits(Table tested, std::string_view term) {
    std::string sought = " ";
    std::transform(term.begin(), term.end(), std::back_inserter(sought), [](char c) {
        return static_cast<char>(foldCase(static_cast<unsigned char>(c)));
    });
    sought.push_back(' ');
    std::vector<int> rows;
    for (int chunk = 0; chunk < dictionary::kChunkCount; ++chunk) {
        const FoldedChunk* copy = folded(tested, chunk);
        if (copy == nullptr) {
            continue;
        }
        const dictionary::TextArray& values = *store_.textArray(tested, chunk);
        const char* const text = copy->text.data();
        std::size_t from = 0;
        while (const void* found =
                   ::memmem(text + from, copy->text.size() - from, sought.data(), sought.size())) {
            const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - text);
            const auto next = std::upper_bound(copy->starts.begin(), copy->starts.end(), at);
            const auto row = static_cast<std::size_t>(next - copy->starts.begin() - 1);
            if (WordMatch(values[row], term)) {
                rows.push_back(dictionary::chunkStart(chunk) + static_cast<int>(row));
                from = *next;
            } else {
                from = at + 1;
            }
        }
    }
    return rows;
}

int CompoundWordScan::scan(Table tested, std::string_view term, pages::PageFile& page) {
    return writeCompoundRows(page, store_, hits(tested, term), kCompoundGlyphSize);
}

std::vector<int> CompoundKanaScan::hits(std::string_view composedKana) {
    static_assert(dictionary::kChunkCount <= 32, "a chunk's bit in filedChunks_");
    const std::lock_guard lock(mutex_);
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
