#include "search/Scans.h"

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
    int hits = 0;
    for (int chunk = 0; chunk < kChunkCount; ++chunk) {
        const dictionary::TextArray* values = store.textArray(tested, chunk);
        if (values == nullptr) {
            continue;
        }
        const int rows = dictionary::chunkSize(chunk);
        for (int i = 0; i < rows; ++i) {
            if (!matches((*values)[static_cast<std::size_t>(i)])) {
                continue;
            }
            const auto row = compoundRowValues(store, dictionary::chunkStart(chunk) + i);
            if (row) {
                writeCompoundRow(page, *row, glyphSize);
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

int scanCompoundWords(const Store& store, Table tested, std::string_view term,
                      pages::PageFile& page) {
    return scanCompounds(
        store, tested, [term](std::string_view value) { return WordMatch(value, term); },
        kCompoundGlyphSize, page);
}

int scanCompoundKana(const Store& store, std::string_view composedKana, pages::PageFile& page) {
    // The term is made ready once for the whole scan.
    const KanaTerm term(composedKana);
    return scanCompounds(
        store, Table::CompoundKanaTable,
        [&term](std::string_view value) { return term.holds(value); }, kKanaGlyphSize, page);
}

}  // namespace quillory::search
