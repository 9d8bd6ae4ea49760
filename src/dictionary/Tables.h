#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The eleven tables of the dictionary store and the fixed cut of each into bands (kanji tables)
// or chunks (compound tables).
namespace quillory::dictionary {

enum class Table : std::uint8_t {
    GlyphTable,
    KanjiNumberTable,
    OnReadingTable,
    KunReadingTable,
    MeaningTable,
    NelsonTable,
    StrokeTable,
    CompoundGlyphTable,
    CompoundKanaTable,
    CompoundRomajiTable,
    CompoundMeaningTable,  // stays last: the count below counts to it
};

inline constexpr int kTableCount = static_cast<int>(Table::CompoundMeaningTable) + 1;

// Every table, in Table's order, which is the order the store keeps them in.
inline constexpr std::array<Table, kTableCount> kAllTables = [] {
    std::array<Table, kTableCount> tables{};
    for (std::size_t index = 0; index < tables.size(); ++index) {
        tables.at(index) = static_cast<Table>(index);
    }
    return tables;
}();

// The table's name as the program and the dump tool spell it, e.g. "GlyphTable".
std::string_view tableName(Table table);

constexpr bool isCompoundTable(Table table) {
    return table >= Table::CompoundGlyphTable;
}

// KanjiNumberTable, NelsonTable and StrokeTable hold 16-bit integers; the others hold text.
constexpr bool isNumberTable(Table table) {
    return table == Table::KanjiNumberTable || table == Table::NelsonTable ||
           table == Table::StrokeTable;
}

inline constexpr int kKanjiCount = 1945;
inline constexpr int kBandCount = 11;
inline constexpr std::array<int, kBandCount> kBandSize{80,  160, 200, 200, 185, 181,
                                                       194, 200, 200, 200, 145};
// Each band starts where the one before it ends.
inline constexpr std::array<int, kBandCount> kBandStart = [] {
    std::array<int, kBandCount> starts{};
    for (std::size_t band = 1; band < starts.size(); ++band) {
        starts.at(band) = starts.at(band - 1) + kBandSize.at(band - 1);
    }
    return starts;
}();

inline constexpr int kCompoundRowCount = 5915;
inline constexpr int kChunkCount = 20;

constexpr int chunkStart(int chunk) {
    return chunk == 0 ? 0 : chunk == 1 ? 320 : 680 + 300 * (chunk - 2);
}

constexpr int chunkSize(int chunk) {
    return chunk == 0 ? 320 : chunk == 1 ? 360 : chunk == kChunkCount - 1 ? 135 : 300;
}

// Number of bands (kanji tables) or chunks (compound tables) of a table.
constexpr int partCount(Table table) {
    return isCompoundTable(table) ? kChunkCount : kBandCount;
}

// Rows of one band or chunk of a table; the caller keeps part within partCount(table).
constexpr int partSize(Table table, int part) {
    return isCompoundTable(table) ? chunkSize(part) : kBandSize.at(static_cast<std::size_t>(part));
}

}  // namespace quillory::dictionary
