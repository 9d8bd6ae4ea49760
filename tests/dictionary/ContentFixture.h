#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Store.h"
#include "support/WholeStore.h"

namespace quillory::dictionary {
// Names an array in a failed expectation, e.g. "GlyphTable 9".
inline void PrintTo(const ArrayId& array, std::ostream* out) {
    *out << tableName(array.table) << " " << array.part;
}
}  // namespace quillory::dictionary

// What the content tests share: the whole dictionary in one store, and the searches the program
// runs over the tables, so a test can say who a search finds.
namespace quillory::dictionary::testing {

using quillory::testing::wholeStore;

// Runs one share's builder, by its name, on a store of the test's own.
void buildShare(std::string_view share, Store& store);

// The four compound tables in the order the shares build them.
inline constexpr Table kCompoundTables[] = {Table::CompoundKanaTable, Table::CompoundGlyphTable,
                                            Table::CompoundRomajiTable,
                                            Table::CompoundMeaningTable};

// The compound arrays of the given chunks, chunk by chunk, as a share builds them.
std::vector<ArrayId> compoundArrays(std::initializer_list<int> chunks);

// A text value by KanjiIndex (kanji tables) or CompoundRow (compound tables); nothing while its
// array is absent.
std::optional<std::string_view> textAt(Table table, int row);

// The rows from first to last (KanjiIndex or CompoundRow) whose value holds, in order; every row
// in the range must have a value.
template <typename Holds>
std::vector<int> rowsWhere(Table table, int first, int last, Holds holds) {
    std::vector<int> rows;
    for (int row = first; row <= last; ++row) {
        if (holds(*textAt(table, row))) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Predicates on a value for rowsWhere.
inline auto holding(std::string_view needle) {
    return [needle](std::string_view value) { return value.find(needle) != value.npos; };
}
bool hasCapital(std::string_view value);
// A filled romaji value of more than one word.
bool severalWords(std::string_view value);

// A kanji's compound slot: the compounds its rows hold in order, as written ("" for a blank row).
struct SlotCompounds {
    int kanjiIndex;
    std::vector<std::string> compounds;
};
// Expects each slot's rows to hold the glyph form of its compounds; the rows in `checkedApart`
// are left to the caller.
void expectSlotCompounds(std::span<const SlotCompounds> slots, std::span<const int> checkedApart);

// The rows from first to last (KanjiIndex or CompoundRow) whose built value contains the term
// with one blank on each side, compared without regard to case: the word search.
std::vector<int> wordSearch(Table table, std::string_view term, int first, int last);

// The compound rows from first to last whose kana entry is not empty and stands, as stored,
// inside the composed term: the kana search.
std::vector<int> kanaSearch(std::string_view composedTerm, int first, int last);

// The longest value of a range of rows, and the rows that hold it.
struct Longest {
    Table table;
    int first, last;
    std::size_t length;
    std::vector<int> rows;
};
void expectLongest(std::span<const Longest> cases);

// Character references of UTF-8 text joined by ";", none after the last: the compound glyph and
// kana form. "休日" gives "&#20241;&#26085".
std::string references(std::string_view utf8);

}  // namespace quillory::dictionary::testing
