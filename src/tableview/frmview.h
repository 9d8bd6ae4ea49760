#pragma once

#include "dictionary/Store.h"
#include "ui/Form.h"

namespace quillory {

// The grade table window.
class frmview : public ui::Form {
  public:
    frmview(ui::Application& app, dictionary::Store& store);

  protected:
    void Form_Load() override;

  private:
    dictionary::Store& store_;
};

}  // namespace quillory
