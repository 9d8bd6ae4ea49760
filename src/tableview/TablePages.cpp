#include "tableview/TablePages.h"

#include "dictionary/KanjiRecord.h"

namespace quillory {

void writeKanjiRows(pages::PageFile& page, const dictionary::Store& store,
                    const pages::KanjiRowWidths& widths, int first, int last) {
    const int step = first <= last ? 1 : -1;
    for (int kanjiIndex = first;; kanjiIndex += step) {
        if (const auto kanji = dictionary::kanjiRecord(store, kanjiIndex)) {
            page.writeLine(pages::KanjiTableRow(widths, *kanji));
        }
        if (kanjiIndex == last) {
            return;
        }
    }
}

}  // namespace quillory
