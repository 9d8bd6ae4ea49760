#pragma once

#include "dictionary/Store.h"
#include "mainwindow/Form1.h"
#include "pages/PageWriter.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/WebBrowser.h"

namespace quillory {

// The search results window: the results page in its browser view, the outcome of the last search
// above it, and Print and Close Window below it. The searches set its controls directly.
class frmSearch : public ui::Form {
  public:
    frmSearch(ui::Application& app, dictionary::Store& store, pages::PageWriter& pages,
              Form1& mainWindow);

    // In tab order.
    ui::WebBrowser WebBrowser1{*this, "WebBrowser1"};
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    // Event procedures.
    void Command1_Click();  // Print
    void Command2_Click();  // Close Window

    // The end of a search: shows its results page, or, when the page could not be written (the
    // user has been told), hides the window with no count, so that neither a count nor another
    // search's rows stand for a page that is not there.
    void showSearchOutcome(bool pageWritten);

  protected:
    void Form_Load() override;

  private:
    void designWindow();

    dictionary::Store& store_;
    pages::PageWriter& pages_;
    Form1& mainWindow_;
};

}  // namespace quillory
