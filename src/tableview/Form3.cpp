#include "tableview/Form3.h"

#include "startup/Module1.h"
#include "startup/ShareBuilding.h"

namespace quillory {

Form3::Form3(ui::Application& app, Module1& module) : Form(app, "Form3"), module_(module) {
    setCaption("Form3");
}

void Form3::Form_Load() {
    buildShare(module_.store(), "PrintHost");
}

}  // namespace quillory
