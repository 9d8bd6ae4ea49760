#include "tableview/frmview.h"

#include "dictionary/Shares.h"
#include "startup/Module1.h"

namespace quillory {

frmview::frmview(ui::Application& app, Module1& module) : Form(app, "frmview"), module_(module) {
    setCaption("frmview");
}

void frmview::Form_Load() {
    dictionary::buildGradeTableWindowShare(module_.store());
}

}  // namespace quillory
