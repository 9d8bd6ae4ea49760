#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Shares.h"
#include "search/Matching.h"
#include "search/Scans.h"
#include "search/SearchPage.h"
#include "search/WordFinder.h"
#include "support/PageLines.h"
#include "support/TempFolder.h"
#include "support/WholeStore.h"

namespace quillory::search {
namespace {

using dictionary::Store;
using dictionary::Table;

std::vector<std::string> pageLines(const std::function<void(pages::PageFile&)>& write) {
    testing::TempFolder folder;
    const ui::FolderHandle opened(folder.path());
    pages::PageFile page(opened, "page.html");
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

// The kanji scans over the whole dictionary, as the tests below call them.
KanjiWordScan& kanjiWords() {
    static KanjiWordScan scan(testing::wholeStore());
    return scan;
}
int scanKanjiWords(Table tested, std::string_view term, pages::PageFile& page) {
    return kanjiWords().scan(tested, term, page);
}
int scanKanjiValues(Table tested, std::string_view term, pages::PageFile& page) {
    return search::scanKanjiValues(testing::wholeStore(), tested, term, page);
}

// The KanjiIndex of every row line, each checked to hold exactly that kanji's stored values.
std::vector<int> kanjiHits(Table tested, std::string_view term,
                           int (*scan)(Table, std::string_view, pages::PageFile&)) {
    int count = -1;
    const auto lines = pageLines([&](pages::PageFile& page) { count = scan(tested, term, page); });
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

// A table the word scans read: how many values it has, each of them, and the scan's hits for a
// term; the test takes words from every `step`-th value.
struct WordTable {
    Table tested;
    int count;
    int step;
    std::function<std::string_view(int)> value;
    std::function<std::vector<int>(std::string_view)> hits;
};

std::string shouted(std::string word) {
    for (char& c : word) {
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return word;
}

// The scans find their rows through a folded copy of the values; their hits must be exactly the
// rows whose stored value WordMatch accepts, for words from all over the dictionary, in any case,
// and for terms that span two values of the copy.
TEST(Scans, WordScansFindWhatWordMatchFinds) {
    const Store& store = testing::wholeStore();
    const auto kanji = [&store](Table tested) {
        return WordTable{
            tested, dictionary::kKanjiCount, 37,
            [&store, tested](int k) { return *store.kanjiText(tested, k); },
            [tested](std::string_view term) { return kanjiHits(tested, term, &scanKanjiWords); }};
    };
    const auto compound = [&store](Table tested) {
        return WordTable{
            tested, dictionary::kCompoundRowCount, 67,
            [&store, tested](int row) { return *store.compoundText(tested, row); },
            [tested](std::string_view term) { return compoundWords().hits(tested, term); }};
    };
    const WordTable tables[] = {
        kanji(Table::MeaningTable),           kanji(Table::OnReadingTable),
        kanji(Table::KunReadingTable),        compound(Table::CompoundMeaningTable),
        compound(Table::CompoundRomajiTable),
    };
    for (const WordTable& table : tables) {
        std::vector<std::string> terms = {"",    ",",         " ",       "\n",
                                          "--",  "HOLIDAY",   "Holi",    "REST",
                                          "Res", "\xc9T\xc9", "SAK\xc9", "PROT\xc9G\xc9"};
        for (int i = 0; i + 1 < table.count; i += table.step) {
            const auto words = wordsOf(table.value(i));
            for (const std::string& word : words) {
                terms.push_back(word);
                terms.push_back(shouted(word));
            }
            // The last word of one value and the first of the next, as the copy lays them out.
            const auto opening = wordsOf(table.value(i + 1));
            if (!words.empty() && !opening.empty()) {
                terms.push_back(words.back() + " \n " + opening.front());
            }
        }
        for (const std::string& term : terms) {
            SCOPED_TRACE(std::string(dictionary::tableName(table.tested)) + " '" + term + "'");
            std::vector<int> plain;
            for (int i = 0; i < table.count; ++i) {
                if (WordMatch(table.value(i), term)) {
                    plain.push_back(i);
                }
            }
            EXPECT_EQ(table.hits(term), plain);
        }
    }
}

// The folded copy of an array is made when a search first meets it built: as the start-up chain
// builds the shares one by one, each array's hits are the places WordMatch accepts once it is
// built, and none before.
TEST(Scans, WordsAreFoundInTheArraysBuiltSoFar) {
    Store store;
    WordFinder words(store);
    for (const dictionary::Share& share : dictionary::kShares) {
        share.build(store);
        for (const Table tested : {Table::MeaningTable, Table::KunReadingTable,
                                   Table::CompoundMeaningTable, Table::CompoundRomajiTable}) {
            for (int part = 0; part < dictionary::partCount(tested); ++part) {
                const dictionary::TextArray* values = store.textArray(tested, part);
                for (const std::string_view term : {"rest", "--", "HOLIDAY", ""}) {
                    std::vector<int> plain;
                    for (std::size_t place = 0; values != nullptr && place < values->size();
                         ++place) {
                        if (WordMatch((*values)[place], term)) {
                            plain.push_back(static_cast<int>(place));
                        }
                    }
                    EXPECT_EQ(words.hits(tested, part, term), plain)
                        << share.name << " " << dictionary::tableName(tested) << " " << part << " '"
                        << term << "'";
                }
            }
        }
    }
}

std::string foldedText(std::string_view text) {
    std::string folded;
    appendFolded(folded, text);
    return folded;
}

// Each compound row's reading, folded; nothing for the rows of a chunk not built.
using FoldedReadings = std::vector<std::optional<std::string>>;
FoldedReadings foldedReadings(const Store& store) {
    FoldedReadings readings;
    for (int row = 0; row < dictionary::kCompoundRowCount; ++row) {
        const auto reading = store.compoundText(Table::CompoundKanaTable, row);
        readings.push_back(reading ? std::optional(foldedText(*reading)) : std::nullopt);
    }
    return readings;
}

// The rows of the built chunks whose reading the kana search's rule finds, put as plainly as it
// can be: the reading is not empty and, folded, stands inside the folded term followed by ", ".
std::vector<int> plainKanaHits(const FoldedReadings& readings, std::string_view term) {
    const std::string text = foldedText(term) + ", ";
    std::vector<int> rows;
    for (int row = 0; row < dictionary::kCompoundRowCount; ++row) {
        const auto& reading = readings[static_cast<std::size_t>(row)];
        if (reading && !reading->empty() && text.find(*reading) != std::string::npos) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::string kanaReferences(std::initializer_list<int> codePoints) {
    std::string text;
    for (const int codePoint : codePoints) {
        text += "&#" + std::to_string(codePoint) + ";";
    }
    return text;
}

// Terms of every kind the pad composes, and some it cannot: each is looked up through the
// index and must find exactly what the plain rule finds.
std::vector<std::string> kanaTerms(const Store& store) {
    std::vector<std::string> terms = {
        // An empty term, and terms of no kana at all.
        "", ",", " ", ", ", ";", "&", "&#", "#", "8", "AB", "\xc9",
        // One kana, with and without its ";"; small kana; long vowels, and the long vowel mark.
        kanaReferences({12365}), "&#12365", kanaReferences({12387}), kanaReferences({12423}),
        kanaReferences({12365, 12423}), kanaReferences({12365, 12423, 12358}),
        kanaReferences({12365, 12421, 12358}), kanaReferences({12362, 12358}),
        kanaReferences({12358, 12358}), kanaReferences({12365, 12540}),
        // Kyuujitsu and shoukaijou; the ideographic comma between two readings.
        kanaReferences({12365, 12421, 12358, 12376, 12388}),
        kanaReferences({12375, 12423, 12358, 12363, 12356, 12376, 12423, 12358}),
        kanaReferences({12289}), " &#12289;"};
    // Every kana of the pad's range, one after the other.
    std::string everyKana;
    for (int codePoint = 12353; codePoint <= 12435; ++codePoint) {
        everyKana += kanaReferences({codePoint});
    }
    terms.push_back(everyKana);
    // Sixty kana: the long reading again and again, with "n" between.
    std::string sixty;
    while (sixty.size() < 60 * 8) {
        sixty += kanaReferences({12375, 12423, 12358, 12363, 12356, 12376, 12423, 12358, 12435});
    }
    terms.push_back(sixty.substr(0, 60 * 8));
    // Readings from all over the dictionary: whole, at the term's start or end, cut at either end,
    // run into the next, with a blank or ", " after them, and shouted.
    for (int row = 0; row + 1 < dictionary::kCompoundRowCount; row += 17) {
        const std::string reading(*store.compoundText(Table::CompoundKanaTable, row));
        const std::string next(*store.compoundText(Table::CompoundKanaTable, row + 1));
        terms.push_back(reading);
        terms.push_back(reading + ";");
        terms.push_back(reading + "; ");
        terms.push_back(reading + ", ");
        terms.push_back(kanaReferences({12435}) + reading);
        terms.push_back(reading + ";" + kanaReferences({12435}));
        terms.push_back(reading + ";" + next);
        if (reading.size() > 8) {
            terms.push_back(reading.substr(1));
            terms.push_back(reading.substr(8));
            terms.push_back(reading.substr(0, reading.size() - 1));
            terms.push_back(reading.substr(0, reading.size() - 8));
            terms.push_back(reading.substr(0, 7));
            terms.push_back(reading.substr(reading.size() - 7));
        }
        std::string shouted = reading;
        std::transform(shouted.begin(), shouted.end(), shouted.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
        terms.push_back(shouted);
    }
    // The readings that begin with a blank, and one that ends with ";".
    for (const int row : {0, 215, 2792}) {
        terms.emplace_back(*store.compoundText(Table::CompoundKanaTable, row));
    }
    return terms;
}

// The kana search finds its rows through an index of the folded readings; its hits must be exactly
// the rows whose reading the plain rule finds, over the whole dictionary.
TEST(Scans, CompoundKanaFindsWhatThePlainRuleFinds) {
    const Store& store = testing::wholeStore();
    const FoldedReadings readings = foldedReadings(store);
    CompoundKanaScan scan(store);
    int found = 0;
    for (const std::string& term : kanaTerms(store)) {
        const std::vector<int> plain = plainKanaHits(readings, term);
        EXPECT_EQ(scan.hits(term), plain) << "'" << term << "'";
        found += plain.empty() ? 0 : 1;
        for (const int row : plain) {
            EXPECT_TRUE(KanaMatch(*store.compoundText(Table::CompoundKanaTable, row), term));
        }
    }
    EXPECT_GT(found, 100) << "the terms find rows";
    EXPECT_EQ(scan.hits(kanaReferences({12365, 12421, 12358, 12376, 12388})),
              (std::vector<int>{0, 1844}));
}

// Readings of every shape, as another store may hold them: short ones, blanks, commas, letters in
// either case, the same reading in several rows, and readings that begin other readings.
TEST(Scans, CompoundKanaFindsWhatThePlainRuleFindsInReadingsOfAnyShape) {
    static const std::vector<std::string> shapes = {
        // Blank, short, and in either case.
        "", "a", "A", "ab", "AB", "aB", "b", ",", ", ", ",,", " ", "  ", ", , ", "x, ", "X, ", ";",
        // References, whole or cut, that begin one another.
        "&", "&#", "&#12365", "&#12365;", "&#12365;&#12365", "&#12365;&#12365;&#12365",
        "&#12365;&#12423", "&#12365;&#12423;&#12358", "&#12365;&#12423;&#12358;", "&#12365;, ",
        "5;&#1",
        // Windows-1252 letters that fold, and signs that do not.
        "\xc9", "\xe9", "\xc9t\xc9", "\xe9T\xe9", "\xd7", "\xf7", "\x8a", "\x9a", "\x9f", "\xff",
        // Repeats that overlap themselves.
        "zz", "abcabc", "abcabcabc", "bca", "cab"};
    std::vector<const char*> values;
    for (int i = 0; i < dictionary::chunkSize(19); ++i) {
        values.push_back(shapes[static_cast<std::size_t>(i) % shapes.size()].c_str());
    }
    Store store;
    store.build(Table::CompoundKanaTable, 19, values);
    CompoundKanaScan scan(store);
    std::vector<std::string> terms = {
        // Besides the shapes themselves, doubled, and between two letters (below): letters,
        "", "a", "A", "abcabc", "ABCABCABC", "\xc9T\xc9", "\xe9t\xe9", "\xd7\xf7", "\x8a\x9f", "x",
        // commas and references,
        ", ", ",", "&#12365;&#12365;&#12365;", "&#12365;&#12423;&#12358;", "&#12365;&#1",
        // and repeats.
        "zzz", "cabcab"};
    for (const std::string& shape : shapes) {
        terms.push_back(shape);
        terms.push_back(shape + shape);
        terms.push_back("q" + shape + "q");
    }
    const FoldedReadings readings = foldedReadings(store);
    for (const std::string& term : terms) {
        const std::vector<int> plain = plainKanaHits(readings, term);
        EXPECT_EQ(scan.hits(term), plain) << "'" << term << "'";
        for (const int row : plain) {
            EXPECT_GE(row, dictionary::chunkStart(19));
        }
    }
    // Shapes 1 to 3 ("a", "A", "ab") are the chunk's rows 1 to 3.
    const int start = dictionary::chunkStart(19);
    const std::vector<int> a = scan.hits("A");
    EXPECT_NE(std::find(a.begin(), a.end(), start + 1), a.end());
    EXPECT_NE(std::find(a.begin(), a.end(), start + 2), a.end());
    EXPECT_EQ(std::find(a.begin(), a.end(), start + 3), a.end());
    EXPECT_EQ(std::find(a.begin(), a.end(), start), a.end()) << "an empty reading";
}

// Chunks are filed as the scan finds them built: as the start-up chain builds the shares one by
// one, a scan made before them all finds the rows of the chunks built so far, and no others.
TEST(Scans, CompoundKanaFindsTheRowsOfTheChunksBuiltSoFar) {
    Store store;
    CompoundKanaScan scan(store);
    const std::vector<std::string> terms = kanaTerms(testing::wholeStore());
    EXPECT_TRUE(scan.hits(terms.back()).empty());
    for (const dictionary::Share& share : dictionary::kShares) {
        share.build(store);
        const FoldedReadings readings = foldedReadings(store);
        for (std::size_t i = 0; i < terms.size(); i += 13) {
            EXPECT_EQ(scan.hits(terms[i]), plainKanaHits(readings, terms[i]))
                << share.name << " '" << terms[i] << "'";
        }
    }
}

}  // namespace
}  // namespace quillory::search
