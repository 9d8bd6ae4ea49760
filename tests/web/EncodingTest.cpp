#include <gtest/gtest.h>

#include "web/screen/Encoding.h"

namespace quillory::web {
namespace {

struct Case {
    std::string in;
    std::string out;
};

TEST(Encoding, DisplayTextIsUtf8WithCharacterReferencesResolved) {
    const std::vector<Case> cases = {
        {"rest , vacation", "rest , vacation"},
        {"caf\xE9", "caf\xC3\xA9"},
        {"\x80 \x85 \x9F", "\xE2\x82\xAC \xE2\x80\xA6 \xC5\xB8"},
        {"\x81", "\xC2\x81"},         // undefined: the control character
        {"&#20241", "\xE4\xBC\x91"},  // no closing ";"
        {"&#20241;&#26412x",
         "\xE4\xBC\x91\xE6\x9C\xAC"
         "x"},                             // joined by ";"
        {"&#128512", "\xF0\x9F\x98\x80"},  // beyond the first plane
        {"& # &#; &#x41 &#55296 &#99999999", "& # &#; &#x41 &#55296 &#99999999"},  // not refs
        {"a&#65b", "aAb"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(displayText(in), out) << in;
    }
}

TEST(Encoding, EditableTextKeepsReferencesAsWritten) {
    EXPECT_EQ(editableText("&#20241 \xE9"), "&#20241 \xC3\xA9");
}

TEST(Encoding, TypedTextBecomesWindows1252WithQuestionMarksForTheRest) {
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {"caf\xC3\xA9", "caf\xE9"},
        {"\xE2\x82\xAC\xE2\x80\x94", "\x80\x97"},
        {"\xE4\xBC\x91 \xF0\x9F\x98\x80", "? ?"},  // kanji and emoji cannot be held
        {"\xC2\x81", "\x81"},                      // round trip of an undefined byte
        {"\xFF\xC3", "??"},                        // not UTF-8
        {"\xC0\xAF", "?"},                         // overlong
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(typedText(in), out) << in;
    }
}

TEST(Encoding, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    EXPECT_EQ(typedText(editableText(all)), all);
}

}  // namespace
}  // namespace quillory::web
