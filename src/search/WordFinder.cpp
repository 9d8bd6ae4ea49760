#include "search/WordFinder.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "search/Matching.h"

namespace quillory::search {

const WordFinder::FoldedArray& WordFinder::folded(dictionary::Table tested, int part,
                                                  const dictionary::TextArray& values) {
    const auto [place, fresh] = folded_.try_emplace({tested, part});
    FoldedArray& copy = place->second;
    if (fresh) {
        std::size_t length = values.size();  // the line ends
        for (const std::string_view value : values) {
            length += value.size();
        }
        copy.text.reserve(length);
        copy.starts.reserve(values.size() + 1);
        for (const std::string_view value : values) {
            copy.starts.push_back(copy.text.size());
            appendFolded(copy.text, value);
            copy.text.push_back('\n');
        }
        copy.starts.push_back(copy.text.size());
    }
    return copy;
}

std::vector<int> WordFinder::hits(dictionary::Table tested, int part, std::string_view term) {
    std::vector<int> places;
    const dictionary::TextArray* values = store_.textArray(tested, part);
    if (values == nullptr) {
        return places;
    }
    const FoldedArray& copy = folded(tested, part, *values);
    std::string sought = " ";
    appendFolded(sought, term);
    sought.push_back(' ');
    const char* const text = copy.text.data();
    std::size_t from = 0;
    while (const void* found =
               ::memmem(text + from, copy.text.size() - from, sought.data(), sought.size())) {
        const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - text);
        const auto next = std::upper_bound(copy.starts.begin(), copy.starts.end(), at);
        const auto place = static_cast<std::size_t>(next - copy.starts.begin() - 1);
        if (WordMatch((*values)[place], term)) {
            places.push_back(static_cast<int>(place));
            from = *next;  // a value is a hit once: go on from the next one
        } else {
            from = at + 1;
        }
    }
    return places;
}

}  // namespace quillory::search
