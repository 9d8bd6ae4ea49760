#include "search/frmSearch.h"

#include "dictionary/Shares.h"
#include "startup/Module1.h"

namespace quillory {

frmSearch::frmSearch(ui::Application& app, Module1& module)
    : Form(app, "frmSearch"), module_(module) {
    setCaption("frmSearch");
}

void frmSearch::Form_Load() {
    dictionary::buildResultsWindowShare(module_.store());
}

}  // namespace quillory
