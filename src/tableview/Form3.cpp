#include "tableview/Form3.h"

#include "dictionary/Shares.h"

namespace quillory {

Form3::Form3(ui::Application& app, dictionary::Store& store) : Form(app, "Form3"), store_(store) {
    setCaption("Form3");
}

void Form3::Form_Load() {
    // The share is built whatever the print-range boxes hold: the dictionary never depends on
    // text in a window.
    dictionary::buildPrintHostShare(store_);
}

}  // namespace quillory
