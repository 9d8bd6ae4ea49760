#include "compounds/Form2.h"

#include "dictionary/Shares.h"

namespace quillory {

Form2::Form2(ui::Application& app, dictionary::Store& store) : Form(app, "Form2"), store_(store) {
    setCaption("Form2");
}

void Form2::Form_Load() {
    dictionary::buildCompoundsWindowShare(store_);
}

}  // namespace quillory
