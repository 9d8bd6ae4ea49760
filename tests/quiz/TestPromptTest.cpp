#include "quiz/TestPrompt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/WholeStore.h"

namespace quillory::testing {
namespace {

using quiz::Criterion;

struct Prompt {
    int kanjiIndex;
    Criterion criterion;
    std::optional<std::string> expected;
};

// The On readings raised and met by the Kun readings with their blanks; " -- " stays as stored.
const Prompt kPrompts[] = {
    {0, Criterion::Readings, " KYU  yasumi , yasumu "},
    {0, Criterion::Meaning, " rest , vacation "},
    {360, Criterion::Readings, " --  hata , hatake , batake "},
    {1945, Criterion::Meaning, std::nullopt},
    {-1, Criterion::Readings, std::nullopt},
};

TEST(TestPromptTest, ReadingsOrMeaningOfAKanji) {
    for (const Prompt& prompt : kPrompts) {
        SCOPED_TRACE("kanji " + std::to_string(prompt.kanjiIndex));
        EXPECT_EQ(quiz::testPrompt(wholeStore(), prompt.kanjiIndex, prompt.criterion),
                  prompt.expected);
    }
}

}  // namespace
}  // namespace quillory::testing
