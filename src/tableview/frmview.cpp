#include "tableview/frmview.h"

#include "dictionary/Shares.h"

namespace quillory {

frmview::frmview(ui::Application& app, dictionary::Store& store)
    : Form(app, "frmview"), store_(store) {
    setCaption("frmview");
}

void frmview::Form_Load() {
    dictionary::buildGradeTableWindowShare(store_);
}

}  // namespace quillory
