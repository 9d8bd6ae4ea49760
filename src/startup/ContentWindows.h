#pragma once

#include "dictionary/Store.h"

#include "ui/Form.h"

namespace quillory {

class Module1;

// Four windows that are never shown: each exists for its load, which builds a share of the
// compound tables.
class ContentWindow : public ui::Form {
  public:
    ContentWindow(ui::Application& app, Module1& module, std::string name, int height,
                  void (*buildShare)(dictionary::Store&));

  protected:
    void Form_Load() override;

  private:
    Module1& module_;
    void (*buildShare_)(dictionary::Store&);
};

class Form4 : public ContentWindow {
  public:
    Form4(ui::Application& app, Module1& module);
};
class Form5 : public ContentWindow {
  public:
    Form5(ui::Application& app, Module1& module);
};
class Form6 : public ContentWindow {
  public:
    Form6(ui::Application& app, Module1& module);
};
class Form7 : public ContentWindow {
  public:
    Form7(ui::Application& app, Module1& module);
};

}  // namespace quillory
