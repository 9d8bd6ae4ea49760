#include "search/Scans.h"

#include <algorithm>
#include <cstring>

#include "search/KanaTerm.h"
#include "search/Matching.h"
#include "search/SearchPage.h"

namespace quillory::search {

namespace {

using dictionary::kBandCount;
using dictionary::kBandSize;
using dictionary::kBandStart;
using dictionary::kChunkCount;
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

// Visits every compound row whose value of `tested` satisfies `matches` and writes its row.
template <typename Matches>
int scanCompounds(const Store& store, Table tested, Matches matches, int glyphSize,
                  pages::PageFile& page) {
    std::vector<int> hits;
    for (int chunk = 0; chunk < kChunkCount; ++chunk) {
        const dictionary::TextArray* values = store.textArray(tested, chunk);
        if (values == nullptr) {
            continue;
        }
        const int rows = dictionary::chunkSize(chunk);
        for (int i = 0; i < rows; ++i) {
            if (matches((*values)[static_cast<std::size_t>(i)])) {
                hits.push_back(dictionary::chunkStart(chunk) + i);
            }
        }
    }
    return writeCompoundRows(page, store, hits, glyphSize);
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

int scanCompoundKana(const Store& store, std::string_view composedKana, pages::PageFile& page) {
    // The term is made ready once for the whole scan.
    const KanaTerm term(composedKana);
    return scanCompounds(
        store, Table::CompoundKanaTable,
        [&term](std::string_view value) { return term.holds(value); }, kKanaGlyphSize, page);
}

}  // namespace quillory::search
