// The print-range boxes' reading: never a crash, an accepted entry always matches the entry
// grammar (checked here another way), and an accepted range always lies inside its kanji.
//
// Input: the "from" box's text, a line feed, the "to" box's text.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "tableview/PrintRangeRules.h"

namespace {

using quillory::entryNumber;
using quillory::kanjiRange;

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct Grammar {
    bool matches = false;
    std::string_view whole;  // the digits before the point
};

// Blanks, a sign, digits, a point with digits, blanks: by splitting rather than scanning.
Grammar grammarOf(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    if (point == std::string_view::npos) {
        return {allDigits(whole), whole};
    }
    return {allDigits(whole) && allDigits(text.substr(point + 1)), whole};
}

void checkRange(double from, double to, int highest) {
    const auto range = kanjiRange(from, to, highest);
    const auto inside = [highest](double entry) { return 1.0 <= entry && entry <= highest; };
    require(range.has_value() == (inside(from) && inside(to)));
    if (!range) {
        return;
    }
    for (const auto& [index, entry] : {std::pair{range->first, from}, std::pair{range->last, to}}) {
        require(0 <= index && index <= highest - 1);
        require(std::fabs(index - (entry - 1.0)) <= 0.5);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto lineEnd = input.find('\n');
    const std::string_view boxes[] = {input.substr(0, lineEnd), lineEnd == std::string_view::npos
                                                                    ? std::string_view{}
                                                                    : input.substr(lineEnd + 1)};
    double numbers[2] = {};
    bool bothNumbers = true;
    for (int box = 0; box < 2; ++box) {
        const auto number = entryNumber(boxes[box]);
        const Grammar grammar = grammarOf(boxes[box]);
        require(!number || grammar.matches);
        if (grammar.matches && !number) {
            // Only a number too large for any box is refused by its size.
            const auto significant = grammar.whole.find_first_not_of('0');
            require(significant != std::string_view::npos &&
                    grammar.whole.size() - significant > 300);
        }
        bothNumbers = bothNumbers && number.has_value();
        numbers[box] = number.value_or(0.0);
        require(!number || std::isfinite(*number));
    }
    if (bothNumbers) {
        checkRange(numbers[0], numbers[1], 1945);
        checkRange(numbers[0], numbers[1], 80);
    }
    // Any two values at all, NaN and infinities among them, as the range rule may meet them.
    if (size >= 2 * sizeof(double)) {
        double raw[2];
        std::memcpy(raw, data, sizeof raw);
        checkRange(raw[0], raw[1], 1945);
    }
    return 0;
}
