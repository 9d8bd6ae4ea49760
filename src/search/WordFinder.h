#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/Store.h"

namespace quillory::search {

// The whole-word search of the meaning and reading scans, one band or chunk array at a time.
// Every search reads every value, so each array's values are kept once more, case-folded and laid
// end to end, the first time a search meets the array built, with the words of that copy filed in
// order: a term without blanks is looked up among them, any other is sought in the copy, and
// WordMatch decides each place found on the stored value.
class WordFinder {
  public:
    explicit WordFinder(const dictionary::Store& store) : store_(store) {}

    // The places, in the band or chunk array `part` of `tested`, of the values that hold the term
    // as a whole word, ascending; none while the array is not built.
    std::vector<int> hits(dictionary::Table tested, int part, std::string_view term);

  private:
    // A word of the copy: a run of characters other than blanks with a blank on either side
    // inside its value, the only runs a blank-free term can stand as.
    struct Word {
        std::uint32_t at = 0;
        std::uint32_t size = 0;
    };
    struct FoldedArray {
        std::string text;                 // each value folded, then a line end
        std::vector<std::size_t> starts;  // where each value begins, and the text's end
        std::vector<Word> words;          // in the order of their text, then of their place
        std::string_view textOf(const Word& word) const {
            return std::string_view(text).substr(word.at, word.size);
        }
    };
    // Orders words by their text, to look a text up among them.
    struct WordOrder {
        const FoldedArray& copy;
        bool operator()(const Word& word, std::string_view text) const {
            return copy.textOf(word) < text;
        }
        bool operator()(std::string_view text, const Word& word) const {
            return text < copy.textOf(word);
        }
    };
    const FoldedArray& folded(dictionary::Table tested, int part,
                              const dictionary::TextArray& values);
    static void fileWords(FoldedArray& copy);
    // Where the folded term (with its blanks around it) can stand in the copy, ascending.
    static std::vector<std::size_t> candidates(const FoldedArray& copy, std::string_view term);

    const dictionary::Store& store_;
    std::map<std::pair<dictionary::Table, int>, FoldedArray> folded_;
};

}  // namespace quillory::search
