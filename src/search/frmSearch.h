#pragma once

#include "ui/Form.h"

namespace quillory {

class Module1;

// The search results window.
class frmSearch : public ui::Form {
  public:
    frmSearch(ui::Application& app, Module1& module);

  protected:
    void Form_Load() override;

  private:
    Module1& module_;
};

}  // namespace quillory
