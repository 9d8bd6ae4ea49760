#pragma once

#include "ui/Form.h"

namespace quillory {

class Module1;

// The hiragana input pad.
class frmKana : public ui::Form {
  public:
    frmKana(ui::Application& app, Module1& module);

  private:
    Module1& module_;
};

}  // namespace quillory
