#include "tableview/frmview.h"

#include "startup/Module1.h"
#include "startup/ShareBuilding.h"

namespace quillory {

frmview::frmview(ui::Application& app, Module1& module) : Form(app, "frmview"), module_(module) {
    setCaption("frmview");
}

void frmview::Form_Load() {
    buildShare(module_.store(), "GradeTableWindow");
}

}  // namespace quillory
