#include "quiz/TestPrompt.h"

namespace quillory::quiz {

namespace {

// Only the letters a to z: the other bytes of a reading (blanks, commas, "~", Windows-1252
// letters) stay as they are.
std::string raised(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

}  // namespace

std::optional<std::string> testPrompt(const dictionary::Store& store, int kanjiIndex,
                                      Criterion criterion) {
    using dictionary::Table;
    if (criterion == Criterion::Meaning) {
        const auto meaning = store.kanjiText(Table::MeaningTable, kanjiIndex);
        return meaning ? std::optional<std::string>(*meaning) : std::nullopt;
    }
    const auto on = store.kanjiText(Table::OnReadingTable, kanjiIndex);
    const auto kun = store.kanjiText(Table::KunReadingTable, kanjiIndex);
    if (!on || !kun) {
        return std::nullopt;
    }
    return raised(*on) + std::string(*kun);
}

}  // namespace quillory::quiz
