#pragma once

#include <gtest/gtest.h>

#include <optional>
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

// A text value by KanjiIndex (kanji tables) or CompoundRow (compound tables); nothing while its
// array is absent.
std::optional<std::string_view> textAt(Table table, int row);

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
void expectLongest(const Longest& longest);

// Character references of UTF-8 text joined by ";", none after the last: the compound glyph and
// kana form. "休日" gives "&#20241;&#26085".
std::string references(std::string_view utf8);

}  // namespace quillory::dictionary::testing
