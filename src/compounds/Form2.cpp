#include "compounds/Form2.h"

#include "compounds/CompoundPage.h"
#include "dictionary/Shares.h"
#include "mainwindow/Form1.h"
#include "mainwindow/WindowDesign.h"

namespace quillory {

Form2::Form2(ui::Application& app, dictionary::Store& store, pages::PageWriter& pages,
             const Form1& form1)
    : Form(app, "Form2"), store_(store), pages_(pages), form1_(form1) {
    setCaption("Kanji Compounds ");
    designPanelWindow(*this);
    setCloseBox(false);

    Label2.move(4485, 180, 0, 0);
    Label2.setFont({.name = "MS Sans Serif", .size = 9.75, .bold = true});
    Label2.setBackColour(kLightGrey);
    Label2.setAlignment(ui::Alignment::Centre);
    Label2.setAutoSize(true);

    WebBrowser1.move(180, 540, 8340, 3120);

    Command1.setCaption("Close Search Window");
    Command1.move(3420, 3825, 1755, 300);
    Command1.onClick = [this] { Command1_Click(); };
}

void Form2::Form_Load() {
    const auto kanjiIndex = compounds::kanjiIndexOf(form1_.Label15.caption());
    WebBrowser1.navigate(pages_.file(compounds::kCompoundPageName));
    if (kanjiIndex) {
        Label2.setCaption(compounds::compoundsTitle(*kanjiIndex));
    }
    pages::PageFile page =
        compounds::startUpPage(pages_.page(compounds::kCompoundPageName), store_, kanjiIndex);
    pages_.write(page);
    dictionary::buildCompoundsWindowShare(store_);
}

void Form2::Command1_Click() {
    hide();
}

}  // namespace quillory
