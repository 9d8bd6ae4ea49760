// The pad's "Search": every compound whose kana reading stands inside the composed term goes to
// the results page, in row order, and the results window shows it.
#include <string>

#include "dictionary/Tables.h"
#include "search/KanjiOptions.h"
#include "search/ResultMessage.h"
#include "search/Scans.h"
#include "search/SearchPage.h"
#include "search/frmKana.h"

namespace quillory {

namespace {

constexpr int kCloseWindowLeft = 3910;
constexpr std::string_view kSearching = "Searching...";

}  // namespace

void frmKana::Command5_Click() {
    frmSearch& results = resultsWindow_;
    results.WebBrowser1.navigate(pages_.file(search::kSearchPageName));
    module_.SearchRowCount = 0;
    const std::string term = Text1.text();

    search::repaintKanjiOptions(mainWindow_);
    // The two boxes are painted now, since nothing else is until the search is over.
    for (ui::TextBox* status : {&Text3, &Text4}) {
        status->setText(std::string(kSearching));
        status->refresh();
    }
    results.Command1.setVisible(false);
    results.Command2.move(kCloseWindowLeft, results.Command2.top());

    pages::PageFile page = pages_.page(search::kSearchPageName);
    page.writeLine(search::kSearchPageHead);
    // Nothing can change the option while the search runs: every chunk is scanned, or none.
    if (mainWindow_.optHira.value()) {
        const int hits = kanaScan_.scan(term, page);
        module_.SearchRowCount = static_cast<std::int16_t>(hits);
        // The rows are tested as stored; the scratch fields end as a whole pass leaves them.
        constexpr int kLastRow = dictionary::kCompoundRowCount - 1;
        const auto last = search::compoundRowValues(store_, kLastRow);
        Label1.setCaption(std::to_string(kLastRow));
        Text2.setText(last ? std::string(last->kana) : std::string());
        results.Label1.setCaption(search::ResultMessage(search::SearchKind::Kana, hits, ""));
    } else {
        // No earlier count stands over a page that lists nothing.
        results.Label1.setCaption("");
    }
    const bool written = pages_.write(page);
    Text3.setText("");
    Text4.setText("");
    results.showSearchOutcome(written);
}

}  // namespace quillory
