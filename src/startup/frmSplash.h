#pragma once

#include "dictionary/Store.h"
#include "pages/PageWriter.h"
#include "ui/Form.h"

namespace quillory {

// The splash window: the product name on screen while the dictionary is built. Its activation
// builds its share and shows the main window, which loads every other window.
class frmSplash : public ui::Form {
  public:
    frmSplash(ui::Application& app, dictionary::Store& store, pages::PageWriter& pages,
              ui::Form& mainWindow);

  protected:
    void Form_Activate() override;

  private:
    dictionary::Store& store_;
    pages::PageWriter& pages_;
    ui::Form& mainWindow_;
};

}  // namespace quillory
