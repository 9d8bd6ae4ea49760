#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "dictionary/Rules.h"
#include "dictionary/Store.h"

namespace quillory::dictionary {
namespace {

TEST(TablesTest, BandsAndChunksTileTheirRows) {
    int next = 0;
    for (int band = 0; band < kBandCount; ++band) {
        EXPECT_EQ(kBandStart[static_cast<std::size_t>(band)], next) << "band " << band;
        next += kBandSize[static_cast<std::size_t>(band)];
    }
    EXPECT_EQ(next, kKanjiCount);
    next = 0;
    for (int chunk = 0; chunk < kChunkCount; ++chunk) {
        EXPECT_EQ(chunkStart(chunk), next) << "chunk " << chunk;
        next += chunkSize(chunk);
    }
    EXPECT_EQ(next, kCompoundRowCount);
}

TEST(RulesTest, BandRuleAtEveryBandEdge) {
    struct Case {
        int kanjiIndex;
        BandPlace place;
    };
    const Case cases[] = {{0, {0, 0}},    {79, {0, 79}},    {80, {1, 0}},     {239, {1, 159}},
                          {240, {2, 0}},  {439, {2, 199}},  {440, {3, 0}},    {824, {4, 184}},
                          {825, {5, 0}},  {1005, {5, 180}}, {1006, {6, 0}},   {1199, {6, 193}},
                          {1200, {7, 0}}, {1600, {9, 0}},   {1944, {10, 144}}};
    for (const Case& c : cases) {
        EXPECT_EQ(bandRule(c.kanjiIndex), c.place) << "KanjiIndex " << c.kanjiIndex;
    }
    EXPECT_FALSE(bandRule(-1));
    EXPECT_FALSE(bandRule(1945));
}

TEST(RulesTest, ChunkRuleAtEveryChunkEdge) {
    EXPECT_EQ(chunkRule(0), (ChunkPlace{0, 0}));
    EXPECT_EQ(chunkRule(319), (ChunkPlace{0, 319}));
    EXPECT_EQ(chunkRule(320), (ChunkPlace{1, 0}));
    EXPECT_EQ(chunkRule(679), (ChunkPlace{1, 359}));
    EXPECT_EQ(chunkRule(680), (ChunkPlace{2, 0}));
    EXPECT_EQ(chunkRule(2780), (ChunkPlace{9, 0}));
    EXPECT_EQ(chunkRule(3079), (ChunkPlace{9, 299}));
    EXPECT_EQ(chunkRule(5779), (ChunkPlace{18, 299}));
    EXPECT_EQ(chunkRule(5780), (ChunkPlace{19, 0}));
    EXPECT_EQ(chunkRule(5914), (ChunkPlace{19, 134}));
    EXPECT_FALSE(chunkRule(-1));
    EXPECT_FALSE(chunkRule(5915));
    // Taking the chunks in order visits every row once, in row order.
    for (int row = 0; row < kCompoundRowCount; ++row) {
        const auto place = chunkRule(row);
        ASSERT_TRUE(place);
        ASSERT_EQ(chunkStart(place->chunk) + place->index, row);
        ASSERT_LT(place->index, chunkSize(place->chunk));
    }
}

TEST(RulesTest, SlotRuleAtEveryEdge) {
    struct Case {
        int kanjiIndex;
        SlotPlace slot;
    };
    const Case cases[] = {
        {0, {0, 4, 0, 0}},        {79, {316, 4, 0, 316}},     {80, {320, 3, 1, 0}},
        {199, {677, 3, 1, 357}},  {200, {680, 3, 2, 0}},      {498, {1574, 3, 4, 294}},
        {900, {2780, 3, 9, 0}},   {999, {3077, 3, 9, 297}},   {1899, {5777, 3, 18, 297}},
        {1900, {5780, 3, 19, 0}}, {1944, {5912, 3, 19, 132}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(slotRule(c.kanjiIndex), c.slot) << "KanjiIndex " << c.kanjiIndex;
    }
    EXPECT_FALSE(slotRule(1945));
    // The slots tile the rows in KanjiIndex order and never cross a chunk boundary.
    int next = 0;
    for (int k = 0; k < kKanjiCount; ++k) {
        const SlotPlace slot = *slotRule(k);
        ASSERT_EQ(slot.firstRow, next) << "KanjiIndex " << k;
        ASSERT_LE(slot.firstIndex + slot.rowCount, chunkSize(slot.chunk)) << "KanjiIndex " << k;
        next += slot.rowCount;
    }
    EXPECT_EQ(next, kCompoundRowCount);
}

std::vector<const char*> texts(int count, const char* value) {
    return std::vector<const char*>(static_cast<std::size_t>(count), value);
}

TEST(StoreTest, EveryArrayIsAbsentUntilBuilt) {
    Store store;
    for (Table table : kAllTables) {
        for (int part = 0; part < partCount(table); ++part) {
            EXPECT_FALSE(store.isBuilt(table, part));
            EXPECT_EQ(store.textArray(table, part), nullptr);
            EXPECT_EQ(store.numberArray(table, part), nullptr);
        }
    }
    EXPECT_FALSE(store.kanjiText(Table::MeaningTable, 0));
    EXPECT_FALSE(store.kanjiNumber(Table::NelsonTable, 0));
    EXPECT_FALSE(store.compoundText(Table::CompoundKanaTable, 0));
    EXPECT_TRUE(store.buildRecord().empty());
    EXPECT_GT(store.absentReads(), 0) << "every read of an absent array is counted";
}

TEST(StoreTest, BuildOneArrayStoresTheValuesInOrderAndRecordsIt) {
    Store store;
    std::vector<std::int16_t> numbers(181);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = static_cast<std::int16_t>(826 + i);
    }
    store.build(Table::KanjiNumberTable, 5, numbers);
    auto meanings = texts(80, " x ");
    meanings[79] = " rain ";
    store.build(Table::MeaningTable, 0, meanings);
    store.build(Table::CompoundKanaTable, 19, texts(135, ""));

    EXPECT_EQ(store.kanjiNumber(Table::KanjiNumberTable, 825), 826);
    EXPECT_EQ(store.kanjiNumber(Table::KanjiNumberTable, 1005), 1006);
    EXPECT_FALSE(store.kanjiNumber(Table::KanjiNumberTable, 824));   // band 4 is absent
    EXPECT_FALSE(store.kanjiNumber(Table::KanjiNumberTable, 1006));  // band 6 is absent
    EXPECT_EQ(store.kanjiText(Table::MeaningTable, 79), " rain ");
    EXPECT_FALSE(store.kanjiText(Table::MeaningTable, 80));
    EXPECT_EQ(store.compoundText(Table::CompoundKanaTable, 5914), "");
    EXPECT_FALSE(store.compoundText(Table::CompoundKanaTable, 5779));
    EXPECT_EQ(store.textArray(Table::MeaningTable, 0)->size(), 80U);

    const std::vector<ArrayId> expected{
        {Table::KanjiNumberTable, 5}, {Table::MeaningTable, 0}, {Table::CompoundKanaTable, 19}};
    EXPECT_EQ(store.buildRecord(), expected);
}

TEST(StoreTest, ReadingTheOtherElementTypeGivesNothing) {
    Store store;
    store.build(Table::StrokeTable, 0, std::vector<std::int16_t>(80, 1));
    EXPECT_EQ(store.textArray(Table::StrokeTable, 0), nullptr);
    EXPECT_FALSE(store.kanjiText(Table::StrokeTable, 0));
    EXPECT_EQ(store.kanjiNumber(Table::StrokeTable, 0), 1);
}

TEST(StoreTest, RejectsAnArrayThatDoesNotFitAndLeavesItAbsent) {
    Store store;
    EXPECT_THROW(store.build(Table::MeaningTable, 1, texts(80, " x ")), std::logic_error);
    EXPECT_THROW(store.build(Table::StrokeTable, 1, texts(160, " x ")), std::logic_error);
    EXPECT_THROW(store.build(Table::MeaningTable, 1, std::vector<std::int16_t>(160, 1)),
                 std::logic_error);
    EXPECT_THROW(store.build(Table::MeaningTable, 11, texts(80, " x ")), std::logic_error);
    EXPECT_THROW(store.build(Table::CompoundGlyphTable, -1, texts(320, "")), std::logic_error);
    EXPECT_FALSE(store.isBuilt(Table::MeaningTable, 1));
    EXPECT_TRUE(store.buildRecord().empty());
}

TEST(StoreTest, ValuesGivenAsCStringsOutliveTheListTheyCameIn) {
    Store store;
    {
        auto values = texts(80, "");
        values[0] = " ";
        values[1] = "a  b ";
        values[79] = "\xE9t\xE9";
        store.build(Table::OnReadingTable, 0, values);
        std::fill(values.begin(), values.end(), "overwritten");
    }
    const TextArray& array = *store.textArray(Table::OnReadingTable, 0);
    EXPECT_EQ(array.at(0), " ");
    EXPECT_EQ(array.at(1), "a  b ");
    EXPECT_EQ(array.at(2), "");
    EXPECT_EQ(array.at(79), "\xE9t\xE9");
    EXPECT_THROW(array.at(80), std::out_of_range);
}

TEST(StoreTest, AnArrayIsBuiltOnlyOnce) {
    Store store;
    store.build(Table::MeaningTable, 0, texts(80, " first "));
    EXPECT_THROW(store.build(Table::MeaningTable, 0, texts(80, " second ")), std::logic_error);
    EXPECT_EQ(store.kanjiText(Table::MeaningTable, 0), " first ");
    EXPECT_EQ(store.buildRecord().size(), 1U);
}

}  // namespace
}  // namespace quillory::dictionary
