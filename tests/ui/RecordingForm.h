#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Form.h"

namespace quillory::testing {

// A window whose procedures write what they do into a shared log, and run whatever the test
// hands them.
class RecordingForm : public ui::Form {
  public:
    RecordingForm(ui::Application& app, std::string name, std::vector<std::string>& log)
        : Form(app, std::move(name)), log_(log) {}

    std::function<void()> onLoad;
    std::function<void()> onActivate;
    int cancelUnload = 0;

  protected:
    void Form_Load() override {
        log_.push_back(name() + ".Load");
        if (onLoad) {
            onLoad();
        }
        log_.push_back(name() + ".Load end");
    }
    void Form_Activate() override {
        log_.push_back(name() + ".Activate");
        if (onActivate) {
            onActivate();
        }
    }
    void Form_Unload(int& cancel) override {
        log_.push_back(name() + ".Unload");
        cancel = cancelUnload;
    }

  private:
    std::vector<std::string>& log_;
};

}  // namespace quillory::testing
