#pragma once

#include <optional>
#include <string_view>

namespace quillory::quiz {

// The band a test draws its kanji from, as one item of the "Test Range" list names it, and the
// two status lines of that item: one while the test waits, one while it asks.
struct TestRange {
    int band;
    int size;   // kanji in the band
    int start;  // KanjiIndex of the band's first kanji
    std::string_view idleMessage;
    std::string_view questionMessage;
};

// The range of a list position; nothing for the separator or a position outside the list.
std::optional<TestRange> testRange(int listPosition);

}  // namespace quillory::quiz
