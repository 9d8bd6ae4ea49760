// Every share's content against its facts (the shares/*Facts.cpp files) and against the exact
// and supplied values kept for it in tools/content/.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ShareFacts.h"

namespace quillory::dictionary::testing {
namespace {

class ShareContentTest : public ::testing::TestWithParam<const ShareFacts*> {
  protected:
    const ShareFacts& facts() const { return *GetParam(); }
};

// --- the hand-kept values ---------------------------------------------------------------------

struct KeptValue {
    std::string where;  // file and line, for a failure
    Table table;
    int row;
    std::string value;  // text in Windows-1252, a number, or "=<row>"
};

std::string windows1252(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0xC2 && lead <= 0xC3 && i + 1 < utf8.size()) {
            // U+0080 to U+00FF: one byte in Windows-1252 where it matters here (é).
            out += static_cast<char>(((lead & 0x03U) << 6) |
                                     (static_cast<unsigned char>(utf8[++i]) & 0x3FU));
        } else {
            out += static_cast<char>(lead);
        }
    }
    return out;
}

// The values of tools/content/<folder>/<share>.tsv: "<table> TAB <row> TAB <value>" lines.
std::vector<KeptValue> keptValues(std::string_view folder, std::string_view share) {
    const std::string path = std::string(QUILLORY_CONTENT_DIR) + "/" + std::string(folder) + "/" +
                             std::string(share) + ".tsv";
    std::ifstream in(path);
    std::vector<KeptValue> values;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string table, row, value;
        std::getline(fields, table, '\t');
        std::getline(fields, row, '\t');
        std::getline(fields, value);
        const auto known = std::find_if(kAllTables.begin(), kAllTables.end(),
                                        [&](Table t) { return tableName(t) == table; });
        EXPECT_NE(known, kAllTables.end()) << path << ":" << number;
        if (known == kAllTables.end()) {
            continue;
        }
        if (value.size() >= 2 && value.front() == '"') {
            value = windows1252(value.substr(1, value.size() - 2));
        }
        values.push_back({path + ":" + std::to_string(number), *known, std::stoi(row), value});
    }
    return values;
}

void expectKept(const KeptValue& kept) {
    const Store& store = wholeStore();
    auto text = [&](int row) { return textAt(kept.table, row); };
    if (kept.value.starts_with("=")) {
        const int other = std::stoi(kept.value.substr(1));
        if (isNumberTable(kept.table)) {
            EXPECT_EQ(store.kanjiNumber(kept.table, kept.row), store.kanjiNumber(kept.table, other))
                << kept.where;
        } else if (text(other)) {
            EXPECT_EQ(text(kept.row), text(other)) << kept.where;
        }
    } else if (isNumberTable(kept.table)) {
        EXPECT_EQ(store.kanjiNumber(kept.table, kept.row), std::stoi(kept.value)) << kept.where;
    } else {
        EXPECT_EQ(text(kept.row), kept.value) << kept.where;
    }
}

TEST_P(ShareContentTest, HoldsTheExactAndSuppliedValuesAsKept) {
    const auto exact = keptValues("exact", facts().share);
    EXPECT_FALSE(exact.empty()) << "no exact values read from " << QUILLORY_CONTENT_DIR;
    for (const KeptValue& kept : exact) {
        expectKept(kept);
    }
    for (const KeptValue& kept : keptValues("supplied", facts().share)) {
        expectKept(kept);
    }
}

// --- the facts --------------------------------------------------------------------------------

TEST_P(ShareContentTest, BuildsItsArraysInOrderAndNothingElse) {
    Store store;
    buildShare(facts().share, store);
    EXPECT_EQ(store.buildRecord(), facts().arrays);
    for (const ArrayId& array : facts().arrays) {
        const std::size_t size = isNumberTable(array.table)
                                     ? store.numberArray(array.table, array.part)->size()
                                     : store.textArray(array.table, array.part)->size();
        EXPECT_EQ(size, static_cast<std::size_t>(partSize(array.table, array.part)))
            << tableName(array.table) << " " << array.part;
    }
}

TEST_P(ShareContentTest, HoldsTheNamedValues) {
    for (const TextAt& t : facts().texts) {
        EXPECT_EQ(textAt(t.table, t.row), t.value) << tableName(t.table) << " " << t.row;
    }
    for (const NumberAt& n : facts().numbers) {
        EXPECT_EQ(wholeStore().kanjiNumber(n.table, n.row), n.value)
            << tableName(n.table) << " " << n.row;
    }
    for (const RowPair& p : facts().pairs) {
        auto value = [&](int row) -> std::optional<std::string> {
            if (isNumberTable(p.table)) {
                const auto number = wholeStore().kanjiNumber(p.table, row);
                return number ? std::optional(std::to_string(*number)) : std::nullopt;
            }
            const auto text = textAt(p.table, row);
            return text ? std::optional(std::string(*text)) : std::nullopt;
        };
        if (const auto other = value(p.other)) {
            EXPECT_EQ(*value(p.row) == *other, p.same)
                << tableName(p.table) << " rows " << p.row << " and " << p.other;
        }
    }
}

TEST_P(ShareContentTest, ValuesStandOnlyInTheirRows) {
    for (const RowsCase& c : facts().rows) {
        EXPECT_EQ(rowsWhere(c.table, c.first, c.last, c.holds), c.rows)
            << tableName(c.table) << " " << c.first << "-" << c.last << ": " << c.what;
    }
    for (const CountCase& c : facts().counts) {
        EXPECT_EQ(rowsWhere(c.table, c.first, c.last, c.holds).size(), c.count)
            << tableName(c.table) << " " << c.first << "-" << c.last << ": " << c.what;
    }
}

