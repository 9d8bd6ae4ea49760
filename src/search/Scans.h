#pragma once

#include <string_view>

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

// Compounds whose meaning or romaji reading (the table given) holds the term as a whole word;
// their rows show the glyphs in the small font.
int scanCompoundWords(const dictionary::Store& store, dictionary::Table tested,
                      std::string_view term, pages::PageFile& page);

// Compounds whose kana reading stands inside the hiragana pad's composed term; their rows show
// the glyphs in the large font.
int scanCompoundKana(const dictionary::Store& store, std::string_view composedKana,
                     pages::PageFile& page);

}  // namespace quillory::search
