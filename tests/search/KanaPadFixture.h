#pragma once

#include <string>
#include <string_view>

#include "mainwindow/MainWindowFixture.h"
#include "search/frmKana.h"

namespace quillory::testing {

// The program after start-up, with the hiragana pad at hand.
class KanaPad : public MainWindow {
  protected:
    frmKana& pad() const { return program.kanaPad(); }
    // A kana button by its control name.
    ui::CommandButton& button(std::string_view name) const {
        auto* control = pad().findControl(name);
        EXPECT_NE(control, nullptr) << name;
        return *static_cast<ui::CommandButton*>(control);
    }
    void press(std::string_view name) { click(button(name)); }
    void showPad() {
        app.runUserAction([&] { pad().show(); });
    }
    int stripRefreshes() const {
        int count = 0;
        for (const auto& load : pad().WebBrowser1.history()) {
            count += load.kind == ui::WebBrowser::Load::Kind::Refresh ? 1 : 0;
        }
        return count;
    }
    // The references of these code points, in order.
    static std::string references(std::initializer_list<int> codePoints) {
        std::string text;
        for (const int codePoint : codePoints) {
            text += "&#" + std::to_string(codePoint) + ";";
        }
        return text;
    }
};

}  // namespace quillory::testing
