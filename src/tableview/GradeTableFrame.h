#pragma once

#include "dictionary/Store.h"
#include "mainwindow/Form1.h"
#include "pages/PageWriter.h"
#include "tableview/Form3.h"
#include "tableview/frmview.h"

namespace quillory {

// The "Kanji View" and "Print Range" frames of the main window's first tab: View Kanji writes
// the table of the band chosen in the list and shows it in the grade table window; Print
// prints the kanji of the range in the two boxes through the print host.
class GradeTableFrame {
  public:
    GradeTableFrame(Form1& form, frmview& view, Form3& printHost, const dictionary::Store& store,
                    pages::PageWriter& pages);
    GradeTableFrame(const GradeTableFrame&) = delete;
    GradeTableFrame& operator=(const GradeTableFrame&) = delete;

    // View Kanji.
    void Command10_Click();
    // Only View Kanji calls it: picking an item in the list runs nothing.
    void Combo1_Change();
    // Print Range's Print.
    void Command5_Click();

  private:
    void refuseRange();

    Form1& form_;
    frmview& view_;
    Form3& printHost_;
    const dictionary::Store& store_;
    pages::PageWriter& pages_;
};

}  // namespace quillory
