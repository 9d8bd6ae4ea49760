#pragma once

#include "ui/Form.h"

namespace quillory {

class Module1;

// The grade table window.
class frmview : public ui::Form {
  public:
    frmview(ui::Application& app, Module1& module);

  protected:
    void Form_Load() override;

  private:
    Module1& module_;
};

}  // namespace quillory
