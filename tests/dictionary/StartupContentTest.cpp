// The start-up share: kanji numbers, readings and meanings of bands 0 to 2, compounds of chunk 0.
#include <gtest/gtest.h>

#include <vector>

#include "ContentFixture.h"

namespace quillory::dictionary::testing {
namespace {

class StartupContentTest : public ::testing::Test {
  protected:
    void SetUp() override { QUILLORY_REQUIRE_SHARE("Startup"); }
};

TEST_F(StartupContentTest, BuildsItsTwentyTwoArraysInOrderAndNothingElse) {
    Store store;
    buildShare("Startup", store);
    std::vector<ArrayId> expected;
    for (Table table : {Table::NelsonTable, Table::StrokeTable, Table::OnReadingTable,
                        Table::KunReadingTable, Table::MeaningTable, Table::KanjiNumberTable}) {
        for (int band = 0; band <= 2; ++band) {
            expected.push_back({table, band});
        }
    }
    for (Table table : {Table::CompoundKanaTable, Table::CompoundGlyphTable,
                        Table::CompoundRomajiTable, Table::CompoundMeaningTable}) {
        expected.push_back({table, 0});
    }
    EXPECT_EQ(store.buildRecord(), expected);
    EXPECT_FALSE(store.isBuilt(Table::GlyphTable, 0));
}

}  // namespace
}  // namespace quillory::dictionary::testing
