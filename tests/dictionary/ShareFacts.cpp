#include "ShareFacts.h"

#include <algorithm>

namespace quillory::dictionary::testing {

ValueTest contains(std::string_view needle) {
    return [needle](std::string_view v) { return v.find(needle) != v.npos; };
}

ValueTest containsAnyOf(std::initializer_list<std::string_view> needles) {
    return [list = std::vector<std::string_view>(needles)](std::string_view v) {
        return std::ranges::any_of(list, [&](std::string_view n) { return v.find(n) != v.npos; });
    };
}

ValueTest containsCharOf(std::string_view characters) {
    return [characters](std::string_view v) { return v.find_first_of(characters) != v.npos; };
}

ValueTest containsCharOutside(std::string_view characters) {
    return [characters](std::string_view v) { return v.find_first_not_of(characters) != v.npos; };
}

ValueTest marked(std::string_view mark) {
    return [mark](std::string_view v) { return v != " -- " && v.find(mark) != v.npos; };
}

ValueTest equals(std::string_view value) {
    return [value](std::string_view v) { return v == value; };
}

ValueTest capitals() {
    return [](std::string_view v) { return hasCapital(v); };
}

ValueTest digits() {
    return [](std::string_view v) { return v.find_first_of("0123456789") != v.npos; };
}

ValueTest items(int atLeast) {
    return [atLeast](std::string_view v) {
        int count = 1;
        for (std::size_t at = v.find(" , "); at != v.npos; at = v.find(" , ", at + 3)) {
            ++count;
        }
        return !v.empty() && count >= atLeast;
    };
}

ValueTest words() {
    return [](std::string_view v) { return severalWords(v); };
}

void addBlankCompoundRows(std::vector<RowsCase>& rows, int first, int last,
                          const std::vector<int>& blank) {
    for (Table table : kCompoundTables) {
        rows.push_back({table, first, last, "blank", equals(""), blank});
    }
}

std::vector<ArrayId> kanjiArrays(std::initializer_list<Table> tables,
                                 std::initializer_list<int> bands) {
    std::vector<ArrayId> arrays;
    for (Table table : tables) {
        for (int band : bands) {
            arrays.push_back({table, band});
        }
    }
    return arrays;
}

}  // namespace quillory::dictionary::testing
