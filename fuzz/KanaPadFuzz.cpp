// The hiragana pad under any sequence of the user's actions: never a crash; the term is always a
// run of the buttons' references; the strip's page always shows the term (or an empty line once
// the pad is gone); a search lists exactly the compounds whose reading stands inside the term,
// in row order, with a count that equals its rows.
//
// Input: one action per byte, the byte modulo 83: 0-74 a kana button, 75 Clear, 76 Search,
// 77 Close input pad, 78 the pad's close box, 79 "Hiragana", 80 "English ", 81 and 82 the
// "Search in..." list moved to "Kanji" or "Kanji Compounds".
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "app/Program.h"
#include "dictionary/Tables.h"
#include "search/KanaButtons.h"
#include "search/SearchPage.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"

namespace {

using namespace quillory;

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The program once, after start-up, over a folder that holds the shipped empty strip page.
struct Harness {
    Harness() {
        std::filesystem::create_directory(html());
        testing::writeFile(html() / "greek.html", "\r\n");
        program.start();
        app.runPending();
        for (const KanaButtonDesign& design : kKanaButtons) {
            references.insert(kanaReference(design.codePoint));
        }
    }
    std::filesystem::path html() const { return folder.path() / "html"; }
    std::string page(std::string_view name) const { return testing::readFile(html() / name); }

    // The page a kana search for this term writes, built here from the rule itself: every
    // compound whose reading is not empty and stands inside the term and ", ".
    std::string expectedResults(const std::string& term, bool scanned) const {
        const ui::FolderHandle opened(folder.path());
        pages::PageFile page(opened, "expected.html");
        page.writeLine(search::kSearchPageHead);
        const std::string text = term + ", ";
        for (int row = 0; scanned && row < dictionary::kCompoundRowCount; ++row) {
            const auto values = search::compoundRowValues(store, row);
            require(values.has_value());
            if (!values->kana.empty() && text.find(values->kana) != std::string::npos) {
                search::writeCompoundRow(page, *values, search::kKanaGlyphSize);
            }
        }
        require(!page.close());
        return testing::readFile(folder.path() / "expected.html");
    }

    testing::TempFolder folder;
    testing::FakeServices fakes{folder.path()};
    ui::Application app{fakes.services()};
    dictionary::Store store;
    Program program{app, store};
    std::set<std::string> references;
};

// A click as the user makes it: only on a control they can see and reach.
bool userClick(Harness& h, ui::Control& control) {
    if (!control.effectivelyVisible() || !control.effectivelyEnabled()) {
        return false;
    }
    h.app.runUserAction([&] { control.userClick(); });
    return true;
}

bool isRunOfReferences(const Harness& h, const std::string& term) {
    if (term.size() % 8 != 0) {
        return false;
    }
    for (std::size_t at = 0; at < term.size(); at += 8) {
        if (!h.references.contains(term.substr(at, 8))) {
            return false;
        }
    }
    return true;
}

int rowsOf(const std::string& page) {
    int lines = 0;
    for (std::size_t at = page.find("\r\n"); at != std::string::npos;
         at = page.find("\r\n", at + 2)) {
        ++lines;
    }
    return lines - 1;
}

void act(Harness& h, int action) {
    Form1& main = h.program.mainWindow();
    frmKana& pad = h.program.kanaPad();
    if (action < 75) {
        userClick(h, pad.KanaButtons[static_cast<std::size_t>(action)]);
        return;
    }
    switch (action) {
        case 75:
            userClick(h, pad.Command2);
            return;
        case 77:
            userClick(h, pad.Command4);
            return;
        case 78:
            if (pad.visible() && pad.hasCloseBox()) {
                h.app.runUserAction([&] { pad.userClose(); });
            }
            return;
        case 79:
            userClick(h, main.optHira);
            return;
        case 80:
            userClick(h, main.optEng);
            return;
        case 81:
        case 82:
            if (main.Combo3.effectivelyVisible() && main.Combo3.effectivelyEnabled()) {
                h.app.runUserAction([&] { main.Combo3.userChoose(action - 81); });
            }
            return;
        default:
            break;
    }
    // Search.
    const std::string term = pad.Text1.text();
    const bool scanned = main.optHira.value();
    if (!userClick(h, pad.Command5)) {
        return;
    }
    const std::string results = h.page(search::kSearchPageName);
    require(results == h.expectedResults(term, scanned));
    const std::string& message = h.program.resultsWindow().Label1.caption();
    if (!scanned) {
        require(message.empty());
    } else if (message[0] >= '0' && message[0] <= '9') {
        require(std::strtol(message.c_str(), nullptr, 10) == rowsOf(results));
    } else {
        require(rowsOf(results) == 0);
    }
    require(pad.Text3.text().empty() && pad.Text4.text().empty());
    if (scanned) {
        require(pad.Label1.caption() == std::to_string(dictionary::kCompoundRowCount - 1));
        require(pad.Text2.text().empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness h;
    frmKana& pad = h.program.kanaPad();
    for (std::size_t i = 0; i < size; ++i) {
        act(h, data[i] % 83);
        const std::string& term = pad.Text1.text();
        require(isRunOfReferences(h, term));
        require(h.page("greek.html") == (pad.loaded() ? term : std::string()) + "\r\n");
    }
    // The next input starts from the pad as the start-up leaves it: loaded, hidden and empty.
    h.app.runUserAction([&] {
        pad.unload();
        pad.load();
    });
    return 0;
}
