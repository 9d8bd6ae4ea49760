#pragma once

#include <cstdint>

#include "dictionary/Store.h"
#include "ui/Form.h"

namespace quillory {

// The program's one code module: the start-up procedure, the dictionary, and the state the
// windows share.
class Module1 {
  public:
    Module1(dictionary::Store& store, ui::Form& splash);
    Module1(const Module1&) = delete;
    Module1& operator=(const Module1&) = delete;

    // The start-up procedure: shows the splash window, builds the first share of the dictionary
    // and returns to the message loop.
    void Main();

    dictionary::Store& store() { return store_; }

    // The drawing pad's pen: -1 while a mouse button is down on the pad, 0 otherwise.
    std::int16_t PenDown = 0;
    // The rows of the last search's page: every search counts from 0 as it writes them.
    std::int16_t SearchRowCount = 0;
    // The KanjiIndex of the kanji shown in each slot of the recognition test, written by each
    // question: left, middle, right.
    std::int16_t TestCandidate1 = 0;
    std::int16_t TestCandidate2 = 0;
    std::int16_t TestCandidate3 = 0;

  private:
    dictionary::Store& store_;
    ui::Form& splash_;
};

}  // namespace quillory
