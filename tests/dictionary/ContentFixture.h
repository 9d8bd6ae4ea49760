#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Store.h"

// What the content tests share: one store with every share compiled into this build, and the
// searches the program runs over the tables, so a test can say who a search finds.
namespace quillory::dictionary::testing {

// The store after every available share's builder has run, in start-up order.
const Store& contentStore();

bool shareAvailable(std::string_view share);

// Runs one available share's builder on a store of the test's own.
void buildShare(std::string_view share, Store& store);

// Skips the calling test when a share's content is not compiled in yet.
#define QUILLORY_REQUIRE_SHARE(share)                                                  \
    do {                                                                               \
        if (!::quillory::dictionary::testing::shareAvailable(share)) {                 \
            GTEST_SKIP() << "share " << (share) << " is not compiled into this build"; \
        }                                                                              \
    } while (false)

// A share's name as a template argument.
template <std::size_t N>
struct ShareName {
    constexpr ShareName(const char (&name)[N]) { std::copy_n(name, N, text); }
    char text[N]{};
};

// The fixture of one share's content tests: every test skips while the share is not compiled in.
// Each test file names its own, e.g. `using Form4ContentTest = ShareContentTest<"Form4">;`.
template <ShareName Share>
class ShareContentTest : public ::testing::Test {
  protected:
    void SetUp() override { QUILLORY_REQUIRE_SHARE(std::string_view(Share.text)); }
};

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

// The rows from first to last whose value is empty: a compound chunk's blank slots.
std::vector<int> emptyRows(Table table, int first, int last);

// Predicates on a value for rowsWhere.
inline auto holding(std::string_view needle) {
    return [needle](std::string_view value) { return value.find(needle) != value.npos; };
}
inline auto holdingAnyOf(std::string_view characters) {
    return [characters](std::string_view value) {
        return value.find_first_of(characters) != value.npos;
    };
}
bool hasCapital(std::string_view value);
// A filled romaji value of more than one word.
bool severalWords(std::string_view value);

// A mark and the kanji rows whose value holds it.
struct MarkRows {
    Table table;
    std::string_view mark;
    std::vector<int> rows;
};
// Expects each mark to stand in exactly its rows from first to last; the no-reading mark " -- "
// is no item, so a row holding only that holds no mark.
void expectMarkRows(std::span<const MarkRows> cases, int first, int last);

// A kanji's compound slot: the compounds its rows hold in order, as written ("" for a blank row).
struct SlotCompounds {
    int kanjiIndex;
    std::vector<std::string> compounds;
};
// Expects each slot's rows (CompoundRow 3 * KanjiIndex + 80 on) to hold the glyph form of its
// compounds; the rows in `checkedApart` are left to the caller.
void expectSlotCompounds(std::span<const SlotCompounds> slots,
                         std::initializer_list<int> checkedApart = {});

// The rows from first to last (KanjiIndex or CompoundRow) whose built value contains the term
// with one blank on each side, compared without regard to case: the word search.
std::vector<int> wordSearch(Table table, std::string_view term, int first, int last);

// The compound rows from first to last whose kana entry is not empty and stands, as stored,
// inside the composed term: the kana search.
std::vector<int> kanaSearch(std::string_view composedTerm, int first, int last);

// A word search and the rows it must find.
struct Search {
    Table table;
    const char* term;
    std::vector<int> rows;
};
// Expects each word search over the rows from first to last to find exactly its rows.
void expectWordSearches(std::span<const Search> searches, int first, int last);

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
