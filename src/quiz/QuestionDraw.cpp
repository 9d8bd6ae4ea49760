#include "quiz/QuestionDraw.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "dictionary/Tables.h"

namespace quillory::quiz {

namespace {

// The positions in the band whose glyph is none of `taken`.
std::vector<int> glyphsOtherThan(const dictionary::TextArray& glyphs,
                                 std::initializer_list<std::string_view> taken) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        bool free = true;
        for (const std::string_view glyph : taken) {
            free = free && glyphs[i] != glyph;
        }
        if (free) {
            positions.push_back(static_cast<int>(i));
        }
    }
    return positions;
}

int drawFrom(const std::vector<int>& positions, ui::RandomSource& random) {
    return positions[static_cast<std::size_t>(random.below(static_cast<int>(positions.size())))];
}

}  // namespace

std::optional<Question> drawQuestion(const dictionary::Store& store, int band,
                                     ui::RandomSource& random) {
    if (band < 0 || band >= dictionary::kBandCount) {
        return std::nullopt;
    }
    const dictionary::TextArray* glyphs = store.textArray(dictionary::Table::GlyphTable, band);
    if (glyphs == nullptr || glyphs->empty()) {
        return std::nullopt;
    }
    Question question{};
    question.rightSlot = random.below(kSlotCount);

    const int first = random.below(static_cast<int>(glyphs->size()));
    const std::string_view firstGlyph = (*glyphs)[static_cast<std::size_t>(first)];
    const std::vector<int> second = glyphsOtherThan(*glyphs, {firstGlyph});
    if (second.empty()) {
        return std::nullopt;
    }
    const int secondDrawn = drawFrom(second, random);
    const std::string_view secondGlyph = (*glyphs)[static_cast<std::size_t>(secondDrawn)];
    const std::vector<int> third = glyphsOtherThan(*glyphs, {firstGlyph, secondGlyph});
    if (third.empty()) {
        return std::nullopt;
    }
    const int thirdDrawn = drawFrom(third, random);

    const int start = dictionary::kBandStart.at(static_cast<std::size_t>(band));
    question.candidates = {static_cast<std::int16_t>(start + first),
                           static_cast<std::int16_t>(start + secondDrawn),
                           static_cast<std::int16_t>(start + thirdDrawn)};
    return question;
}

}  // namespace quillory::quiz
