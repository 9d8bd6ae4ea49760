#include "search/frmSearch.h"

#include "startup/Module1.h"
#include "startup/ShareBuilding.h"

namespace quillory {

frmSearch::frmSearch(ui::Application& app, Module1& module)
    : Form(app, "frmSearch"), module_(module) {
    setCaption("frmSearch");
}

void frmSearch::Form_Load() {
    buildShare(module_.store(), "ResultsWindow");
}

}  // namespace quillory
