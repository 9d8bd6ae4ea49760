#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "dictionary/Store.h"
#include "ui/Services.h"

namespace quillory::quiz {

inline constexpr int kSlotCount = 3;

// One question of the test: three kanji of one band, one in each slot, and the slot whose
// prompt is shown, which holds the right answer.
struct Question {
    int rightSlot;                                    // 0, 1 or 2
    std::array<std::int16_t, kSlotCount> candidates;  // KanjiIndex of each slot
};

// Draws a question over a band: first the right slot, then the first candidate from the whole
// band, the second from the band's kanji whose glyph differs from the first one's, the third from
// those whose glyph differs from both, each uniformly. The three therefore show three different
// characters, though two kanji of a band may share one. Nothing when the band is not built or
// holds fewer than three different glyphs.
std::optional<Question> drawQuestion(const dictionary::Store& store, int band,
                                     ui::RandomSource& random);

}  // namespace quillory::quiz
