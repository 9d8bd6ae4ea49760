#include "pages/TablePage.h"

#include <charconv>

#include "pages/TextForms.h"

namespace quillory::pages {

namespace {

std::string quoted(std::string_view value) {
    std::string text = "\"";
    text.append(value);
    text.push_back('"');
    return text;
}

void appendCellOpening(std::string& out, int width) {
    if (width == kPlainCell) {
        out.append("<td>");
        return;
    }
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, width).ptr;
    out.append("<td width=\"").append(digits, end).append("\">");
}

void appendCell(std::string& out, int width, std::string_view font, std::string_view value) {
    appendCellOpening(out, width);
    out.append(font).append(value).append("</td>");
}

}  // namespace

std::string TablePageHead(std::string_view bodyColour,
                          std::initializer_list<TableAttribute> tableAttributes) {
    std::string head = "<HTML><HEAD></HEAD><BODY bgcolor=" + quoted(bodyColour) +
                       "><table align=" + quoted("center");
    for (const TableAttribute& attribute : tableAttributes) {
        head.append(attribute.name);
        head.push_back('=');
        head.append(quoted(attribute.value));
    }
    head.append("><tr>");
    return head;
}

std::string cellOpening(int width) {
    std::string opening;
    appendCellOpening(opening, width);
    return opening;
}

std::string glyphFontOpening(int size) {
    return "<FONT size=" + quoted(std::to_string(size)) + "face=" + quoted("MS Mincho") + ">";
}

std::string KanjiTableRow(const KanjiRowWidths& widths, const dictionary::KanjiRecord& kanji) {
    static const std::string kGlyphFont = glyphFontOpening(6);

    constexpr std::size_t kMarkup = 160;
    std::string row;
    row.reserve(kMarkup + kanji.glyph.size() + kanji.meaning.size() + kanji.onReading.size() +
                kanji.kunReading.size());
    appendCell(row, widths.kanjiNumber, {}, pageCell(kanji.kanjiNumber));
    appendCell(row, widths.glyph, kGlyphFont, kanji.glyph);
    appendCell(row, widths.meaning, {}, kanji.meaning);
    appendCell(row, widths.onReading, {}, kanji.onReading);
    appendCell(row, widths.kunReading, {}, kanji.kunReading);
    appendCell(row, widths.strokes, {}, pageCell(kanji.strokes));
    appendCell(row, widths.nelson, {}, pageCell(kanji.nelson));
    row.append("</tr><tr>");
    return row;
}

}  // namespace quillory::pages
