#include <gtest/gtest.h>

#include <string_view>

#include "search/ResultMessage.h"

namespace quillory::search {
namespace {

TEST(ResultMessage, EveryKindInItsThreeForms) {
    struct Case {
        SearchKind kind;
        int hits;
        std::string_view term;
        std::string_view message;
    };
    const Case cases[] = {
        {SearchKind::English, 1, "rest", "1 record matched search parameter 'rest'"},
        {SearchKind::English, 3, "rest", "3 records matched search parameter 'rest'"},
        {SearchKind::English, 0, "", "No records matched the search parameter ''"},
        {SearchKind::On, 1, "zen", "1 Kanji was found with the on-yomi 'zen'"},
        {SearchKind::On, 7, "zen", "7 Kanji were found with the on-yomi 'zen'"},
        {SearchKind::On, 0, "x", " No Kanji were found with the on-yomi 'x'"},
        {SearchKind::Kun, 1, "kome", "1 Kanji was found with the kun-yomi 'kome'"},
        {SearchKind::Kun, 470, "--", "470 Kanji were found with the kun-yomi '--'"},
        {SearchKind::Kun, 0, "kome", "No Kanji were found with the kun-yomi 'kome'"},
        {SearchKind::Nelson, 1, "7", " Nelson 7 is ..."},
        {SearchKind::Nelson, 2, "9", " Nelson 9 is ..."},
        {SearchKind::Nelson, 0, "07", "0 records matched search parameter"},
        {SearchKind::Number, 1, "1945", "Kanji number 1945 is..."},
        {SearchKind::Number, 0, "01", "0 records matched search parameter"},
        {SearchKind::Strokes, 1, "5", "1 Kanji was found with 5 strokes"},
        {SearchKind::Strokes, 3, "22", "3 Kanji were found with 22 strokes"},
        {SearchKind::Strokes, 0, "", "No records found for  strokes"},
        {SearchKind::Compound, 1, "a b", "1 record matched search parameter 'a b'"},
        {SearchKind::Compound, 3, "holiday", "3 records matched search parameter 'holiday'"},
        {SearchKind::Compound, 0, "holi", "No records matched the search parameter 'holi'"},
        {SearchKind::Kana, 1, "&#12354;", "1 record matched search parameter '"},
        {SearchKind::Kana, 3, "&#12354;", "3 records matched search parameter '"},
        {SearchKind::Kana, 0, "&#12354;", "No records matched the search parameter '"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResultMessage(c.kind, c.hits, c.term), c.message);
    }
}

}  // namespace
}  // namespace quillory::search
