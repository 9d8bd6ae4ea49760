#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "dictionary/KanjiRecord.h"

// The shapes every table page shares: its head line and the row of one kanji. Each page gives its
// own values; the shapes are written once, here.
namespace quillory::pages {

// One attribute of a page's table: written as its name, "=" and its value between double quotes,
// directly behind the attribute before it. A value may be empty.
struct TableAttribute {
    std::string_view name;
    std::string_view value;
};

// The first line of a table page: the body with its colour, then the centred table with the
// page's further attributes in the page's own order, then "<tr>", which opens the first row.
std::string TablePageHead(std::string_view bodyColour,
                          std::initializer_list<TableAttribute> tableAttributes);

// The opening of a table cell: "<td width="N">", or a plain "<td>" for kPlainCell.
inline constexpr int kPlainCell = 0;
std::string cellOpening(int width);

// The font a glyph is written in, opened before it and never closed.
std::string glyphFontOpening(int size);

// The widths of the seven cells of a kanji row, in the row's order; kPlainCell for a cell that
// opens without a width.
struct KanjiRowWidths {
    int kanjiNumber;
    int glyph;
    int meaning;
    int onReading;
    int kunReading;
    int strokes;
    int nelson;
};

// The row of one kanji, without its line end: seven cells (kanji number, glyph in the size-6
// glyph font, meaning, On, Kun, strokes, Nelson), each its opening, its value and "</td>", then
// "</tr><tr>". Numbers are written as page cells (" 142 "), texts exactly as stored.
std::string KanjiTableRow(const KanjiRowWidths& widths, const dictionary::KanjiRecord& kanji);

}  // namespace quillory::pages
