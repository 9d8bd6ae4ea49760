#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Store.h"
#include "pages/PageFile.h"
#include "search/KanaReadings.h"
#include "search/WordFinder.h"

// The scans of the searches: each finds the kanji, in KanjiIndex order, or the compound rows, in
// row order, whose stored value of one table matches the term, and appends a row line to the page
// for every hit. Each returns its hit count. A band or chunk whose array is not built yet is
// passed over.
namespace quillory::search {

// The kanji meaning and reading scans, through a WordFinder.
class KanjiWordScan {
  public:
    explicit KanjiWordScan(const dictionary::Store& store) : store_(store), words_(store) {}

    // Kanji whose meaning, On or Kun reading (the table given) holds the term as a whole word.
    int scan(dictionary::Table tested, std::string_view term, pages::PageFile& page);

  private:
    const dictionary::Store& store_;
    WordFinder words_;
};

// Kanji whose Nelson number, kanji number or stroke count (the table given) reads as the term.
int scanKanjiValues(const dictionary::Store& store, dictionary::Table tested, std::string_view term,
                    pages::PageFile& page);

// The compound meaning and romaji scans, through a WordFinder.
class CompoundWordScan {
  public:
    explicit CompoundWordScan(const dictionary::Store& store) : store_(store), words_(store) {}

    // The CompoundRows whose value of `tested` holds the term as a whole word, in row order.
    std::vector<int> hits(dictionary::Table tested, std::string_view term);
    // Compounds whose meaning or romaji reading (the table given) holds the term as a whole
    // word; their rows show the glyphs in the small font.
    int scan(dictionary::Table tested, std::string_view term, pages::PageFile& page);

  private:
    const dictionary::Store& store_;
    WordFinder words_;
};

// The kana search's scan. Every search reads every reading, so the readings of the chunks built
// are filed once, folded and indexed (KanaReadings), the first time a scan meets them built, and
// filed anew only when a scan finds more chunks built than were filed: a search then looks up the
// few readings that could stand inside its term instead of testing every row.
class CompoundKanaScan {
  public:
    explicit CompoundKanaScan(const dictionary::Store& store) : store_(store) {}

    // The CompoundRows whose kana reading stands inside the composed term followed by ", " (the
    // rule of KanaMatch), in row order; the rows of a chunk not built are passed over.
    std::vector<int> hits(std::string_view composedKana);
    // Those compounds' rows; their rows show the glyphs in the large font.
    int scan(std::string_view composedKana, pages::PageFile& page);

  private:
    const dictionary::Store& store_;
    std::uint32_t filedChunks_ = 0;  // a bit for each chunk filed in readings_
    std::optional<KanaReadings> readings_;
};

}  // namespace quillory::search
