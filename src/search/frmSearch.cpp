#include "search/frmSearch.h"

#include "dictionary/Shares.h"
#include "mainwindow/WindowDesign.h"
#include "search/SearchPage.h"
#include "ui/Application.h"

namespace quillory {

frmSearch::frmSearch(ui::Application& app, dictionary::Store& store, pages::PageWriter& pages,
                     Form1& mainWindow)
    : Form(app, "frmSearch"), store_(store), pages_(pages), mainWindow_(mainWindow) {
    designWindow();
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void frmSearch::designWindow() {
    setCaption("frmSearch");
    designPanelWindow(*this);

    WebBrowser1.move(180, 540, 8340, 3255);
    Label1.move(4095, 180, 720, 240);
    Label1.setAlignment(ui::Alignment::Centre);
    Label1.setFont({.size = 9.75, .bold = true});
    Label1.setBackColour(kLightGrey);
    Label1.setAutoSize(true);
    Label1.setCaption("Label1");
    Command1.setCaption("Print");
    Command1.move(3150, 3825, 1230, 330);
    Command2.setCaption("Close Window");
    Command2.move(4410, 3825, 1275, 330);
}

void frmSearch::Form_Load() {
    WebBrowser1.navigate(pages_.file(search::kSearchPageName));
    mainWindow_.Option4.refresh();
    pages_.writeLine(search::kSearchPageName, "");
    dictionary::buildResultsWindowShare(store_);
}

void frmSearch::Command1_Click() {
    app().services().printer.printPage(*this, pages_.file(search::kSearchPageName));
}

void frmSearch::Command2_Click() {
    hide();
}

void frmSearch::showSearchOutcome(bool pageWritten) {
    if (!pageWritten) {
        Label1.setCaption("");
        hide();
        return;
    }
    show();
}

}  // namespace quillory
