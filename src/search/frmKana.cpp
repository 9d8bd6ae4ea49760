#include "search/frmKana.h"

#include "search/KanaButtons.h"

namespace quillory {

namespace {

constexpr std::string_view kKanaPage = "greek.html";

}  // namespace

frmKana::frmKana(ui::Application& app, dictionary::Store& store, pages::PageWriter& pages,
                 Module1& module, Form1& mainWindow, frmSearch& resultsWindow)
    : Form(app, "frmKana"),
      store_(store),
      pages_(pages),
      module_(module),
      mainWindow_(mainWindow),
      resultsWindow_(resultsWindow) {
    designWindow();
    designKanaButtons();
    designRules();
    wireEvents();
}

void frmKana::wireEvents() {
    KanaButtons.onClick = [this](std::size_t index) { KanaButton_Click(index); };
    Command2.onClick = [this] { Command2_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command5.onClick = [this] { Command5_Click(); };
}

void frmKana::Form_Load() {
    // The strip shows the page as the last run left it; the pad writes it at its first change.
    WebBrowser1.navigate(pages_.file(kKanaPage));
}

void frmKana::Form_Unload(int& /*cancel*/) {
    showTerm("");
    Text1.setText("");
    Text2.setText("");
}

void frmKana::KanaButton_Click(std::size_t index) {
    // The term box holds the truth: it grows even when the page cannot be written.
    std::string term = Text1.text() + kanaReference(kKanaButtons.at(index).codePoint);
    Text1.setText(term);
    showTerm(term);
}

void frmKana::Command2_Click() {
    showTerm("");
    Text1.setText("");
}

void frmKana::Command4_Click() {
    focusEnglishOption();
    showTerm("");
    Text1.setText("");
    Text2.setText("");
    hide();
}

void frmKana::showTerm(const std::string& term) {
    pages_.writeLine(kKanaPage, term);
    WebBrowser1.refresh();
}

void frmKana::focusEnglishOption() {
    // The option is within the user's reach by its own settings and its frame's, whichever tab
    // the main window shows; otherwise the main window's options stay as they are.
    Form1& main = mainWindow_;
    if (!main.Frame19.visible() || !main.Frame19.enabled() || !main.optEng.visible() ||
        !main.optEng.enabled()) {
        return;
    }
    main.optEng.setValue(true);
    main.optEng.setFocus();
}

}  // namespace quillory
