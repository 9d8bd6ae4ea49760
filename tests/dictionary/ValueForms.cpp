#include "ValueForms.h"

#include <string>

namespace quillory::dictionary::testing {

namespace {

std::vector<Departure>& registry() {
    static std::vector<Departure> departures;
    return departures;
}

struct TextForm {
    int minLength;
    int maxLength;
    std::string_view marks;  // characters allowed besides letters, digits and the blank
    bool digits;
    bool capitals;
};

// Lengths and characters of each text table.
TextForm textForm(Table table) {
    switch (table) {
        case Table::GlyphTable:
            return {7, 8, "&#", true, false};
        case Table::OnReadingTable:
            return {3, 25, ",-", false, false};
        case Table::KunReadingTable:
            return {3, 57, ",-~().", false, true};
        case Table::MeaningTable:
            return {4, 89, ",'-./&()~\xE9", true, true};
        case Table::CompoundGlyphTable:
            return {15, 63, "&#;", true, false};
        case Table::CompoundKanaTable:
            return {15, 154, "&#;", true, false};
        case Table::CompoundRomajiTable:
            return {5, 39, ",-~()", false, true};
        case Table::CompoundMeaningTable:
            return {4, 108, ",'-./&()~?\xE9", true, true};
        default:
            return {0, 0, "", false, false};
    }
}

std::optional<std::string> characterProblem(Table table, std::string_view value) {
    const TextForm form = textForm(table);
    for (char c : value) {
        const bool lower = c >= 'a' && c <= 'z';
        const bool upper = c >= 'A' && c <= 'Z';
        const bool digit = c >= '0' && c <= '9';
        const bool fine = c == ' ' || lower || (upper && form.capitals) || (digit && form.digits) ||
                          (c != '\0' && form.marks.find(c) != std::string_view::npos);
        if (!fine) {
            return "holds the character '" + std::string(1, c) + "'";
        }
    }
    const bool plainAscii = value.find('\xE9') == std::string_view::npos;
    if (!plainAscii) {
        return "holds a character beyond ASCII";
    }
    return std::nullopt;
}

// A list of references "&#" + five digits joined by ";", none after the last; the code points.
std::optional<std::vector<int>> referenceList(std::string_view text) {
    std::vector<int> codes;
    std::size_t i = 0;
    while (true) {
        if (text.substr(i, 2) != "&#" || text.size() < i + 7) {
            return std::nullopt;
        }
        int code = 0;
        for (std::size_t k = i + 2; k < i + 7; ++k) {
            if (text[k] < '0' || text[k] > '9') {
                return std::nullopt;
            }
            code = code * 10 + (text[k] - '0');
        }
        codes.push_back(code);
        i += 7;
        if (i == text.size()) {
            return codes;
        }
        if (text[i] != ';') {
            return std::nullopt;
        }
        ++i;
    }
}

bool isKanji(int code) {
    return code >= 19968 && code <= 40802;
}
bool isHiragana(int code) {
    return code >= 12353 && code <= 12435;
}

std::optional<std::string> glyphProblem(std::string_view value) {
    const auto codes = referenceList(value);
    if (!codes || codes->size() != 1 || !isKanji(codes->front())) {
        return "is not one kanji reference \"&#nnnnn\"";
    }
    return std::nullopt;
}

std::optional<std::string> compoundGlyphProblem(std::string_view value) {
    const auto codes = referenceList(value);
    if (!codes || codes->size() < 2 || codes->size() > 8) {
        return "is not 2 to 8 references joined by \";\"";
    }
    for (int code : *codes) {
        if (!isKanji(code) && !isHiragana(code) && code != 12293 && code != 12534) {
            return "holds the code point " + std::to_string(code);
        }
    }
    return std::nullopt;
}

std::optional<std::string> kanaProblem(std::string_view value) {
    constexpr std::string_view separator = "; &#12289;";
    std::size_t total = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = value.find(separator, start);
        const auto codes = referenceList(value.substr(start, end - start));
        if (!codes || codes->size() < 2 || codes->size() > 9) {
            return "is not readings of 2 to 9 hiragana references joined by \"; &#12289;\"";
        }
        for (int code : *codes) {
            if (code < 12354 || code > 12435) {
                return "holds the code point " + std::to_string(code);
            }
        }
        total += codes->size() + (end == std::string_view::npos ? 0 : 1);
        if (end == std::string_view::npos) {
            break;
        }
        start = end + separator.size();
    }
    if (total > 19) {
        return "holds more than 19 references";
    }
    return std::nullopt;
}

std::optional<std::string> paddedProblem(Table table, std::string_view value) {
    const bool reading = table == Table::OnReadingTable || table == Table::KunReadingTable;
    if (reading && value == " -- ") {
        return std::nullopt;
    }
    if (value.find("--") != std::string_view::npos) {
        return "holds \"--\" beside other text";
    }
    if (value.size() < 3 || value.front() != ' ' || value.back() != ' ') {
        return "lacks a blank at an end";
    }
    const std::string_view inner = value.substr(1, value.size() - 2);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = inner.find(" , ", start);
        const std::string_view item = inner.substr(start, end - start);
        if (item.empty() || item.front() == ' ' || item.back() == ' ' ||
            item.find(',') != std::string_view::npos || item.find("  ") != std::string_view::npos) {
            return "has a badly padded item \"" + std::string(item) + "\"";
        }
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        start = end + 3;
    }
}

}  // namespace

DepartureList::DepartureList(std::initializer_list<Departure> departures) {
    registry().insert(registry().end(), departures.begin(), departures.end());
}

const std::vector<Departure>& allDepartures() {
    return registry();
}

std::optional<std::string> textFormProblem(Table table, int row, std::string_view value) {
    if (value.empty()) {
        if (isCompoundTable(table)) {
            return std::nullopt;  // a blank compound row
        }
        return "is empty";
    }
    const TextForm form = textForm(table);
    const auto length = static_cast<int>(value.size());
    if (length < form.minLength || length > form.maxLength) {
        return "has " + std::to_string(length) + " characters, not " +
               std::to_string(form.minLength) + " to " + std::to_string(form.maxLength);
    }
    if (auto problem = characterProblem(table, value)) {
        return problem;
    }
    (void)row;
    switch (table) {
        case Table::GlyphTable:
            return glyphProblem(value);
        case Table::CompoundGlyphTable:
            return compoundGlyphProblem(value);
        case Table::CompoundKanaTable:
            return kanaProblem(value);
        default:
            return paddedProblem(table, value);
    }
}

std::optional<std::string> numberFormProblem(Table table, int row, std::int16_t value) {
    switch (table) {
        case Table::KanjiNumberTable:
            if (value != row + 1) {
                return "is not KanjiIndex + 1";
            }
            return std::nullopt;
        case Table::NelsonTable:
            if (value < 1 || value > 7093) {
                return "is not between 1 and 7093";
            }
            return std::nullopt;
        case Table::StrokeTable:
            if (value < 1 || value > 22) {
                return "is not between 1 and 22";
            }
            return std::nullopt;
        default:
            return "is a number in a text table";
    }
}

}  // namespace quillory::dictionary::testing
