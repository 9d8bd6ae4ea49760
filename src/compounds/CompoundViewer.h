#pragma once

#include "mainwindow/Form1.h"

namespace quillory {

// The main window's way into the compounds window ("View Compounds"). It wires no procedure
// yet: the viewer comes with its own change.
class CompoundViewer {
  public:
    explicit CompoundViewer(Form1& form);
    CompoundViewer(const CompoundViewer&) = delete;
    CompoundViewer& operator=(const CompoundViewer&) = delete;
};

}  // namespace quillory
