#include "compounds/Form2.h"
#include "mainwindow/Form1.h"
#include "search/frmKana.h"
#include "search/frmSearch.h"
#include "startup/ContentWindows.h"
#include "startup/Module1.h"
#include "startup/frmSplash.h"
#include "tableview/Form3.h"
#include "tableview/frmview.h"

namespace quillory {

void createWindows(ui::Application& app, Module1& module) {
    Windows& windows = module.windows;
    windows.splash = &app.addForm<frmSplash>(module);
    windows.form1 = &app.addForm<Form1>(module);
    windows.form2 = &app.addForm<Form2>(module);
    windows.form3 = &app.addForm<Form3>(module);
    windows.search = &app.addForm<frmSearch>(module);
    windows.view = &app.addForm<frmview>(module);
    windows.form4 = &app.addForm<Form4>(module);
    windows.form5 = &app.addForm<Form5>(module);
    windows.form6 = &app.addForm<Form6>(module);
    windows.form7 = &app.addForm<Form7>(module);
    windows.kana = &app.addForm<frmKana>(module);
}

}  // namespace quillory
