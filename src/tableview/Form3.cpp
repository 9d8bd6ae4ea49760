#include "tableview/Form3.h"

#include "dictionary/Shares.h"
#include "startup/Module1.h"

namespace quillory {

Form3::Form3(ui::Application& app, Module1& module) : Form(app, "Form3"), module_(module) {
    setCaption("Form3");
}

void Form3::Form_Load() {
    // The share is built whatever the print-range boxes hold: the dictionary never depends on
    // text in a window.
    dictionary::buildPrintHostShare(module_.store());
}

}  // namespace quillory
