#pragma once

#include "ui/Form.h"

namespace quillory {

class Module1;

// The splash window: the product name on screen while the dictionary is built.
class frmSplash : public ui::Form {
  public:
    frmSplash(ui::Application& app, Module1& module);

  protected:
    void Form_Activate() override;

  private:
    Module1& module_;
};

}  // namespace quillory
