#pragma once

#include <string>
#include <vector>

#include "mainwindow/MainWindowFixture.h"
#include "search/frmSearch.h"
#include "support/PageLines.h"

namespace quillory::testing {

// The program after start-up, with the search frame and the results window at hand.
class Search : public MainWindow {
  protected:
    enum SearchIn { Kanji = 0, KanjiCompounds = 1 };
    // One of the main window's option buttons that say how to search.
    using SearchOption = ui::OptionButton Form1::*;

    frmSearch& results() const { return program.resultsWindow(); }
    std::string resultsPage() const { return page("search.html"); }
    // The results page line by line, without the line ends.
    std::vector<std::string> resultsLines() const { return linesOf(resultsPage()); }

    // The user chooses what to search, types the term and clicks Go.
    void search(SearchIn scope, SearchOption option, const std::string& term) {
        choose(scope);
        click(form1().*option);
        type(term);
        click(form1().Command9);
    }
    void choose(SearchIn scope) {
        app.runUserAction([&] { form1().Combo3.userChoose(scope); });
    }
    void type(const std::string& term) {
        app.runUserAction([&] { form1().Text1.userType(term); });
    }
};

}  // namespace quillory::testing
