#include "startup/Module1.h"

#include <iostream>

#include "dictionary/Shares.h"
#include "pages/PageTexts.h"
#include "startup/frmSplash.h"

namespace quillory {

Module1::Module1(ui::Application& app, dictionary::Store& store) : app_(app), store_(store) {}

void Module1::Main() {
    windows.splash->show();
    windows.splash->repaint();
    dictionary::buildStartupShare(store_);
    KanjiPageHead = pages::KanjiPageHead;
}

std::filesystem::path Module1::pagePath(std::string_view name) {
    return app_.services().executable.folder() / "html" / name;
}

bool Module1::writePage(pages::PageFile& page) {
    const auto error = page.close();
    if (!error) {
        return true;
    }
    if (startingUp_) {
        if (startUpFailure_.empty()) {
            startUpFailure_ = error->message;
        }
        return false;
    }
    app_.services().messages.show(error->message, "Quillory");
    return false;
}

void Module1::finishStartUp() {
    startingUp_ = false;
    if (startUpFailure_.empty()) {
        return;
    }
    std::cerr << "Quillory cannot start: " << startUpFailure_
              << "\nThe folder \"html\" must lie beside the program and be writable.\n";
    exitCode_ = 1;
    app_.End();
}

}  // namespace quillory
