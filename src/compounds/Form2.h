#pragma once

#include "dictionary/Store.h"
#include "ui/Form.h"

namespace quillory {

// The compounds window: the compounds of the current kanji.
class Form2 : public ui::Form {
  public:
    Form2(ui::Application& app, dictionary::Store& store);

  protected:
    void Form_Load() override;

  private:
    dictionary::Store& store_;
};

}  // namespace quillory
