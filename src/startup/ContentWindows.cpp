#include "startup/ContentWindows.h"

#include "dictionary/Shares.h"
#include "startup/Module1.h"

namespace quillory {

ContentWindow::ContentWindow(ui::Application& app, Module1& module, std::string name, int height,
                             void (*buildShare)(dictionary::Store&))
    : Form(app, name), module_(module), buildShare_(buildShare) {
    setCaption(std::move(name));
    move(0, 0, 1560, height);
}

void ContentWindow::Form_Load() {
    buildShare_(module_.store());
}

Form4::Form4(ui::Application& app, Module1& module)
    : ContentWindow(app, module, "Form4", 75, &dictionary::buildForm4Share) {}

Form5::Form5(ui::Application& app, Module1& module)
    : ContentWindow(app, module, "Form5", 75, &dictionary::buildForm5Share) {}

Form6::Form6(ui::Application& app, Module1& module)
    : ContentWindow(app, module, "Form6", 30, &dictionary::buildForm6Share) {}

Form7::Form7(ui::Application& app, Module1& module)
    : ContentWindow(app, module, "Form7", 45, &dictionary::buildForm7Share) {}

}  // namespace quillory
