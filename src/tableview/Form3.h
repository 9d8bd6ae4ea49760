#pragma once

#include "dictionary/Store.h"
#include "ui/Form.h"

namespace quillory {

// The print host: never shown; its view is pointed at the print page.
class Form3 : public ui::Form {
  public:
    Form3(ui::Application& app, dictionary::Store& store);

  protected:
    void Form_Load() override;

  private:
    dictionary::Store& store_;
};

}  // namespace quillory
