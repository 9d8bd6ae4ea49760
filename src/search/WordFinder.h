#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/Store.h"

namespace quillory::search {

// The whole-word search of the meaning and reading scans, one band or chunk array at a time.
// Every search reads every value, so each array's values are kept once more, case-folded and laid
// end to end, the first time a search meets the array built: a fast search of that copy finds the
// few places where the term could stand, and WordMatch decides each of them on the stored value.
class WordFinder {
  public:
    explicit WordFinder(const dictionary::Store& store) : store_(store) {}

    // The places, in the band or chunk array `part` of `tested`, of the values that hold the term
    // as a whole word, ascending; none while the array is not built.
    std::vector<int> hits(dictionary::Table tested, int part, std::string_view term);

  private:
    struct FoldedArray {
        std::string text;                 // each value folded, then a line end
        std::vector<std::size_t> starts;  // where each value begins, and the text's end
    };
    const FoldedArray& folded(dictionary::Table tested, int part,
                              const dictionary::TextArray& values);

    const dictionary::Store& store_;
    std::map<std::pair<dictionary::Table, int>, FoldedArray> folded_;
};

}  // namespace quillory::search
