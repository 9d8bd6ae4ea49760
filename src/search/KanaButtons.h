#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillory {

// One kana button of the hiragana pad: its control name and caption, the code point of the
// hiragana it appends, the frame (1 to 3) that holds it, and its place within that frame in
// twips. Bold buttons head the rows of the kana table.
struct KanaButtonDesign {
    std::string_view name;
    std::string_view caption;
    int codePoint;
    int frame;
    int left;
    int top;
    int width;
    int height;
    bool bold;
};

// The pad's 75 buttons, frame by frame and row by row. The last row of Frame3 appends the small
// ya, yo, yu and tsu.
extern const std::array<KanaButtonDesign, 75> kKanaButtons;

// The character reference a button appends to the composed term: "&#", five digits and ";".
std::string kanaReference(int codePoint);

}  // namespace quillory
