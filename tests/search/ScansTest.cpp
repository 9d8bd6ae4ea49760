#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "search/Matching.h"
#include "search/Scans.h"
#include "search/SearchPage.h"
#include "support/PageLines.h"
#include "support/TempFolder.h"
#include "support/WholeStore.h"

namespace quillory::search {
namespace {

using dictionary::Store;
using dictionary::Table;

std::vector<std::string> pageLines(const std::function<void(pages::PageFile&)>& write) {
    testing::TempFolder folder;
    pages::PageFile page(folder.path() / "page.html");
    write(page);
    EXPECT_FALSE(page.close());
    return testing::linesOf(testing::readFile(folder.path() / "page.html"));
}

// The row line of every kanji, by KanjiIndex, and of every compound row, by CompoundRow.
const std::vector<std::string>& kanjiLines() {
    static const std::vector<std::string> lines = pageLines([](pages::PageFile& page) {
        for (int k = 0; k < dictionary::kKanjiCount; ++k) {
            writeKanjiRow(page, *dictionary::kanjiRecord(testing::wholeStore(), k));
        }
    });
    return lines;
}
const std::vector<std::string>& compoundLines() {
    static const std::vector<std::string> lines = pageLines([](pages::PageFile& page) {
        for (int row = 0; row < dictionary::kCompoundRowCount; ++row) {
            writeCompoundRow(page, *compoundRowValues(testing::wholeStore(), row),
                             kCompoundGlyphSize);
        }
    });
    return lines;
}

// The KanjiIndex of every row line, each checked to hold exactly that kanji's stored values.
std::vector<int> kanjiHits(Table tested, std::string_view term,
                           int (*scan)(const Store&, Table, std::string_view, pages::PageFile&)) {
    int count = -1;
    const auto lines = pageLines(
        [&](pages::PageFile& page) { count = scan(testing::wholeStore(), tested, term, page); });
    EXPECT_EQ(count, static_cast<int>(lines.size()));
    std::vector<int> hits;
    constexpr std::string_view opening = "<td width=\"35\"> ";
    for (const std::string& line : lines) {
        const int kanjiIndex = std::stoi(line.substr(opening.size())) - 1;
        EXPECT_EQ(line, kanjiLines().at(static_cast<std::size_t>(kanjiIndex)));
        hits.push_back(kanjiIndex);
    }
    return hits;
}

CompoundWordScan& compoundWords() {
    static CompoundWordScan scan(testing::wholeStore());
    return scan;
}

// The CompoundRow of every row line: each line is matched to the next row that writes it.
std::vector<int> compoundHits(Table tested, std::string_view term) {
    int count = -1;
    const auto lines =
        pageLines([&](pages::PageFile& page) { count = compoundWords().scan(tested, term, page); });
    EXPECT_EQ(count, static_cast<int>(lines.size()));
    std::vector<int> hits;
    int row = 0;
    for (const std::string& line : lines) {
        while (row < dictionary::kCompoundRowCount &&
               compoundLines()[static_cast<std::size_t>(row)] != line) {
            ++row;
        }
        EXPECT_LT(row, dictionary::kCompoundRowCount) << "no compound writes " << line;
        hits.push_back(row++);
    }
    return hits;
}

// A scan's hits: exactly `rows`; or, when a count is given, that many (kAnyCount: any number)
// and never the row `never`.
constexpr int kExactRows = -1;
constexpr int kAnyCount = -2;
struct Expect {
    Table tested;
    std::string_view term;
    std::vector<int> rows;
    int count = kExactRows;
    int never = -1;
};

void check(const Expect& e, const std::vector<int>& hits) {
    SCOPED_TRACE(std::string(dictionary::tableName(e.tested)) + " '" + std::string(e.term) + "'");
    EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end()));
    if (e.count == kExactRows) {
        EXPECT_EQ(hits, e.rows);
        return;
    }
    if (e.count != kAnyCount) {
        EXPECT_EQ(static_cast<int>(hits.size()), e.count);
    }
    EXPECT_EQ(std::count(hits.begin(), hits.end(), e.never), 0);
}

TEST(Scans, KanjiWordsOverTheDictionary) {
    const Expect cases[] = {
        {Table::MeaningTable, "rest", {0, 1320, 1417}},
        {Table::MeaningTable, "REST", {0, 1320, 1417}},
        {Table::MeaningTable, "rest , vacation", {0}},
        {Table::MeaningTable, "res", {}},
        {Table::MeaningTable, "", {}},
        {Table::MeaningTable, "gold", {27}},
        {Table::MeaningTable, "money", {}, 6, 27},
        {Table::MeaningTable, "SAK\xc9 MEASURE", {1399}},
        {Table::OnReadingTable, "zen", {}, 7, 250},
        {Table::OnReadingTable, "--", {}, 5},
        {Table::KunReadingTable, "kome", {}},
        {Table::KunReadingTable, "--", {}, 470, 518},
    };
    for (const Expect& e : cases) {
        check(e, kanjiHits(e.tested, e.term, &scanKanjiWords));
    }
}

