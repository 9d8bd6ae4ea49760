#include "startup/ContentWindows.h"

#include "startup/Module1.h"
#include "startup/ShareBuilding.h"

namespace quillory {

ContentWindow::ContentWindow(ui::Application& app, Module1& module, std::string name, int height,
                             std::string_view share)
    : Form(app, name), module_(module), share_(share) {
    setCaption(std::move(name));
    move(0, 0, 1560, height);
}

void ContentWindow::Form_Load() {
    buildShare(module_.store(), share_);
}

Form4::Form4(ui::Application& app, Module1& module)
    : ContentWindow(app, module, "Form4", 75, "Form4") {}

Form5::Form5(ui::Application& app, Module1& module)
    : ContentWindow(app, module, "Form5", 75, "Form5") {}

Form6::Form6(ui::Application& app, Module1& module)
    : ContentWindow(app, module, "Form6", 30, "Form6") {}

Form7::Form7(ui::Application& app, Module1& module)
    : ContentWindow(app, module, "Form7", 45, "Form7") {}

}  // namespace quillory
