#include "tableview/frmview.h"

#include <cstdint>

#include "dictionary/Shares.h"
#include "mainwindow/WindowDesign.h"
#include "tableview/TablePages.h"
#include "ui/Application.h"

namespace quillory {

frmview::frmview(ui::Application& app, dictionary::Store& store, pages::PageWriter& pages,
                 const Form1& form1)
    : Form(app, "frmview"), store_(store), pages_(pages), form1_(form1) {
    setCaption("Kanji View");
    designPanelWindow(*this);
    WebBrowser1.move(180, 180, 8340, 3570);
    Command1.setCaption("Print");
    Command1.move(3060, 3780, 1230, 375);
    Command2.setCaption("Close Window");
    Command2.move(4500, 3780, 1275, 375);
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void frmview::Form_Load() {
    WebBrowser1.navigate(pages_.file(kGradeTablePageName));
    const auto BandChoice = static_cast<std::int16_t>(form1_.Combo1.listIndex());
    pages::PageFile page = pages_.page(kGradeTablePageName);
    page.writeLine(pages::kGradeTableStartHead);
    if (BandChoice == 0) {
        writeKanjiRows(page, store_, kGradeTableStartRow, 0, 79);
    }
    pages_.write(page);
    dictionary::buildGradeTableWindowShare(store_);
}

void frmview::Command1_Click() {
    app().services().printer.printPage(*this, pages_.file(kGradeTablePageName));
}

void frmview::Command2_Click() {
    hide();
}

}  // namespace quillory
