#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/Store.h"
#include "pages/PageFile.h"

// The results page "search.html": its two head lines and its two kinds of row line. A page is one
// head line, then one row line per hit, nothing else; no tag is ever closed.
namespace quillory::search {

// The page's file name in the "html" folder.
inline constexpr std::string_view kSearchPageName = "search.html";

// The head of the English, On and Kun searches and of the kana search: 137 characters.
inline constexpr std::string_view SearchPageHead =
    "<HTML><HEAD></HEAD><BODY bgcolor=\"#004d4d\"><table align=\"center\"cellspacing=\"2\""
    "cellpadding=\"3\"border=\"1\"bgcolor=\"#e8edf2\"rules=\"row\"><tr>";

// The head of the number and compound searches: 145 characters, spacing and padding 1 and an
// empty frame attribute.
inline constexpr std::string_view CompactSearchPageHead =
    "<HTML><HEAD></HEAD><BODY bgcolor=\"#004d4d\"><table align=\"center\"bgcolor=\"#e8edf2\""
    "cellspacing=\"1\"cellpadding=\"1\"border=\"1\"frame=\"\"rules=\"row\"><tr>";

// "<td width="35">".
std::string cellOpening(int width);

// The font a glyph cell opens with: size "6" for kanji and for the kana search's compounds,
// "5" for the compound search's. 31 characters; never closed.
enum class GlyphSize : char { Small = '5', Large = '6' };
std::string glyphFontOpening(GlyphSize size);

// One kanji's values as its row shows them, taken from the store by the band rule.
struct KanjiRowValues {
    std::int16_t kanjiNumber;
    std::string_view glyph;
    std::string_view meaning;
    std::string_view onReading;
    std::string_view kunReading;
    std::int16_t strokes;
    std::int16_t nelson;
};
// Nothing when an array of the kanji's band is not built.
std::optional<KanjiRowValues> kanjiRowValues(const dictionary::Store& store, int kanjiIndex);

// The 24-item kanji row of the results page: seven cells of widths 35, 35, 130, 80, 130, 35 and
// 35, the numbers with a blank on each side, the texts as stored.
void writeKanjiRow(pages::PageFile& page, const KanjiRowValues& kanji);

// One compound as its row shows it.
struct CompoundRowValues {
    std::string_view glyphs;
    std::string_view kana;
    std::string_view romaji;
    std::string_view meaning;
};
// Nothing when an array of the row's chunk is not built.
std::optional<CompoundRowValues> compoundRowValues(const dictionary::Store& store, int row);

// The 15-item CompoundResultRow: four cells of width 130, the glyphs behind the font opening of
// the given size.
void writeCompoundRow(pages::PageFile& page, const CompoundRowValues& compound, GlyphSize size);

}  // namespace quillory::search
