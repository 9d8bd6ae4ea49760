#include "mainwindow/Form1.h"

#include <string>
#include <utility>

#include "compounds/Form2.h"
#include "pages/PageTexts.h"
#include "search/frmKana.h"
#include "search/frmSearch.h"
#include "startup/ContentWindows.h"
#include "startup/Module1.h"
#include "startup/ShareBuilding.h"
#include "startup/frmSplash.h"
#include "tableview/Form3.h"
#include "tableview/frmview.h"

namespace quillory {

Form1::Form1(ui::Application& app, Module1& module) : Form(app, "Form1"), module_(module) {
    setCaption("Quillory");
    move(1815, 990, 8745, 7170);
}

void Form1::Form_Load() {
    const std::string head(pages::KanjiPageHead);
    for (const auto& [name, line] : {std::pair{"kandic.html", head + "&#20241"},
                                     {"test1.html", head},
                                     {"test2.html", head},
                                     {"test3.html", head}}) {
        pages::PageFile page(module_.pagePath(name));
        page.writeLine(line);
        module_.writePage(page);
    }
    buildShare(module_.store(), "MainWindow");
    const Windows& windows = module_.windows;
    windows.form2->load();
    windows.form3->load();
    windows.search->load();
    windows.view->load();
    windows.form4->load();
    windows.form5->load();
    windows.form6->load();
    windows.form7->load();
    windows.kana->load();
}

void Form1::Form_Activate() {
    module_.windows.splash->hide();
}

void Form1::Form_Unload(int& /*cancel*/) {
    const Windows& windows = module_.windows;
    windows.splash->unload();
    windows.form2->unload();
    windows.form3->unload();
    windows.search->unload();
    windows.view->unload();
    windows.form4->unload();
    windows.form5->unload();
    windows.form6->unload();
    windows.form7->unload();
    windows.kana->unload();
}

}  // namespace quillory
