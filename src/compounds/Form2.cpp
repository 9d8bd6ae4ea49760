#include "compounds/Form2.h"

#include "dictionary/Shares.h"
#include "startup/Module1.h"

namespace quillory {

Form2::Form2(ui::Application& app, Module1& module) : Form(app, "Form2"), module_(module) {
    setCaption("Form2");
}

void Form2::Form_Load() {
    dictionary::buildCompoundsWindowShare(module_.store());
}

}  // namespace quillory
