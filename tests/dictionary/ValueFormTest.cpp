#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

#include "ContentFixture.h"
#include "ValueForms.h"

namespace quillory::dictionary::testing {
namespace {

int firstRow(Table table, int part) {
    return isCompoundTable(table) ? chunkStart(part) : kBandStart[static_cast<std::size_t>(part)];
}

// Every value of every built array keeps its table's form, but for the listed departures, each
// of which really departs.
TEST(ValueFormTest, EveryBuiltValueKeepsItsFormButTheListedDepartures) {
    std::map<std::pair<Table, int>, std::string_view> departures;
    for (const Departure& d : allDepartures()) {
        EXPECT_TRUE(departures.emplace(std::pair{d.table, d.row}, d.why).second)
            << tableName(d.table) << " row " << d.row << " is listed twice";
    }
    const Store& store = wholeStore();
    for (Table table : kAllTables) {
        for (int part = 0; part < partCount(table); ++part) {
            const TextArray* texts = store.textArray(table, part);
            const NumberArray* numbers = store.numberArray(table, part);
            for (int i = 0; i < partSize(table, part) && (texts || numbers); ++i) {
                const int row = firstRow(table, part) + i;
                const auto index = static_cast<std::size_t>(i);
                const auto problem = texts ? textFormProblem(table, row, (*texts)[index])
                                           : numberFormProblem(table, row, (*numbers)[index]);
                const auto listed = departures.find({table, row});
                if (listed == departures.end()) {
                    EXPECT_FALSE(problem)
                        << tableName(table) << " row " << row << " " << problem.value_or("");
                } else {
                    EXPECT_TRUE(problem)
                        << tableName(table) << " row " << row << " is listed as departing ("
                        << listed->second << ") but keeps the form";
                }
            }
        }
    }
}

// A compound row is blank in all four compound tables or in none.
TEST(ValueFormTest, CompoundRowsAreBlankInAllFourTablesOrNone) {
    const Store& store = wholeStore();
    for (int chunk = 0; chunk < kChunkCount; ++chunk) {
        const TextArray* glyphs = store.textArray(Table::CompoundGlyphTable, chunk);
        const TextArray* kana = store.textArray(Table::CompoundKanaTable, chunk);
        const TextArray* romaji = store.textArray(Table::CompoundRomajiTable, chunk);
        const TextArray* meanings = store.textArray(Table::CompoundMeaningTable, chunk);
        ASSERT_TRUE(glyphs && kana && romaji && meanings) << "chunk " << chunk;
        for (std::size_t i = 0; i < glyphs->size(); ++i) {
            const bool blank = (*glyphs)[i].empty();
            EXPECT_EQ((*kana)[i].empty(), blank) << "CompoundRow " << chunkStart(chunk) + int(i);
            EXPECT_EQ((*romaji)[i].empty(), blank) << "CompoundRow " << chunkStart(chunk) + int(i);
            EXPECT_EQ((*meanings)[i].empty(), blank)
                << "CompoundRow " << chunkStart(chunk) + int(i);
        }
    }
}

// Within each slot the filled rows come first and the blank rows close it.
TEST(ValueFormTest, NoSlotHasABlankRowBeforeAFilledOne) {
    for (int k = 0; k < kKanjiCount; ++k) {
        const int first = k < 80 ? 4 * k : 3 * k + 80;
        const int count = k < 80 ? 4 : 3;
        bool blankSeen = false;
        for (int row = first; row < first + count; ++row) {
            const auto glyph = textAt(Table::CompoundGlyphTable, row);
            if (!glyph) {
                break;
            }
            EXPECT_FALSE(blankSeen && !glyph->empty()) << "KanjiIndex " << k << " row " << row;
            blankSeen = blankSeen || glyph->empty();
        }
    }
}

}  // namespace
}  // namespace quillory::dictionary::testing
