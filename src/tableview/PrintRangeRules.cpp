#include "tableview/PrintRangeRules.h"

#include <charconv>
#include <cmath>

namespace quillory {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the run of digits from `at` ends.
std::size_t digitsEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

// The whole number nearest to `value`, a value exactly halfway going to the even neighbour.
double roundHalfToEven(double value) {
    const double below = std::floor(value);
    const double rest = value - below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        return below + 1.0;
    }
    return below;
}

}  // namespace

std::optional<double> entryNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::size_t end = digitsEnd(text, 0);
    if (end == 0) {
        return std::nullopt;
    }
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = digitsEnd(text, end + 1);
        if (fractionEnd == end + 1) {
            return std::nullopt;
        }
        end = fractionEnd;
    }
    if (end != text.size()) {
        return std::nullopt;
    }
    // The text now holds digits and at most one point, which the conversion reads as written,
    // in no locale.
    double value = 0;
    const auto [stop, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too large to hold is no number; too small to hold is as good as zero.
        const std::string_view whole = text.substr(0, digitsEnd(text, 0));
        if (whole.find_first_not_of('0') != std::string_view::npos) {
            return std::nullopt;
        }
        value = 0.0;
    } else if (error != std::errc{} || stop != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<KanjiRange> kanjiRange(double from, double to, int highestNumber) {
    const auto inRange = [highestNumber](double entry) {
        // Written so that NaN fails it.
        return entry >= 1.0 && entry <= static_cast<double>(highestNumber);
    };
    if (!inRange(from) || !inRange(to)) {
        return std::nullopt;
    }
    return KanjiRange{static_cast<int>(roundHalfToEven(from - 1.0)),
                      static_cast<int>(roundHalfToEven(to - 1.0))};
}

}  // namespace quillory
