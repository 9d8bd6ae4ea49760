#include "quiz/TestRange.h"

#include <array>
#include <cstddef>

#include "dictionary/Tables.h"
#include "mainwindow/BandLists.h"

namespace quillory::quiz {

namespace {

struct Messages {
    std::string_view idle;
    std::string_view question;
};

// The status lines of each band, in band order.
constexpr std::array<Messages, dictionary::kBandCount> kMessages{{
    {"Testing the 80 Elementary School 1st Grade Kanji.",
     "Testing the 80 Elementary School 1st Grade Kanji."},
    {"Testing the 160 Elementary School 2nd Grade Kanji.",
     "Testing the 160 Elementary School 2nd Grade Kanji."},
    {"Testing the 200 Elementary School 3rd Grade Kanji.",
     "Testing the 200 Elementary School 3rd Grade Kanji."},
    {"Testing the 200 Elementary School 4th Grade Kanji.",
     "Testing the 200 Elementary School 4th Grade Kanji."},
    {"Testing the 185 Elementary School 5th Grade Kanji.",
     "Testing the 185 Elementary School 5th Grade Kanji."},
    {"Testing the 181 Elementary School 6th Grade Kanji.",
     "Testing the 181 Elementary School 6th Grade Kanji."},
    {"Testing essential kanji numbers 1007 to 1200.",
     "Testing Essential Kanji numbers 1007 to 1200."},
    {"Testing essential kanji numbers 1201 to 1400.",
     "Testing Essential Kanji numbers 1201 to 1400."},
    {"Testing essential kanji numbers 1401 to 1600.",
     "Testing Essential Kanji numbers 1401 to 1600."},
    {"Testing essential kanji numbers 1601 to 1800.",
     "Testing Essential Kanji numbers 1601 to 1800."},
    {"Testing essential kanji numbers 1801 to 1945.",
     "Testing Essential Kanji numbers 1801 to 1945."},
}};

}  // namespace

std::optional<TestRange> testRange(int listPosition) {
    const auto band = bandOfItem(listPosition);
    if (!band) {
        return std::nullopt;
    }
    const auto at = static_cast<std::size_t>(*band);
    return TestRange{*band, dictionary::kBandSize.at(at), dictionary::kBandStart.at(at),
                     kMessages.at(at).idle, kMessages.at(at).question};
}

}  // namespace quillory::quiz
