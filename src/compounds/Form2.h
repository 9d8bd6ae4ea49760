#pragma once

#include "dictionary/Store.h"
#include "pages/PageWriter.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/WebBrowser.h"

namespace quillory {

class Form1;

// The compounds window: the compounds of the kanji View Compounds was last clicked for, floating
// over the main window without a frame until Close Search Window hides it.
class Form2 : public ui::Form {
  public:
    Form2(ui::Application& app, dictionary::Store& store, pages::PageWriter& pages,
          const Form1& form1);

    ui::Label Label2{*this, "Label2"};
    ui::WebBrowser WebBrowser1{*this, "WebBrowser1"};
    ui::CommandButton Command1{*this, "Command1"};

  protected:
    void Form_Load() override;

  private:
    void Command1_Click();

    dictionary::Store& store_;
    pages::PageWriter& pages_;
    const Form1& form1_;
};

}  // namespace quillory
