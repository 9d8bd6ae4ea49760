#include "quiz/QuestionDraw.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "support/FakeServices.h"
#include "support/WholeStore.h"

namespace quillory::testing {
namespace {

using dictionary::Table;

std::string_view glyph(int kanjiIndex) {
    return *wholeStore().kanjiText(Table::GlyphTable, kanjiIndex);
}

// Pearson's statistic of counts that should all be equal.
double chiSquare(const std::vector<int>& counts) {
    double total = 0;
    for (const int count : counts) {
        total += count;
    }
    const double expected = total / static_cast<double>(counts.size());
    double statistic = 0;
    for (const int count : counts) {
        statistic += (count - expected) * (count - expected) / expected;
    }
    return statistic;
}

// The 99.9 % points of the chi-square distribution: a fair draw exceeds them once in a thousand.
constexpr double kChiSquareLimit2 = 13.816;    // 2 degrees of freedom
constexpr double kChiSquareLimit79 = 123.594;  // 79 degrees of freedom

TEST(QuestionDrawTest, DrawsAreUniformOverTheSlotsAndTheBand) {
    FakeServices fakes;
    fakes.seedRandom(19);
    ui::RandomSource& random = fakes.services().random;
    std::vector<int> rightSlots(3), rightAnswers(80);
    std::array<std::vector<int>, 3> slotCandidates{std::vector<int>(80), std::vector<int>(80),
                                                   std::vector<int>(80)};
    for (int i = 0; i < 30000; ++i) {
        const auto question = quiz::drawQuestion(wholeStore(), 0, random);
        ASSERT_TRUE(question.has_value());
        const auto& [a, b, c] = question->candidates;
        ASSERT_TRUE(glyph(a) != glyph(b) && glyph(a) != glyph(c) && glyph(b) != glyph(c))
            << a << " " << b << " " << c;
        ++rightSlots[static_cast<std::size_t>(question->rightSlot)];
        ++rightAnswers[static_cast<std::size_t>(
            question->candidates[static_cast<std::size_t>(question->rightSlot)])];
        for (std::size_t slot = 0; slot < 3; ++slot) {
            ++slotCandidates[slot][static_cast<std::size_t>(question->candidates[slot])];
        }
    }
    EXPECT_LT(chiSquare(rightSlots), kChiSquareLimit2);
    EXPECT_LT(chiSquare(rightAnswers), kChiSquareLimit79);
    for (const auto& counts : slotCandidates) {
        EXPECT_LT(chiSquare(counts), kChiSquareLimit79);
    }
}

TEST(QuestionDrawTest, TwoKanjiOfOneCharacterAreDrawnButNeverTogether) {
    ASSERT_EQ(glyph(457), glyph(514));
    FakeServices fakes;
    fakes.seedRandom(514);
    std::set<int> drawn;
    for (int i = 0; i < 5000; ++i) {
        const auto question = quiz::drawQuestion(wholeStore(), 3, fakes.services().random);
        ASSERT_TRUE(question.has_value());
        const std::set<int> three(question->candidates.begin(), question->candidates.end());
        ASSERT_FALSE(three.contains(457) && three.contains(514));
        for (const int k : three) {
            ASSERT_TRUE(440 <= k && k <= 639) << k;
        }
        drawn.insert(three.begin(), three.end());
    }
    EXPECT_TRUE(drawn.contains(457));
    EXPECT_TRUE(drawn.contains(514));
}

struct Draws {
    int band;
    std::vector<int> queued;  // what below() gives, in order
    int rightSlot;
    std::array<std::int16_t, 3> candidates;
};

// The right slot is drawn first; the later candidates are drawn among the kanji left over, so
// a drawn position skips the kanji already shown and those of the same character.
const Draws kDraws[] = {
    {0, {2, 5, 0, 0}, 2, {5, 0, 1}},
    {0, {0, 79, 78, 77}, 0, {79, 78, 77}},
    {10, {1, 144, 0, 142}, 1, {1944, 1800, 1943}},
    // 457 holds the character of 514: the 74th kanji left over is 515, not 514.
    {3, {0, 17, 73, 0}, 0, {457, 515, 440}},
};

TEST(QuestionDrawTest, TheSlotComesFirstAndLaterCandidatesSkipTheCharactersShown) {
    for (const Draws& draws : kDraws) {
        SCOPED_TRACE("band " + std::to_string(draws.band));
        FakeServices fakes;
        for (const int value : draws.queued) {
            fakes.queueDraws({value});
        }
        const auto question = quiz::drawQuestion(wholeStore(), draws.band, fakes.services().random);
        ASSERT_TRUE(question.has_value());
        EXPECT_EQ(question->rightSlot, draws.rightSlot);
        EXPECT_EQ(question->candidates, draws.candidates);
    }
}

TEST(QuestionDrawTest, ABandOfFewerThanThreeCharactersOrNoneAsksNothing) {
    // Band 0 made of two characters only, and of three.
    std::array<const char*, 80> two{}, three{};
    for (std::size_t i = 0; i < 80; ++i) {
        two[i] = i % 2 == 0 ? "&#20241" : "&#20001";
        three[i] = i == 40 ? "&#19977" : two[i];
    }
    dictionary::Store twoGlyphs, threeGlyphs, empty;
    twoGlyphs.build(Table::GlyphTable, 0, two);
    threeGlyphs.build(Table::GlyphTable, 0, three);
    FakeServices fakes;
    fakes.seedRandom(3);
    ui::RandomSource& random = fakes.services().random;

    EXPECT_FALSE(quiz::drawQuestion(twoGlyphs, 0, random).has_value());
    EXPECT_FALSE(quiz::drawQuestion(empty, 0, random).has_value());
    const auto question = quiz::drawQuestion(threeGlyphs, 0, random);
    ASSERT_TRUE(question.has_value());
    const std::set<std::string_view> shown{
        three[static_cast<std::size_t>(question->candidates[0])],
        three[static_cast<std::size_t>(question->candidates[1])],
        three[static_cast<std::size_t>(question->candidates[2])]};
    EXPECT_EQ(shown.size(), 3U);
}

}  // namespace
}  // namespace quillory::testing
