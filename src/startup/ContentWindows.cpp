#include "startup/ContentWindows.h"

#include "dictionary/Shares.h"

namespace quillory {

ContentWindow::ContentWindow(ui::Application& app, dictionary::Store& store, std::string name,
                             int height, void (*buildShare)(dictionary::Store&))
    : Form(app, name), store_(store), buildShare_(buildShare) {
    setCaption(std::move(name));
    move(0, 0, 1560, height);
}

void ContentWindow::Form_Load() {
    buildShare_(store_);
}

Form4::Form4(ui::Application& app, dictionary::Store& store)
    : ContentWindow(app, store, "Form4", 75, &dictionary::buildForm4Share) {}

Form5::Form5(ui::Application& app, dictionary::Store& store)
    : ContentWindow(app, store, "Form5", 75, &dictionary::buildForm5Share) {}

Form6::Form6(ui::Application& app, dictionary::Store& store)
    : ContentWindow(app, store, "Form6", 30, &dictionary::buildForm6Share) {}

Form7::Form7(ui::Application& app, dictionary::Store& store)
    : ContentWindow(app, store, "Form7", 45, &dictionary::buildForm7Share) {}

}  // namespace quillory
