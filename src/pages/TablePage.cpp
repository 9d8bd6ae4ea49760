#include "pages/TablePage.h"

#include "pages/TextForms.h"

namespace quillory::pages {

namespace {

std::string quoted(std::string_view value) {
    std::string text = "\"";
    text.append(value);
    text.push_back('"');
    return text;
}

std::string cell(int width, std::string_view value) {
    return cellOpening(width) + std::string(value) + "</td>";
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
    return width == kPlainCell ? "<td>" : "<td width=" + quoted(std::to_string(width)) + ">";
}

std::string glyphFontOpening(int size) {
    return "<FONT size=" + quoted(std::to_string(size)) + "face=" + quoted("MS Mincho") + ">";
}

std::string KanjiTableRow(const KanjiRowWidths& widths, const dictionary::KanjiRecord& kanji) {
    static const std::string kGlyphFont = glyphFontOpening(6);
    return cell(widths.kanjiNumber, pageCell(kanji.kanjiNumber)) +
           cell(widths.glyph, kGlyphFont + std::string(kanji.glyph)) +
           cell(widths.meaning, kanji.meaning) + cell(widths.onReading, kanji.onReading) +
           cell(widths.kunReading, kanji.kunReading) +
           cell(widths.strokes, pageCell(kanji.strokes)) +
           cell(widths.nelson, pageCell(kanji.nelson)) + "</tr><tr>";
}

}  // namespace quillory::pages