std::vector<int> numbersFrom(Table table, int first, int last) {
    std::vector<int> numbers;
    for (int row = first; row <= last; ++row) {
        numbers.push_back(*wholeStore().kanjiNumber(table, row));
    }
    return numbers;
}

TEST_P(ShareContentTest, NumbersKeepTheirBoundsAndOrder) {
    for (const NumberRows& n : facts().numberRows) {
        std::vector<int> rows;
        for (int row = n.first; row <= n.last; ++row) {
            if (wholeStore().kanjiNumber(n.table, row) == n.value) {
                rows.push_back(row);
            }
        }
        EXPECT_EQ(rows, n.rows) << tableName(n.table) << " " << n.value;
    }
    for (const NumberBounds& b : facts().bounds) {
        const auto numbers = numbersFrom(b.table, b.first, b.last);
        EXPECT_EQ(*std::min_element(numbers.begin(), numbers.end()), b.least)
            << tableName(b.table) << " " << b.first << "-" << b.last;
        EXPECT_EQ(*std::max_element(numbers.begin(), numbers.end()), b.greatest)
            << tableName(b.table) << " " << b.first << "-" << b.last;
    }
    for (const Falls& f : facts().falls) {
        const auto numbers = numbersFrom(f.table, f.first, f.last);
        std::vector<int> rows;
        for (std::size_t i = 1; i < numbers.size(); ++i) {
            if (numbers[i] <= numbers[i - 1]) {
                rows.push_back(f.first + static_cast<int>(i));
            }
        }
        EXPECT_EQ(rows, f.rows) << tableName(f.table) << " " << f.first << "-" << f.last;
    }
}

TEST_P(ShareContentTest, OnlyTheNamedValuesRepeat) {
    for (const Repeats& r : facts().repeats) {
        std::map<std::string, std::vector<int>> rowsOf;
        for (int row = r.first; row <= r.last; ++row) {
            const std::string value = isNumberTable(r.table)
                                          ? std::to_string(*wholeStore().kanjiNumber(r.table, row))
                                          : std::string(*textAt(r.table, row));
            if (!value.empty()) {
                rowsOf[value].push_back(row);
            }
        }
        std::vector<std::vector<int>> groups;
        for (const auto& entry : rowsOf) {
            if (entry.second.size() > 1) {
                groups.push_back(entry.second);
            }
        }
        std::sort(groups.begin(), groups.end());
        EXPECT_EQ(groups, r.groups) << tableName(r.table) << " " << r.first << "-" << r.last;
    }
}

TEST_P(ShareContentTest, SlotsListTheirCompoundsInOrder) {
    expectSlotCompounds(facts().slots, facts().slotRowsCheckedApart);
}

TEST_P(ShareContentTest, CompoundsHoldTheKanjiOfTheirSlot) {
    for (const SlotKanji& s : facts().slotKanji) {
        std::vector<int> lacking;
        for (int row = s.first; row <= s.last; ++row) {
            const int kanjiIndex = row < 320 ? row / 4 : (row - 80) / 3;
            const auto kanji = textAt(Table::GlyphTable, kanjiIndex);
            const std::string glyphs(*textAt(Table::CompoundGlyphTable, row));
            if (kanji && !glyphs.empty()) {
                const std::string reference(kanji->substr(kanji->find('&')));
                if ((";" + glyphs + ";").find(";" + reference + ";") == std::string::npos) {
                    lacking.push_back(row);
                }
            }
        }
        EXPECT_EQ(lacking, s.lacking) << s.first << "-" << s.last;
    }
}

TEST_P(ShareContentTest, LongestValuesAndTheirRows) {
    expectLongest(facts().longest);
}

TEST_P(ShareContentTest, SearchesFindExactlyTheirRows) {
    for (const SearchCase& s : facts().searches) {
        EXPECT_EQ(wordSearch(s.table, s.term, s.first, s.last), s.rows)
            << tableName(s.table) << " \"" << s.term << "\"";
    }
    for (const RowSearch& r : facts().rowSearches) {
        const auto found = wordSearch(r.table, r.term, r.first, r.last);
        EXPECT_EQ(std::ranges::count(found, r.row), r.finds ? 1 : 0)
            << tableName(r.table) << " \"" << r.term << "\" must " << (r.finds ? "" : "not ")
            << "find " << r.row;
    }
    for (const KanaCase& k : facts().kana) {
        const std::string term = references(k.term) + (k.endsOpen ? ";" : "");
        EXPECT_EQ(kanaSearch(term, k.first, k.last), k.rows) << k.term;
    }
}

const ShareFacts* const kEveryShare[] = {&kStartupFacts,
                                         &kSplashFacts,
                                         &kMainWindowFacts,
                                         &kCompoundsWindowFacts,
                                         &kPrintHostFacts,
                                         &kResultsWindowFacts,
                                         &kGradeTableWindowFacts,
                                         &kForm4Facts,
                                         &kForm5Facts,
                                         &kForm6Facts,
                                         &kForm7Facts};

INSTANTIATE_TEST_SUITE_P(Shares, ShareContentTest, ::testing::ValuesIn(kEveryShare),
                         [](const ::testing::TestParamInfo<const ShareFacts*>& shareParam) {
                             return std::string(shareParam.param->share);
                         });

}  // namespace
}  // namespace quillory::dictionary::testing
