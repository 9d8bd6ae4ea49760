#pragma once

#include <string>

#include "mainwindow/MainWindowFixture.h"
#include "search/frmSearch.h"

namespace quillory::testing {

// The program after start-up, with the search frame and the results window at hand.
class Search : public MainWindow {
  protected:
    frmSearch& results() const { return program.resultsWindow(); }
    std::string resultsPage() const { return page("search.html"); }
};

}  // namespace quillory::testing
