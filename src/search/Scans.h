#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/Store.h"
#include "pages/PageFile.h"

// The scans of the searches: each visits every kanji in KanjiIndex order, band by band, or every
// compound row in row order, chunk by chunk, tests one stored value of each, and appends a row
// line to the page for every hit. Each returns its hit count. A band or chunk whose array is not
// built yet is passed over.
namespace quillory::search {

// Kanji whose meaning, On or Kun reading (the table given) holds the term as a whole word.
int scanKanjiWords(const dictionary::Store& store, dictionary::Table tested, std::string_view term,
                   pages::PageFile& page);

// Kanji whose Nelson number, kanji number or stroke count (the table given) reads as the term.
int scanKanjiValues(const dictionary::Store& store, dictionary::Table tested, std::string_view term,
                    pages::PageFile& page);

// The compound meaning and romaji scans. Every search reads every row, so each chunk's values are
// kept once more, case-folded and laid end to end, the first time a scan meets the chunk built: a
// fast search of that copy finds the few places where the term could stand, and WordMatch decides
// each of them on the stored value.
class CompoundWordScan {
  public:
    explicit CompoundWordScan(const dictionary::Store& store) : store_(store) {}

    // The CompoundRows whose value of `tested` holds the term as a whole word, in row order.
    std::vector<int> hits(dictionary::Table tested, std::string_view term);
    // Compounds whose meaning or romaji reading (the table given) holds the term as a whole
    // word; their rows show the glyphs in the small font.
    int scan(dictionary::Table tested, std::string_view term, pages::PageFile& page);

  private:
    struct FoldedChunk {
        std::string text;                 // each value folded, then a line end
        std::vector<std::size_t> starts;  // where each row's value begins, and the text's end
    };
    const FoldedChunk* folded(dictionary::Table tested, int chunk);

    const dictionary::Store& store_;
    std::map<std::pair<dictionary::Table, int>, FoldedChunk> folded_;
};

// Compounds whose kana reading stands inside the hiragana pad's composed term; their rows show
// the glyphs in the large font.
int scanCompoundKana(const dictionary::Store& store, std::string_view composedKana,
                     pages::PageFile& page);

}  // namespace quillory::search
