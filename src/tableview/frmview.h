#pragma once

#include "dictionary/Store.h"
#include "mainwindow/Form1.h"
#include "pages/PageWriter.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/WebBrowser.h"

namespace quillory {

// The grade table window: shows the table View Kanji writes, prints it, and hides again.
class frmview : public ui::Form {
  public:
    frmview(ui::Application& app, dictionary::Store& store, pages::PageWriter& pages,
            const Form1& form1);

    ui::WebBrowser WebBrowser1{*this, "WebBrowser1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    void Command1_Click();
    void Command2_Click();

  protected:
    void Form_Load() override;

  private:
    dictionary::Store& store_;
    pages::PageWriter& pages_;
    const Form1& form1_;
};

}  // namespace quillory
