#include "startup/frmSplash.h"

#include "dictionary/Shares.h"
#include "mainwindow/Form1.h"
#include "startup/Module1.h"

namespace quillory {

frmSplash::frmSplash(ui::Application& app, Module1& module)
    : Form(app, "frmSplash"), module_(module) {
    setBorderStyle(ui::BorderStyle::None);
    setCentred(true);
    move(0, 0, 9030, 4350);
    setPicture("img/splash.svg");
}

void frmSplash::Form_Activate() {
    dictionary::buildSplashShare(module_.store());
    module_.windows.form1->show();
    module_.finishStartUp();
}

}  // namespace quillory
