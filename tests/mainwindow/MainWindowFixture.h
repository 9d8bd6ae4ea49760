#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "PageWrites.h"
#include "app/Program.h"
#include "dictionary/Store.h"
#include "pages/PageTexts.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"

namespace quillory::testing {

// The program after start-up, with the main window on screen, and what a test needs to read
// its pages and the card.
class MainWindow : public ::testing::Test {
  protected:
    MainWindow() {
        std::filesystem::create_directory(html());
        program.start();
        app.runPending();
        writes.emplace(html());
    }

    std::filesystem::path html() const { return folder.path() / "html"; }
    std::string page(const std::string& name) const { return readFile(html() / name); }
    static std::string line(std::string_view text) { return std::string(text) + "\r\n"; }
    static std::string cardLine(std::string_view glyph) {
        return line(std::string(pages::kKanjiPageHead) + std::string(glyph));
    }

    Form1& form1() const { return program.mainWindow(); }
    // A click by the user, on a control the user can reach.
    void click(ui::Control& control) {
        ASSERT_TRUE(control.effectivelyVisible()) << control.name();
        ASSERT_TRUE(control.effectivelyEnabled()) << control.name();
        app.runUserAction([&] { control.userClick(); });
    }
    // Puts the card on a kanji as the card buttons leave it between clicks.
    void cardOn(int kanjiIndex) { form1().Label15.setCaption(std::to_string(kanjiIndex)); }
    int cardRefreshes() const { return form1().WebBrowser1.refreshes(); }
    std::string glyph(int kanjiIndex) const {
        return std::string(*store.kanjiText(dictionary::Table::GlyphTable, kanjiIndex));
    }
    // The six card labels as the card shows them: meaning, On, Kun, Nelson, strokes, number.
    std::vector<std::string> cardLabels() const {
        const Form1& form = form1();
        return {form.Label4.caption(),  form.Label5.caption(),  form.Label6.caption(),
                form.Label10.caption(), form.Label12.caption(), form.Label14.caption()};
    }
    std::vector<std::string> storedLabels(int kanjiIndex) const {
        using dictionary::Table;
        const auto text = [&](Table table) {
            return std::string(*store.kanjiText(table, kanjiIndex));
        };
        const auto number = [&](Table table) {
            return std::to_string(*store.kanjiNumber(table, kanjiIndex));
        };
        return {text(Table::MeaningTable),    text(Table::OnReadingTable),
                text(Table::KunReadingTable), number(Table::NelsonTable),
                number(Table::StrokeTable),   number(Table::KanjiNumberTable)};
    }

    TempFolder folder;
    FakeServices fakes{folder.path()};
    ui::Application app{fakes.services()};
    dictionary::Store store;
    Program program{app, store};
    std::optional<PageWrites> writes;
};

}  // namespace quillory::testing
