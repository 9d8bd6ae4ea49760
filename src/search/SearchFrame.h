#pragma once

#include "mainwindow/Form1.h"

namespace quillory {

// The kanji search of the main window's first tab ("Search Kanji": Go, the search options and
// the "Search in..." list). It wires no procedure yet: the search comes with its own change.
class SearchFrame {
  public:
    explicit SearchFrame(Form1& form);
    SearchFrame(const SearchFrame&) = delete;
    SearchFrame& operator=(const SearchFrame&) = delete;
};

}  // namespace quillory
