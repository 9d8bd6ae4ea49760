#include "startup/frmSplash.h"

#include "dictionary/Shares.h"

namespace quillory {

frmSplash::frmSplash(ui::Application& app, dictionary::Store& store, pages::PageWriter& pages,
                     ui::Form& mainWindow)
    : Form(app, "frmSplash"), store_(store), pages_(pages), mainWindow_(mainWindow) {
    setBorderStyle(ui::BorderStyle::None);
    setCentred(true);
    move(0, 0, 9030, 4350);
    setPicture("img/splash.svg");
}

void frmSplash::Form_Activate() {
    dictionary::buildSplashShare(store_);
    mainWindow_.show();
    pages_.finishStartUp();
}

}  // namespace quillory
