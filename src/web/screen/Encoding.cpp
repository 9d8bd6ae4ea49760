#include "web/screen/Encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace quillory::web {

namespace {

// The characters of the bytes 0x80 to 0x9F. The five bytes Windows-1252 leaves undefined map to
// the control characters of the same number, as Windows itself maps them.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t characterOfByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80U];
    }
    return byte;
}

std::optional<unsigned char> byteOfCharacter(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<unsigned char>(character);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == character) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t c) {
    const auto unit = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80) {
        out += unit(c);
    } else if (c < 0x800) {
        out += unit(0xC0 | (c >> 6));
        out += unit(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += unit(0xE0 | (c >> 12));
        out += unit(0x80 | ((c >> 6) & 0x3F));
        out += unit(0x80 | (c & 0x3F));
    } else {
        out += unit(0xF0 | (c >> 18));
        out += unit(0x80 | ((c >> 12) & 0x3F));
        out += unit(0x80 | ((c >> 6) & 0x3F));
        out += unit(0x80 | (c & 0x3F));
    }
}

bool isCharacter(std::uint32_t value) {
    return value > 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// Reads "&#" and up to seven digits, with or without the closing ";", at `at`. Returns the
// character and moves `at` past the reference, or leaves `at` alone when there is none.
std::optional<char32_t> readReference(std::string_view text, std::size_t& at) {
    if (text.substr(at, 2) != "&#") {
        return std::nullopt;
    }
    std::size_t end = at + 2;
    std::uint32_t value = 0;
    while (end < text.size() && end - at - 2 < 7 && text[end] >= '0' && text[end] <= '9') {
        value = value * 10 + static_cast<std::uint32_t>(text[end] - '0');
        ++end;
    }
    if (end == at + 2 || !isCharacter(value)) {
        return std::nullopt;
    }
    if (end < text.size() && text[end] == ';') {
        ++end;
    }
    at = end;
    return static_cast<char32_t>(value);
}

// Decodes one UTF-8 sequence at `at`, moving past it; nothing for a malformed one (then `at`
// moves one byte on).
std::optional<char32_t> readUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if ((lead & 0xE0U) == 0xC0U) {
        length = 1;
        value = lead & 0x1FU;
        least = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 2;
        value = lead & 0x0FU;
        least = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 3;
        value = lead & 0x07U;
        least = 0x10000;
    } else {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < length; ++i) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U) {
            return std::nullopt;
        }
        value = (value << 6) | (static_cast<unsigned char>(text[at++]) & 0x3FU);
    }
    if (value < least || !isCharacter(value)) {
        return std::nullopt;
    }
    return value;
}

// Text in ASCII alone, as most of the program's is, is the same bytes in UTF-8.
bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string displayText(std::string_view windows1252) {
    if (isAscii(windows1252) && windows1252.find('&') == std::string_view::npos) {
        return std::string(windows1252);
    }
    std::string out;
    out.reserve(windows1252.size());
    std::size_t at = 0;
    while (at < windows1252.size()) {
        if (const auto referenced = readReference(windows1252, at)) {
            appendUtf8(out, *referenced);
            continue;
        }
        appendUtf8(out, characterOfByte(static_cast<unsigned char>(windows1252[at++])));
    }
    return out;
}

std::string editableText(std::string_view windows1252) {
    if (isAscii(windows1252)) {
        return std::string(windows1252);
    }
    std::string out;
    out.reserve(windows1252.size());
    for (const char byte : windows1252) {
        appendUtf8(out, characterOfByte(static_cast<unsigned char>(byte)));
    }
    return out;
}

std::string typedText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        const auto character = readUtf8(utf8, at);
        const auto byte = character ? byteOfCharacter(*character) : std::nullopt;
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return out;
}

}  // namespace quillory::web
