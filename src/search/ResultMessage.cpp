#include "search/ResultMessage.h"

#include <array>

namespace quillory::search {

namespace {

// One form of a message: the count (or not), a text, the term (or not), a closing text.
struct MessageForm {
    bool count;
    std::string_view before;
    bool term;
    std::string_view after;
};

// One kind's three forms.
struct MessageRow {
    MessageForm one;
    MessageForm several;
    MessageForm none;
};

constexpr MessageRow kEnglish{
    {true, " record matched search parameter '", true, "'"},
    {true, " records matched search parameter '", true, "'"},
    {false, "No records matched the search parameter '", true, "'"},
};

constexpr MessageForm kNelson{false, " Nelson ", true, " is ..."};
constexpr MessageForm kNumber{false, "Kanji number ", true, " is..."};
constexpr MessageForm kNoNumber{false, "0 records matched search parameter", false, ""};

// A row names its kind, so that the compiler checks the table is indexed by it.
struct KindMessages {
    SearchKind kind;
    MessageRow row;
};

constexpr std::array<KindMessages, kSearchKindCount> kMessages{{
    {SearchKind::English, kEnglish},
    {SearchKind::On,
     {
         {true, " Kanji was found with the on-yomi '", true, "'"},
         {true, " Kanji were found with the on-yomi '", true, "'"},
         {false, " No Kanji were found with the on-yomi '", true, "'"},
     }},
    {SearchKind::Kun,
     {
         {true, " Kanji was found with the kun-yomi '", true, "'"},
         {true, " Kanji were found with the kun-yomi '", true, "'"},
         {false, "No Kanji were found with the kun-yomi '", true, "'"},
     }},
    {SearchKind::Nelson, {kNelson, kNelson, kNoNumber}},
    {SearchKind::Number, {kNumber, kNumber, kNoNumber}},
    {SearchKind::Strokes,
     {
         {true, " Kanji was found with ", true, " strokes"},
         {true, " Kanji were found with ", true, " strokes"},
         {false, "No records found for ", true, " strokes"},
     }},
    {SearchKind::Compound, kEnglish},
    {SearchKind::Kana,
     {
         {true, " record matched search parameter '", false, ""},
         {true, " records matched search parameter '", false, ""},
         {false, "No records matched the search parameter '", false, ""},
     }},
}};

constexpr bool eachRowAtItsKind() {
    for (std::size_t index = 0; index < kMessages.size(); ++index) {
        if (static_cast<std::size_t>(kMessages[index].kind) != index) {
            return false;
        }
    }
    return true;
}
static_assert(eachRowAtItsKind(), "kMessages holds one row for each SearchKind, in its order");

}  // namespace

std::string ResultMessage(SearchKind kind, int hits, std::string_view term) {
    const MessageRow& row = kMessages.at(static_cast<std::size_t>(kind)).row;
    const MessageForm& form = hits == 0 ? row.none : hits == 1 ? row.one : row.several;
    std::string message = form.count ? std::to_string(hits) : std::string();
    message += form.before;
    if (form.term) {
        message += term;
    }
    message += form.after;
    return message;
}

}  // namespace quillory::search
