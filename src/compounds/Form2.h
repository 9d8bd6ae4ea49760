#pragma once

#include "ui/Form.h"

namespace quillory {

class Module1;

// The compounds window: the compounds of the current kanji.
class Form2 : public ui::Form {
  public:
    Form2(ui::Application& app, Module1& module);

  protected:
    void Form_Load() override;

  private:
    Module1& module_;
};

}  // namespace quillory
