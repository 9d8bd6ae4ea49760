#pragma once

#include "compounds/Form2.h"
#include "dictionary/Store.h"
#include "mainwindow/Form1.h"
#include "pages/PageWriter.h"

namespace quillory {

// View Compounds on the main window: the compounds of the card's kanji, shown in the compounds
// window, which keeps them until the next click whatever the card does meanwhile.
class CompoundViewer {
  public:
    CompoundViewer(Form1& form1, Form2& form2, const dictionary::Store& store,
                   pages::PageWriter& pages);
    CompoundViewer(const CompoundViewer&) = delete;
    CompoundViewer& operator=(const CompoundViewer&) = delete;

  private:
    void Command11_Click();

    Form1& form1_;
    Form2& form2_;
    const dictionary::Store& store_;
    pages::PageWriter& pages_;
};

}  // namespace quillory
