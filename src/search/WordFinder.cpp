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
        fileWords(copy);
    }
    return copy;
}

void WordFinder::fileWords(FoldedArray& copy) {
    for (std::size_t place = 0; place + 1 < copy.starts.size(); ++place) {
        const std::size_t start = copy.starts[place];
        const std::string_view value(copy.text.data() + start, copy.starts[place + 1] - 1 - start);
        for (std::size_t blank = value.find(' '); blank != std::string_view::npos;) {
            const std::size_t next = value.find(' ', blank + 1);
            if (next != std::string_view::npos && next > blank + 1) {
                copy.words.push_back({static_cast<std::uint32_t>(start + blank + 1),
                                      static_cast<std::uint32_t>(next - blank - 1)});
            }
            blank = next;
        }
    }
    copy.words.shrink_to_fit();
    std::sort(copy.words.begin(), copy.words.end(), [&](const Word& left, const Word& right) {
        const int order = copy.textOf(left).compare(copy.textOf(right));
        return order < 0 || (order == 0 && left.at < right.at);
    });
}

std::vector<std::size_t> WordFinder::candidates(const FoldedArray& copy, std::string_view term) {
    std::vector<std::size_t> places;
    std::string folded;
    appendFolded(folded, term);
    if (!folded.empty() && folded.find(' ') == std::string::npos) {
        const auto [first, last] =
            std::equal_range(copy.words.begin(), copy.words.end(), folded, WordOrder{copy});
        for (auto each = first; each != last; ++each) {
            places.push_back(each->at - 1);  // the blank before the word
        }
        return places;
    }
    const std::string sought = " " + folded + " ";
    const char* const text = copy.text.data();
    for (std::size_t from = 0; const void* found = ::memmem(text + from, copy.text.size() - from,
                                                            sought.data(), sought.size());) {
        places.push_back(static_cast<std::size_t>(static_cast<const char*>(found) - text));
        from = places.back() + 1;
    }
    return places;
}

std::vector<int> WordFinder::hits(dictionary::Table tested, int part, std::string_view term) {
    std::vector<int> places;
    const dictionary::TextArray* values = store_.textArray(tested, part);
    if (values == nullptr) {
        return places;
    }
    const FoldedArray& copy = folded(tested, part, *values);
    for (const std::size_t at : candidates(copy, term)) {
        const auto next = std::upper_bound(copy.starts.begin(), copy.starts.end(), at);
        const auto place = static_cast<int>(next - copy.starts.begin() - 1);
        // A value is a hit once, however often the term stands in it.
        if ((places.empty() || places.back() != place) &&
            WordMatch((*values)[static_cast<std::size_t>(place)], term)) {
            places.push_back(place);
        }
    }
    return places;
}

}  // namespace quillory::search
