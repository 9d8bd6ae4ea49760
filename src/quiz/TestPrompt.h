#pragma once

#include <optional>
#include <string>

#include "dictionary/Store.h"

namespace quillory::quiz {

// What the prompt line asks about a kanji: its readings or its meaning.
enum class Criterion { Readings, Meaning };

// The prompt of a kanji under a criterion, as stored: for the readings its On readings with the
// letters a to z raised, directly followed by its Kun readings (" KYU  yasumi , yasumu "); for
// the meaning the meaning (" rest , vacation "). Nothing for an index outside the dictionary.
std::optional<std::string> testPrompt(const dictionary::Store& store, int kanjiIndex,
                                      Criterion criterion);

}  // namespace quillory::quiz
