#include "pages/TextForms.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace quillory::pages {

std::string captionText(std::int64_t number) {
    return std::to_string(number);
}

std::string captionText(double number) {
    constexpr double kLargestExact = 9007199254740992.0;  // 2^53
    if (std::isfinite(number) && std::trunc(number) == number &&
        std::fabs(number) < kLargestExact) {
        return captionText(static_cast<std::int64_t>(number));
    }
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    return std::string(digits, result.ptr);
}

std::string pageCell(std::int64_t number) {
    char cell[24];  // a blank or a minus sign, at most nineteen digits, a blank
    char* end = cell;
    if (number >= 0) {
        *end++ = ' ';
    }
    end = std::to_chars(end, cell + sizeof cell - 1, number).ptr;
    *end++ = ' ';
    return std::string(cell, end);
}

std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace quillory::pages
