#pragma once

#include "mainwindow/Form1.h"

namespace quillory {

// The grade table and printing frames of the main window's first tab ("Kanji View" and
// "Print Range"). It wires no procedure yet: the tables come with their own change.
class GradeTableFrame {
  public:
    explicit GradeTableFrame(Form1& form);
    GradeTableFrame(const GradeTableFrame&) = delete;
    GradeTableFrame& operator=(const GradeTableFrame&) = delete;
};

}  // namespace quillory
