/*
 * Builds JSON by appending to one string. needsComma_ records whether the last thing written was a
 * finished value or container, so the next item must be preceded by a comma. Openers and key()
 * clear the flag, because what follows them comes first; every value and every closer sets it. For
 * example, beginObject, key("a"), value(1), key("b"), value(true), endObject gives
 * {"a":1,"b":true}.
 */
#include "web/screen/JsonText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace quillory::web {

void JsonText::separate() {
    if (needsComma_) {
        text_ += ',';
    }
}

JsonText& JsonText::beginObject() {
    separate();
    text_ += '{';
    needsComma_ = false;
    return *this;
}

// A closer never writes a comma, even straight after a value; it only sets the flag for whatever
// follows the container.
JsonText& JsonText::endObject() {
    text_ += '}';
    needsComma_ = true;
    return *this;
}

JsonText& JsonText::beginArray() {
    separate();
    text_ += '[';
    needsComma_ = false;
    return *this;
}

JsonText& JsonText::endArray() {
    text_ += ']';
    needsComma_ = true;
    return *this;
}

// The name is written as an escaped string value, which may be preceded by a comma; the colon then
// clears the flag so the member's value follows without one.
JsonText& JsonText::key(std::string_view name) {
    value(name);
    text_ += ':';
    needsComma_ = false;
    return *this;
}

JsonText& JsonText::value(std::string_view text) {
    static constexpr std::string_view kHexDigits = "0123456789abcdef";
    separate();
    text_ += '"';
    // The characters that need no escape go in as whole runs.
    std::size_t plainFrom = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        // Only the quote, the backslash and bytes below 0x20 need escapes; bytes from 0x80 up pass
        // through, as the text is already UTF-8.
        if (c != '"' && c != '\\' && byte >= 0x20) {
            continue;
        }
        text_.append(text.substr(plainFrom, at - plainFrom));
        plainFrom = at + 1;
        if (byte < 0x20) {
            text_ += "\\u00";
            text_ += kHexDigits[byte >> 4U];
            text_ += kHexDigits[byte & 0xFU];
        } else {
            text_ += '\\';
            text_ += c;
        }
    }
    text_.append(text.substr(plainFrom));
    text_ += '"';
    needsComma_ = true;
    return *this;
}

JsonText& JsonText::value(const std::optional<std::string>& text) {
    return text ? value(*text) : null();
}

template <typename Number>
JsonText& JsonText::writeNumber(Number number) {
    separate();
    std::array<char, 32> digits{};  // the shortest form of any double fits
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    text_.append(digits.data(), written.ptr);
    needsComma_ = true;
    return *this;
}

JsonText& JsonText::value(long long number) {
    return writeNumber(number);
}

JsonText& JsonText::value(double number) {
    // NaN and the infinities have no JSON form, so they are written as null.
    if (!std::isfinite(number)) {
        return null();
    }
    return writeNumber(number);
}

JsonText& JsonText::value(bool flag) {
    separate();
    text_ += flag ? "true" : "false";
    needsComma_ = true;
    return *this;
}

JsonText& JsonText::null() {
    separate();
    text_ += "null";
    needsComma_ = true;
    return *this;
}

JsonText& JsonText::raw(std::string_view json) {
    separate();
    text_ += json;
    needsComma_ = true;
    return *this;
}

}  // namespace quillory::web
