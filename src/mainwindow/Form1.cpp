// The main window's life: its load at start-up, its activation, and the two ways the program
// ends (closing the window, and "Exit").
#include "mainwindow/Form1.h"

#include <string>
#include <utility>

#include "compounds/Form2.h"
#include "dictionary/Shares.h"
#include "dictionary/Store.h"
#include "mainwindow/BandLists.h"
#include "pages/PageTexts.h"
#include "pages/TextForms.h"
#include "search/frmKana.h"
#include "search/frmSearch.h"
#include "startup/ContentWindows.h"
#include "startup/Module1.h"
#include "startup/frmSplash.h"
#include "tableview/Form3.h"
#include "tableview/frmview.h"

namespace quillory {

namespace {

// The first kanji, the card's page on start-up and on the way out.
constexpr std::string_view kFirstGlyph = "&#20241";
constexpr std::string_view kClosingTags = "</FONT></BODY></HTML>";

}  // namespace

void Form1::Form_Load() {
    const std::string head(pages::KanjiPageHead);

    // The views read their pages once this load has returned, after the pages below are written.
    WebBrowser1.navigate(module_.pagePath("kandic.html"));
    WebBrowser2.navigate(module_.pagePath("test1.html"));
    WebBrowser3.navigate(module_.pagePath("test2.html"));
    WebBrowser4.navigate(module_.pagePath("test3.html"));
    WebBrowser5.navigate(module_.pagePath("info.html"));
    WebBrowser6.navigate(module_.pagePath("links.html"));

    // The glyph is written as it stands: the glyph table is not built yet.
    for (const auto& [name, line] : {std::pair{"kandic.html", head + std::string(kFirstGlyph)},
                                     {"test1.html", head},
                                     {"test2.html", head},
                                     {"test3.html", head}}) {
        pages::PageFile page(module_.pagePath(name));
        page.writeLine(line);
        module_.writePage(page);
    }

    fillLists();
    dictionary::buildMainWindowShare(module_.store());

    // The card labels of the first kanji, from band 0, which the start-up procedure has built.
    const dictionary::Store& store = module_.store();
    const auto setText = [&](ui::Label& label, dictionary::Table table) {
        if (const auto value = store.kanjiText(table, 0)) {
            label.setCaption(std::string(*value));
        }
    };
    const auto setNumber = [&](ui::Label& label, dictionary::Table table) {
        if (const auto value = store.kanjiNumber(table, 0)) {
            label.setCaption(pages::captionText(std::int64_t{*value}));
        }
    };
    setText(Label4, dictionary::Table::MeaningTable);
    setText(Label5, dictionary::Table::OnReadingTable);
    setNumber(Label14, dictionary::Table::KanjiNumberTable);
    setText(Label6, dictionary::Table::KunReadingTable);
    setNumber(Label10, dictionary::Table::NelsonTable);
    setNumber(Label12, dictionary::Table::StrokeTable);

    Combo1.setListIndex(0);
    Combo2.setListIndex(0);
    Combo3.setListIndex(0);

    // Every other window loads hidden, each building its share before the next one starts.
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

void Form1::fillLists() {
    for (ui::ComboBox* list : {&Combo1, &Combo2}) {
        for (const auto item : kGradeItems) {
            list->addItem(std::string(item));
        }
        list->addItem(std::string(list == &Combo1 ? kKanjiViewSeparator : kTestRangeSeparator));
        for (const auto item : kNumberItems) {
            list->addItem(std::string(item));
        }
    }
    for (const auto item : kSearchScopeItems) {
        Combo3.addItem(std::string(item));
    }
}

void Form1::Form_Activate() {
    module_.windows.splash->hide();
}

void Form1::Form_Unload(int& /*cancel*/) {
    // The card is left on the first kanji for the next start, whatever it shows now.
    pages::PageFile page(module_.pagePath("kandic.html"));
    page.writeLine(module_.KanjiPageHead + std::string(kFirstGlyph));
    module_.writePage(page);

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

void Form1::Command8_Click() {
    const std::string head(pages::KanjiPageHead);

    pages::PageFile card(module_.pagePath("kandic.html"));
    card.writeLine(head + std::string(kFirstGlyph) + std::string(kClosingTags));
    module_.writePage(card);
    WebBrowser1.refresh();

    pages::PageFile compounds(module_.pagePath("compounds.html"));
    compounds.writeLine(head + std::string(kClosingTags));
    module_.writePage(compounds);

    // The content windows stay loaded: the end below takes them with it.
    const Windows& windows = module_.windows;
    windows.splash->unload();
    windows.form2->unload();
    windows.form3->unload();
    windows.search->unload();
    windows.view->unload();
    windows.kana->unload();
    app().End();
}

}  // namespace quillory
