#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "SearchFixture.h"
#include "search/SearchPage.h"
#include "search/frmKana.h"

namespace quillory::testing {

// The program after start-up, with the hiragana pad and the results window at hand.
class KanaPad : public Search {
  protected:
    frmKana& pad() const { return program.kanaPad(); }
    Module1& module() { return program.module(); }
    // A kana button by its control name.
    ui::CommandButton& button(std::string_view name) const {
        auto* control = pad().findControl(name);
        EXPECT_NE(control, nullptr) << name;
        return *static_cast<ui::CommandButton*>(control);
    }
    void press(std::string_view name) { click(button(name)); }
    // The user's way to the pad: "Kanji Compounds", then "Hiragana".
    void openPad() {
        choose(KanjiCompounds);
        click(form1().optHira);
    }
    int stripRefreshes() const { return pad().WebBrowser1.refreshes(); }
    // The references of these code points, in order.
    static std::string references(std::initializer_list<int> codePoints) {
        std::string text;
        for (const int codePoint : codePoints) {
            text += "&#" + std::to_string(codePoint) + ";";
        }
        return text;
    }
    // The line the kana search writes for a compound row.
    std::string kanaRow(int row) const {
        const ui::FolderHandle opened(folder.path());
        pages::PageFile line(opened, "row.html");
        search::writeCompoundRow(line, *search::compoundRowValues(store, row),
                                 search::kKanaGlyphSize);
        EXPECT_FALSE(line.close());
        const std::string text = readFile(folder.path() / "row.html");
        return text.substr(0, text.size() - 2);
    }
};

}  // namespace quillory::testing
