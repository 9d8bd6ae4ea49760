#include "compounds/Form2.h"

#include "startup/Module1.h"
#include "startup/ShareBuilding.h"

namespace quillory {

Form2::Form2(ui::Application& app, Module1& module) : Form(app, "Form2"), module_(module) {
    setCaption("Form2");
}

void Form2::Form_Load() {
    buildShare(module_.store(), "CompoundsWindow");
}

}  // namespace quillory