TEST(Scans, KanjiValuesOverTheDictionary) {
    const Expect cases[] = {
        {Table::NelsonTable, "9", {4, 58}},
        {Table::NelsonTable, "246", {460, 1045}},
        {Table::NelsonTable, "7", {80}},
        {Table::NelsonTable, "7093", {1944}},
        {Table::NelsonTable, "07", {}},
        {Table::NelsonTable, "7.0", {}},
        {Table::NelsonTable, "+7", {}},
        {Table::NelsonTable, "7 7", {}},
        {Table::KanjiNumberTable, "1945", {1944}},
        {Table::KanjiNumberTable, "80", {79}},
        {Table::KanjiNumberTable, "81", {80}},
        {Table::KanjiNumberTable, "01", {}},
        {Table::StrokeTable, "1", {46, 1014}},
        {Table::StrokeTable, "22", {1746, 1873, 1930}},
        {Table::StrokeTable, "05", {}},
        {Table::StrokeTable, "", {}},
    };
    for (const Expect& e : cases) {
        check(e, kanjiHits(e.tested, e.term, &scanKanjiValues));
    }
}

TEST(Scans, CompoundWordsOverTheDictionary) {
    int listing = 0;  // meanings of two or more items
    for (int row = 0; row < dictionary::kCompoundRowCount; ++row) {
        listing +=
            testing::wholeStore().compoundText(Table::CompoundMeaningTable, row)->find(" , ") !=
            std::string_view::npos;
    }
    const Expect cases[] = {
        {Table::CompoundMeaningTable, "holiday", {}, 3},
        {Table::CompoundMeaningTable, "HOLIDAY", {}, 3},
        {Table::CompoundMeaningTable, "holi", {}},
        {Table::CompoundMeaningTable, "plain", {}, kAnyCount, 124},
        {Table::CompoundMeaningTable, "vowel", {130, 572}},
        {Table::CompoundMeaningTable, "", {327}},
        {Table::CompoundMeaningTable, ",", {}, listing},
        {Table::CompoundRomajiTable, "doushoku", {}},
    };
    for (const Expect& e : cases) {
        check(e, compoundHits(e.tested, e.term));
    }
    EXPECT_EQ(compoundHits(Table::CompoundMeaningTable, "holiday").front(), 0);
    const auto kyuujitsu = compoundHits(Table::CompoundRomajiTable, "kyuujitsu");
    EXPECT_NE(std::find(kyuujitsu.begin(), kyuujitsu.end(), 0), kyuujitsu.end());
}

// The words of a value, as the blanks part them.
std::vector<std::string> wordsOf(std::string_view value) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < value.size();) {
        const std::size_t end = std::min(value.find(' ', at), value.size());
        if (end > at) {
            words.emplace_back(value.substr(at, end - at));
        }
        at = end + 1;
    }
    return words;
}

// The scan finds its rows through a folded copy of the values; its hits must be exactly the rows
// whose stored value WordMatch accepts, for words from all over the dictionary, in any case, and
// for terms that span two values of the copy.
TEST(Scans, CompoundWordsFindWhatWordMatchFinds) {
    const Store& store = testing::wholeStore();
    for (const Table tested : {Table::CompoundMeaningTable, Table::CompoundRomajiTable}) {
        const auto value = [&](int row) { return *store.compoundText(tested, row); };
        std::vector<std::string> terms = {"", ",", " ", "\n", "HOLIDAY", "Holi", "\xc9T\xc9"};
        for (int row = 0; row < dictionary::kCompoundRowCount; row += 67) {
            for (std::string& word : wordsOf(value(row))) {
                std::string shouted = word;
                for (char& c : shouted) {
                    c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
                }
                terms.push_back(std::move(shouted));
                terms.push_back(std::move(word));
            }
            // The last word of one value and the first of the next, as the copy lays them out.
            const auto ending = wordsOf(value(row));
            const auto opening = wordsOf(value(row + 1));
            if (!ending.empty() && !opening.empty()) {
                terms.push_back(ending.back() + " \n " + opening.front());
            }
        }
        for (const std::string& term : terms) {
            std::vector<int> plain;
            for (int row = 0; row < dictionary::kCompoundRowCount; ++row) {
                if (WordMatch(value(row), term)) {
                    plain.push_back(row);
                }
            }
            EXPECT_EQ(compoundWords().hits(tested, term), plain)
                << dictionary::tableName(tested) << " '" << term << "'";
        }
    }
}

}  // namespace
}  // namespace quillory::search
