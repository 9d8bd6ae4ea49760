#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/Store.h"
#include "mainwindow/Form1.h"
#include "pages/PageFile.h"
#include "pages/PageWriter.h"
#include "search/ResultMessage.h"
#include "search/Scans.h"

namespace quillory {

class frmSearch;
class frmKana;

// The kanji search of the main window's first tab ("Search Kanji"): Go with the searches it runs,
// the search options and the "Search in..." list. Go writes the results page and shows the
// results window.
class SearchFrame {
  public:
    SearchFrame(Form1& form, frmSearch& results, frmKana& pad, const dictionary::Store& store,
                pages::PageWriter& pages);
    SearchFrame(const SearchFrame&) = delete;
    SearchFrame& operator=(const SearchFrame&) = delete;

    // Event procedures. "English Reading" and "On Reading" have none: choosing them keeps the
    // term.
    void Command9_Click();   // Go
    void Command15_Click();  // ValueSearch: by Nelson number, kanji number or stroke count
    void Command16_Click();  // CompoundSearch: compounds by meaning or romaji
    void Combo3_Click();     // Search in...
    void Option6_Click();    // Kun Reading
    void Option7_Click();    // Nelson
    void Option8_Click();    // Number
    void Option9_Click();    // No. of Strokes
    void optHira_Click();

  private:
    // A search option and what its scan tests while it is selected.
    struct OptionScan {
        ui::OptionButton& option;
        dictionary::Table tested;
        search::SearchKind kind;
    };
    using Scan =
        std::function<int(dictionary::Table tested, std::string_view term, pages::PageFile& page)>;
    struct OpenedSearch {
        int searchIn;  // the position of "Search in..."
        std::string term;
    };

    // The opening of Go and the value search: prepares the search and, unless the term is too
    // long to search, makes "Print" visible and opens the results page with `head`; nothing when
    // it is too long.
    std::optional<OpenedSearch> openSearch(std::string_view head);
    // Opens the results page afresh, replacing any page of this click not yet written, and
    // writes its head line.
    void openResultsPage(std::string_view head);
    // Points the results view at the page, repaints the kanji options and returns the term, a
    // copy, since procedures the search calls may set the term box.
    std::string prepareSearch();
    // A term the user typed too long to search: more than 26 characters, blanks included.
    bool tooLong() const;
    // Scans the table of each selected option for the term, and the results window tells the
    // outcome; returns whether any of the options was selected.
    bool scanSelected(std::initializer_list<OptionScan> options, Scan scan, std::string_view term);
    // Empties the term box and puts the caret there, for an option that takes a new term.
    void freshTerm();

    Form1& form_;
    frmSearch& results_;
    frmKana& pad_;
    const dictionary::Store& store_;
    pages::PageWriter& pages_;
    search::KanjiWordScan kanjiWords_{store_};
    search::CompoundWordScan compoundWords_{store_};
    // The results page of the running click, held until Go writes it.
    std::optional<pages::PageFile> page_;
};

}  // namespace quillory
