#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ContentFixture.h"

// What one share's content must hold, as tables of cases; ShareContentTest.cpp checks every
// share's facts with the same tests. Rows are KanjiIndex (kanji tables) or CompoundRow
// (compound tables), ranges inclusive. The share's exact and supplied values are read from
// tools/content/ and need no case here.
namespace quillory::dictionary::testing {

// Short names of the tables for the cases. The facts of a share that builds kanji tables take
// kanjiShareTables, which names the compound meanings in full; the facts of a share of compounds
// alone take compoundShareTables, where the compound tables have the short names.
inline constexpr Table kKana = Table::CompoundKanaTable;
inline constexpr Table kRomaji = Table::CompoundRomajiTable;
namespace kanjiShareTables {
inline constexpr Table kGlyph = Table::GlyphTable;
inline constexpr Table kOn = Table::OnReadingTable;
inline constexpr Table kKun = Table::KunReadingTable;
inline constexpr Table kMeaning = Table::MeaningTable;
inline constexpr Table kCompoundMeaning = Table::CompoundMeaningTable;
}  // namespace kanjiShareTables
namespace compoundShareTables {
inline constexpr Table kGlyph = Table::CompoundGlyphTable;
inline constexpr Table kMeaning = Table::CompoundMeaningTable;
}  // namespace compoundShareTables

using ValueTest = std::function<bool(std::string_view)>;

// The rows from first to last whose value passes the test are exactly these.
struct RowsCase {
    Table table;
    int first, last;
    std::string_view what;  // names the test in a failure
    ValueTest holds;
    std::vector<int> rows;
};

// Adds the case that the blank rows from first to last are exactly these, in each compound table.
void addBlankCompoundRows(std::vector<RowsCase>& rows, int first, int last,
                          const std::vector<int>& blank);

// So many rows from first to last pass the test.
struct CountCase {
    Table table;
    int first, last;
    std::string_view what;
    ValueTest holds;
    std::size_t count;
};

// A value made by the rules (not an exact or supplied one) that a test depends on.
struct TextAt {
    Table table;
    int row;
    std::string value;
};

struct NumberAt {
    Table table;
    int row;
    std::int16_t value;
};

// Two rows of one table that hold the same value (or, with same = false, different ones);
// passed over while the other row's array is absent.
struct RowPair {
    Table table;
    int row, other;
    bool same = true;
};

// A row and the row it is paired with; with a count, so many rows from each, pair by pair.
struct PairedRows {
    int here, there;
    int count = 1;
};

// The pairs of rows that hold the same value in each of the tables `same`, and different values
// in each of `different`.
template <typename Same = std::initializer_list<Table>,
          typename Different = std::initializer_list<Table>>
std::vector<RowPair> rowPairs(std::initializer_list<PairedRows> rows, const Same& same,
                              const Different& different = {}) {
    std::vector<RowPair> pairs;
    for (const PairedRows& paired : rows) {
        for (int i = 0; i < paired.count; ++i) {
            for (Table table : same) {
                pairs.push_back({table, paired.here + i, paired.there + i});
            }
            for (Table table : different) {
                pairs.push_back({table, paired.here + i, paired.there + i, false});
            }
        }
    }
    return pairs;
}

// The rows from first to last of a number table that hold the value.
struct NumberRows {
    Table table;
    int first, last;
    int value;
    std::vector<int> rows;
};

// The least and greatest number from first to last.
struct NumberBounds {
    Table table;
    int first, last;
    int least, greatest;
};

// The rows from first + 1 to last whose number is not above the row before: where a rising
// order breaks (none for a strict rise).
struct Falls {
    Table table;
    int first, last;
    std::vector<int> rows;
};

// The only groups of rows from first to last that hold one non-empty value (or number) more than
// once.
struct Repeats {
    Table table;
    int first, last;
    std::vector<std::vector<int>> groups;
};

// Every filled compound row from first to last holds the kanji of its slot but these.
struct SlotKanji {
    int first, last;
    std::vector<int> lacking;
};

// A word search from first to last and the rows it finds.
struct SearchCase {
    Table table;
    const char* term;
    int first, last;
    std::vector<int> rows;
};

// A word search from first to last that finds one row among others, or (finds = false) does
// not find it.
struct RowSearch {
    Table table;
    const char* term;
    int first, last;
    int row;
    bool finds = false;
};

// A kana search for the composed term (as UTF-8; `endsOpen` leaves a ";" after its last
// reference, as the pad composes it) and the rows it finds.
struct KanaCase {
    const char* term;
    int first, last;
    std::vector<int> rows;
    bool endsOpen = false;
};

struct ShareFacts {
    std::string_view share;
    std::vector<ArrayId> arrays{};  // in build order
    std::vector<RowsCase> rows{};
    std::vector<CountCase> counts{};
    std::vector<TextAt> texts{};
    std::vector<NumberAt> numbers{};
    std::vector<RowPair> pairs{};
    std::vector<NumberRows> numberRows{};
    std::vector<NumberBounds> bounds{};
    std::vector<Falls> falls{};
    std::vector<Repeats> repeats{};
    std::vector<SlotCompounds> slots{};
    std::vector<int> slotRowsCheckedApart{};
    std::vector<SlotKanji> slotKanji{};
    std::vector<Longest> longest{};
    std::vector<SearchCase> searches{};
    std::vector<RowSearch> rowSearches{};
    std::vector<KanaCase> kana{};
};

// Value tests for RowsCase and CountCase.
ValueTest contains(std::string_view needle);
ValueTest containsAnyOf(std::initializer_list<std::string_view> needles);
ValueTest containsCharOf(std::string_view characters);
ValueTest containsCharOutside(std::string_view characters);
// Holds the mark in a value that is not the no-reading mark " -- ".
ValueTest marked(std::string_view mark);
ValueTest equals(std::string_view value);
ValueTest capitals();
ValueTest digits();
ValueTest items(int atLeast);  // holds at least so many " , "-joined items
ValueTest words();             // a filled value of more than one word

// The kanji tables and compound tables of given bands or chunks in the order shares build them.
std::vector<ArrayId> kanjiArrays(std::initializer_list<Table> tables,
                                 std::initializer_list<int> bands);

// The facts of every share, in start-up order.
extern const ShareFacts kStartupFacts;
extern const ShareFacts kSplashFacts;
extern const ShareFacts kMainWindowFacts;
extern const ShareFacts kCompoundsWindowFacts;
extern const ShareFacts kPrintHostFacts;
extern const ShareFacts kResultsWindowFacts;
extern const ShareFacts kGradeTableWindowFacts;
extern const ShareFacts kForm4Facts;
extern const ShareFacts kForm5Facts;
extern const ShareFacts kForm6Facts;
extern const ShareFacts kForm7Facts;

}  // namespace quillory::dictionary::testing
