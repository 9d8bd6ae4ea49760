#include "search/frmKana.h"

#include "startup/Module1.h"

namespace quillory {

frmKana::frmKana(ui::Application& app, Module1& module) : Form(app, "frmKana"), module_(module) {
    setCaption("frmKana");
}

}  // namespace quillory
