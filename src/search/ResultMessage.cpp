#include "search/ResultMessage.h"

#include <stdexcept>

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

// Each kind's row. A kind without one fails to compile, whatever the build's warnings: the switch
// must name them all.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr MessageRow messagesOf(SearchKind kind) {
    switch (kind) {
        case SearchKind::English:
            return kEnglish;
        case SearchKind::On:
            return {
                {true, " Kanji was found with the on-yomi '", true, "'"},
                {true, " Kanji were found with the on-yomi '", true, "'"},
                {false, " No Kanji were found with the on-yomi '", true, "'"},
            };
        case SearchKind::Kun:
            return {
                {true, " Kanji was found with the kun-yomi '", true, "'"},
                {true, " Kanji were found with the kun-yomi '", true, "'"},
                {false, "No Kanji were found with the kun-yomi '", true, "'"},
            };
        case SearchKind::Nelson:
            return {kNelson, kNelson, kNoNumber};
        case SearchKind::Number:
            return {kNumber, kNumber, kNoNumber};
        case SearchKind::Strokes:
            return {
                {true, " Kanji was found with ", true, " strokes"},
                {true, " Kanji were found with ", true, " strokes"},
                {false, "No records found for ", true, " strokes"},
            };
        case SearchKind::Compound:
            return kEnglish;
        case SearchKind::Kana:
            return {
                {true, " record matched search parameter '", false, ""},
                {true, " records matched search parameter '", false, ""},
                {false, "No records matched the search parameter '", false, ""},
            };
    }
    throw std::invalid_argument("no such kind of search");
}
#pragma GCC diagnostic pop

}  // namespace

std::string ResultMessage(SearchKind kind, int hits, std::string_view term) {
    const MessageRow row = messagesOf(kind);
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
