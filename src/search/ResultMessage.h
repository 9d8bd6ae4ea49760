#pragma once

#include <string>
#include <string_view>

// The caption the results window's label shows after a search: the hit count with the term, or a
// text that says nothing matched, in the words of each kind of search.
namespace quillory::search {

enum class SearchKind {
    English,   // kanji by meaning
    On,        // kanji by On reading
    Kun,       // kanji by Kun reading
    Nelson,    // kanji by Nelson number
    Number,    // kanji by kanji number
    Strokes,   // kanji by stroke count
    Compound,  // compounds by meaning or romaji
    Kana,      // compounds by the hiragana pad's term
};

// The message after `hits` hits (0 for none) of a search for `term`, the term as trimmed.
std::string ResultMessage(SearchKind kind, int hits, std::string_view term);

}  // namespace quillory::search
