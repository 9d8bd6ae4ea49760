#pragma once

#include <optional>
#include <string_view>

// How the two print-range boxes are read: the same for the main window's Print Range and for
// the print host's start-up page.
namespace quillory {

// A box's text as a number: optional blanks, an optional sign, decimal digits with an optional
// "." and further digits, optional blanks; nothing else (no exponent, hex, inf, nan or
// thousands separator), read the same whatever the locale. Nothing for any other text, and for
// a number too large to hold, however long the text.
std::optional<double> entryNumber(std::string_view text);

// The first and last KanjiIndex of a range.
struct KanjiRange {
    int first;
    int last;
    bool operator==(const KanjiRange&) const = default;
};

// The range of two entries when both lie from 1 to `highestNumber`: each entry minus one, a
// value exactly halfway going to the even neighbour (1.5 gives 0, 2.5 gives 2). Nothing when
// either lies outside, or is not a number at all.
std::optional<KanjiRange> kanjiRange(double from, double to, int highestNumber);

}  // namespace quillory
