#include "search/SearchFrame.h"

#include "pages/TextForms.h"
#include "search/KanjiOptions.h"
#include "search/SearchPage.h"
#include "search/frmKana.h"
#include "search/frmSearch.h"

namespace quillory {

namespace {

using dictionary::Table;
using search::SearchKind;

constexpr std::size_t kLongestTerm = 26;
constexpr int kKanjiCloseLeft = 4410;
constexpr int kCompoundCloseLeft = 3718;

enum SearchIn { Kanji = 0, KanjiCompounds = 1 };

}  // namespace

SearchFrame::SearchFrame(Form1& form, frmSearch& results, frmKana& pad,
                         const dictionary::Store& store, pages::PageWriter& pages)
    : form_(form), results_(results), pad_(pad), store_(store), pages_(pages) {
    form_.Command9.onClick = [this] { Command9_Click(); };
    form_.Command15.onClick = [this] { Command15_Click(); };
    form_.Command16.onClick = [this] { Command16_Click(); };
    form_.Combo3.onClick = [this] { Combo3_Click(); };
    form_.Option6.onClick = [this] { Option6_Click(); };
    form_.Option7.onClick = [this] { Option7_Click(); };
    form_.Option8.onClick = [this] { Option8_Click(); };
    form_.Option9.onClick = [this] { Option9_Click(); };
    form_.optHira.onClick = [this] { optHira_Click(); };
}

void SearchFrame::Command9_Click() {
    const std::optional<OpenedSearch> opened = openSearch(search::kSearchPageHead);
    if (!opened) {
        return;
    }
    if (opened->searchIn == Kanji) {
        results_.Command2.move(kKanjiCloseLeft, results_.Command2.top());
        scanSelected({{form_.Option4, Table::MeaningTable, SearchKind::English},
                      {form_.Option5, Table::OnReadingTable, SearchKind::On},
                      {form_.Option6, Table::KunReadingTable, SearchKind::Kun}},
                     std::bind_front(&search::KanjiWordScan::scan, &kanjiWords_), opened->term);
        for (ui::OptionButton* value : {&form_.Option7, &form_.Option8, &form_.Option9}) {
            if (value->value()) {
                Command15_Click();
            }
        }
    } else if (opened->searchIn == KanjiCompounds) {
        Command16_Click();
    }
    const bool written = pages_.write(*page_);
    page_.reset();
    results_.showSearchOutcome(written);
}

void SearchFrame::Command15_Click() {
    const std::optional<OpenedSearch> opened = openSearch(search::kCompactSearchPageHead);
    if (!opened || opened->searchIn != Kanji) {
        return;
    }
    scanSelected({{form_.Option7, Table::NelsonTable, SearchKind::Nelson},
                  {form_.Option8, Table::KanjiNumberTable, SearchKind::Number},
                  {form_.Option9, Table::StrokeTable, SearchKind::Strokes}},
                 std::bind_front(search::scanKanjiValues, std::cref(store_)), opened->term);
}

void SearchFrame::Command16_Click() {
    const std::string term = prepareSearch();
    openResultsPage(search::kCompactSearchPageHead);
    results_.Command1.setVisible(false);
    results_.Command2.move(kCompoundCloseLeft, results_.Command2.top());
    const bool scanned =
        scanSelected({{form_.optEng, Table::CompoundMeaningTable, SearchKind::Compound},
                      {form_.optJap, Table::CompoundRomajiTable, SearchKind::Compound}},
                     std::bind_front(&search::CompoundWordScan::scan, &compoundWords_), term);
    if (!scanned) {
        // "Hiragana" searches on the pad: the page holds its head alone, and no earlier count
        // stands over it.
        results_.Label1.setCaption("");
    }
}

void SearchFrame::Combo3_Click() {
    switch (form_.Combo3.listIndex()) {
        case Kanji:
            form_.Frame19.setVisible(false);
            form_.Frame19.setEnabled(false);
            break;
        case KanjiCompounds:
            form_.Frame19.setVisible(true);
            form_.Frame19.setEnabled(true);
            break;
        default:
            break;
    }
}

void SearchFrame::Option6_Click() {
    freshTerm();
}

void SearchFrame::Option7_Click() {
    freshTerm();
}

void SearchFrame::Option8_Click() {
    freshTerm();
}

void SearchFrame::Option9_Click() {
    freshTerm();
}

void SearchFrame::optHira_Click() {
    pad_.show();
    form_.optHira.refresh();
}

std::optional<SearchFrame::OpenedSearch> SearchFrame::openSearch(std::string_view head) {
    const int searchIn = form_.Combo3.listIndex();
    std::string term = prepareSearch();
    if (tooLong()) {
        return std::nullopt;
    }
    results_.Command1.setVisible(true);
    openResultsPage(head);
    return OpenedSearch{searchIn, std::move(term)};
}

void SearchFrame::openResultsPage(std::string_view head) {
    page_.emplace(pages_.page(search::kSearchPageName));
    page_->writeLine(head);
}

std::string SearchFrame::prepareSearch() {
    results_.WebBrowser1.navigate(pages_.file(search::kSearchPageName));
    search::repaintKanjiOptions(form_);
    return std::string(pages::trimBlanks(form_.Text1.text()));
}

bool SearchFrame::tooLong() const {
    return form_.Text1.text().size() > kLongestTerm;
}

bool SearchFrame::scanSelected(std::initializer_list<OptionScan> options, Scan scan,
                               std::string_view term) {
    bool scanned = false;
    for (const OptionScan& selectable : options) {
        if (selectable.option.value()) {
            const int hits = scan(selectable.tested, term, *page_);
            results_.Label1.setCaption(search::ResultMessage(selectable.kind, hits, term));
            scanned = true;
        }
    }
    return scanned;
}

void SearchFrame::freshTerm() {
    form_.Text1.setText("");
    form_.Text1.setFocus();
}

}  // namespace quillory
