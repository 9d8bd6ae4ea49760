#pragma once

#include "dictionary/Store.h"
#include "ui/Form.h"

namespace quillory {

// Four windows that are never shown: each exists for its load, which builds a share of the
// compound tables.
class ContentWindow : public ui::Form {
  public:
    ContentWindow(ui::Application& app, dictionary::Store& store, std::string name, int height,
                  void (*buildShare)(dictionary::Store&));

  protected:
    void Form_Load() override;

  private:
    dictionary::Store& store_;
    void (*buildShare_)(dictionary::Store&);
};

class Form4 : public ContentWindow {
  public:
    Form4(ui::Application& app, dictionary::Store& store);
};
class Form5 : public ContentWindow {
  public:
    Form5(ui::Application& app, dictionary::Store& store);
};
class Form6 : public ContentWindow {
  public:
    Form6(ui::Application& app, dictionary::Store& store);
};
class Form7 : public ContentWindow {
  public:
    Form7(ui::Application& app, dictionary::Store& store);
};

}  // namespace quillory
