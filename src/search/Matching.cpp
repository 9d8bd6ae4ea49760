#include "search/Matching.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace quillory::search {

namespace {

constexpr std::array<unsigned char, 256> makeFoldTable() {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
    }
    for (int c = 'A'; c <= 'Z'; ++c) {
        table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c + 0x20);
    }
    constexpr int kMultiplication = 0xD7;  // ×, which has no small letter
    for (int c = 0xC0; c <= 0xDE; ++c) {
        if (c != kMultiplication) {
            table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c + 0x20);
        }
    }
    table[0x8A] = 0x9A;  // Š
    table[0x8C] = 0x9C;  // Œ
    table[0x8E] = 0x9E;  // Ž
    table[0x9F] = 0xFF;  // Ÿ
    return table;
}

constexpr std::array<unsigned char, 256> kFold = makeFoldTable();

bool sameIgnoringCase(char left, char right) {
    return kFold[static_cast<unsigned char>(left)] == kFold[static_cast<unsigned char>(right)];
}

}  // namespace

unsigned char foldCase(unsigned char character) {
    return kFold[character];
}

void appendFolded(std::string& to, std::string_view text) {
    const std::size_t at = to.size();
    to.resize(at + text.size());
    std::transform(text.begin(), text.end(), to.begin() + static_cast<std::ptrdiff_t>(at),
                   [](char c) { return static_cast<char>(kFold[static_cast<unsigned char>(c)]); });
}

bool equalIgnoringCase(std::string_view left, std::string_view right) {
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (!sameIgnoringCase(left[i], right[i])) {
            return false;
        }
    }
    return true;
}

bool WordMatch(std::string_view value, std::string_view term) {
    // Seek " term " without building it: a blank, the term, a blank. A place is passed over by
    // its blanks and the term's first character before the term is compared.
    const std::size_t sought = term.size() + 2;
    const char first = term.empty() ? ' ' : term.front();
    for (std::size_t at = 0; at + sought <= value.size(); ++at) {
        if (value[at] == ' ' && value[at + sought - 1] == ' ' &&
            sameIgnoringCase(value[at + 1], first) &&
            equalIgnoringCase(value.substr(at + 1, term.size()), term)) {
            return true;
        }
    }
    return false;
}

bool ValueMatch(std::int16_t stored, std::string_view term) {
    char digits[8];
    const auto written = std::to_chars(digits, digits + sizeof digits, stored);
    return equalIgnoringCase(std::string_view(digits, written.ptr), term);
}

bool KanaMatch(std::string_view kanaValue, std::string_view composedKana) {
    if (kanaValue.empty()) {
        return false;
    }
    std::string text;
    appendFolded(text, composedKana);
    text.append(kKanaTermEnd);
    std::string value;
    appendFolded(value, kanaValue);
    return text.find(value) != std::string::npos;
}

}  // namespace quillory::search
