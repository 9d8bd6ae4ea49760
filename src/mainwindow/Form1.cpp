// The main window's life: its load at start-up, its activation, and the two ways the program
// ends (closing the window, and "Exit").
#include "mainwindow/Form1.h"

#include <string>
#include <utility>

#include "dictionary/Shares.h"
#include "mainwindow/BandLists.h"
#include "pages/PageTexts.h"
#include "pages/TextForms.h"
#include "ui/Application.h"

namespace quillory {

namespace {

// The first kanji, the card's page on start-up and on the way out.
constexpr std::string_view kFirstGlyph = "&#20241";
constexpr std::string_view kClosingTags = "</FONT></BODY></HTML>";

}  // namespace

void Form1::Form_Load() {
    const std::string head(pages::kKanjiPageHead);

    // The views read their pages once this load has returned, after the pages below are written.
    WebBrowser1.navigate(pages_.file("kandic.html"));
    WebBrowser2.navigate(pages_.file("test1.html"));
    WebBrowser3.navigate(pages_.file("test2.html"));
    WebBrowser4.navigate(pages_.file("test3.html"));
    WebBrowser5.navigate(pages_.file("info.html"));
    WebBrowser6.navigate(pages_.file("links.html"));

    // The glyph is written as it stands: the glyph table is not built yet.
    for (const auto& [name, line] : {std::pair{"kandic.html", head + std::string(kFirstGlyph)},
                                     {"test1.html", head},
                                     {"test2.html", head},
                                     {"test3.html", head}}) {
        pages_.writeLine(name, line);
    }

    fillBandLists(Combo1, Combo2, Combo3);
    dictionary::buildMainWindowShare(store_);
    showFirstKanjiLabels();

    Combo1.setListIndex(0);
    Combo2.setListIndex(0);
    Combo3.setListIndex(0);

    // Every other window loads hidden, each building its share before the next one starts.
    for (ui::Form* window : windows_.loadedWithMain) {
        window->load();
    }
}

void Form1::showFirstKanjiLabels() {
    // Band 0 is built by the start-up procedure.
    const auto setText = [&](ui::Label& label, dictionary::Table table) {
        if (const auto value = store_.kanjiText(table, 0)) {
            label.setCaption(std::string(*value));
        }
    };
    const auto setNumber = [&](ui::Label& label, dictionary::Table table) {
        if (const auto value = store_.kanjiNumber(table, 0)) {
            label.setCaption(pages::captionText(std::int64_t{*value}));
        }
    };
    setText(Label4, dictionary::Table::MeaningTable);
    setText(Label5, dictionary::Table::OnReadingTable);
    setNumber(Label14, dictionary::Table::KanjiNumberTable);
    setText(Label6, dictionary::Table::KunReadingTable);
    setNumber(Label10, dictionary::Table::NelsonTable);
    setNumber(Label12, dictionary::Table::StrokeTable);
}

void Form1::Form_Activate() {
    windows_.splash->hide();
}

void Form1::Form_Unload(int& /*cancel*/) {
    pages_.beginShutDown();
    // The card is left on the first kanji for the next start, whatever it shows now.
    pages_.writeLine("kandic.html", std::string(pages::kKanjiPageHead) + std::string(kFirstGlyph));
    for (ui::Form* window : windows_.unloadedOnClose) {
        window->unload();
    }
}

void Form1::Command8_Click() {
    pages_.beginShutDown();
    const std::string head(pages::kKanjiPageHead);
    pages_.writeLine("kandic.html", head + std::string(kFirstGlyph) + std::string(kClosingTags));
    WebBrowser1.refresh();
    pages_.writeLine("compounds.html", head + std::string(kClosingTags));

    for (ui::Form* window : windows_.unloadedOnExit) {
        window->unload();
    }
    app().End();
}

}  // namespace quillory
