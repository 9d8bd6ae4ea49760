#pragma once

#include "ui/Form.h"

namespace quillory {

class Module1;

// The print host: never shown; its view is pointed at the print page.
class Form3 : public ui::Form {
  public:
    Form3(ui::Application& app, Module1& module);

  protected:
    void Form_Load() override;

  private:
    Module1& module_;
};

}  // namespace quillory
