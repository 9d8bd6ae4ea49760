#pragma once

#include "mainwindow/Form1.h"

namespace quillory {

// The recognition test on the main window's "Kanji Test " tab. It wires no procedure yet: the
// test comes with its own change.
class RecognitionTest {
  public:
    explicit RecognitionTest(Form1& form);
    RecognitionTest(const RecognitionTest&) = delete;
    RecognitionTest& operator=(const RecognitionTest&) = delete;
};

}  // namespace quillory
