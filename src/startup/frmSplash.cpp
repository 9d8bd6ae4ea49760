#include "startup/frmSplash.h"

#include "mainwindow/Form1.h"
#include "startup/Module1.h"
#include "startup/ShareBuilding.h"

namespace quillory {

frmSplash::frmSplash(ui::Application& app, Module1& module)
    : Form(app, "frmSplash"), module_(module) {
    setBorderStyle(ui::BorderStyle::None);
    setCentred(true);
    move(0, 0, 9030, 4350);
    setPicture("img/splash.svg");
}

void frmSplash::Form_Activate() {
    buildShare(module_.store(), "Splash");
    module_.windows.form1->show();
    module_.finishStartUp();
}

}  // namespace quillory
