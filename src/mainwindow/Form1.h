#pragma once

#include "ui/Form.h"

namespace quillory {

class Module1;

// The main window.
class Form1 : public ui::Form {
  public:
    Form1(ui::Application& app, Module1& module);

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

  private:
    Module1& module_;
};

}  // namespace quillory
