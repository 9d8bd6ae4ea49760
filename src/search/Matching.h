#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The match rules of the searches. Every rule ignores letter case through one Windows-1252 fold,
// the same for every user and every machine: no locale takes part.
namespace quillory::search {

// The lower-case form of one Windows-1252 character: A-Z, À-Þ (but ×), Š, Œ, Ž and Ÿ fold to
// their small letters; every other byte stands for itself.
unsigned char foldCase(unsigned char character);

// Appends the text to `to`, each character folded.
void appendFolded(std::string& to, std::string_view text);

// The two texts are equal when case is ignored.
bool equalIgnoringCase(std::string_view left, std::string_view right);

// The meaning and reading searches: the value holds a blank, the term and a blank, next to each
// other, anywhere. An empty term seeks two blanks in a row; an empty value never matches.
bool WordMatch(std::string_view value, std::string_view term);

// The number searches: the term equals the stored number's decimal text ("7" finds 7; "07",
// "7.0", "+7" and "" find nothing). The term is never read as a number.
bool ValueMatch(std::int16_t stored, std::string_view term);

// The kana search: the stored reading is not empty and stands inside the composed term followed
// by kKanaTermEnd. The search finds its rows through KanaReadings, which must agree with this
// plain rule.
inline constexpr std::string_view kKanaTermEnd = ", ";
bool KanaMatch(std::string_view kanaValue, std::string_view composedKana);

}  // namespace quillory::search
