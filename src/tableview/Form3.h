#pragma once

#include "dictionary/Store.h"
#include "mainwindow/Form1.h"
#include "pages/PageWriter.h"
#include "ui/Form.h"
#include "ui/WebBrowser.h"

namespace quillory {

// The print host: never shown. Its view is pointed at the print page and its window owns the
// Print Range's print requests; its load writes a first print page from the main window's
// print-range boxes.
class Form3 : public ui::Form {
  public:
    Form3(ui::Application& app, dictionary::Store& store, pages::PageWriter& pages,
          const Form1& form1);

    ui::WebBrowser WebBrowser1{*this, "WebBrowser1"};

  protected:
    void Form_Load() override;

  private:
    void writeStartPage();

    dictionary::Store& store_;
    pages::PageWriter& pages_;
    const Form1& form1_;
};

}  // namespace quillory
