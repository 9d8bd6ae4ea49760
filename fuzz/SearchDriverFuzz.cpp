// Go with any term: never a crash; a term over 26 characters writes nothing; any other leaves a
// page of one head and then whole rows of stored values, ascending, with a count in the message
// that equals the rows, and the card as it was.
//
// Input: byte 0 chooses the search (bits 0-1: kanji or compounds; bits 2-4: the option; bit 5:
// the term comes as the browser's UTF-8 or as the program's own bytes); the rest is the term.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/Program.h"
#include "search/SearchPage.h"
#include "support/FakeServices.h"
#include "support/PageLines.h"
#include "support/TempFolder.h"
#include "web/screen/Encoding.h"

namespace {

using namespace quillory;

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The lines of a page, every one of which ends in CR LF.
std::vector<std::string> lines(const std::string& text) {
    require(text.empty() || text.ends_with("\r\n"));
    return testing::linesOf(text);
}

// The program once, after start-up, with every row line it can write, to check pages against.
struct Harness {
    Harness() {
        std::filesystem::create_directory(html());
        program.start();
        app.runPending();
        const dictionary::Store& dictionary = store;
        kanjiRows = writtenLines([&](pages::PageFile& page) {
            for (int k = 0; k < dictionary::kKanjiCount; ++k) {
                search::writeKanjiRow(page, *dictionary::kanjiRecord(dictionary, k));
            }
        });
        const auto compounds = writtenLines([&](pages::PageFile& page) {
            for (int row = 0; row < dictionary::kCompoundRowCount; ++row) {
                search::writeCompoundRow(page, *search::compoundRowValues(dictionary, row),
                                         search::kCompoundGlyphSize);
            }
        });
        for (std::size_t row = 0; row < compounds.size(); ++row) {
            compoundRows.emplace(compounds[row], static_cast<int>(row));
        }
    }
    template <typename Write>
    std::vector<std::string> writtenLines(Write write) const {
        const ui::FolderHandle opened(folder.path());
        pages::PageFile page(opened, "rows.html");
        write(page);
        require(!page.close());
        return lines(testing::readFile(folder.path() / "rows.html"));
    }
    std::filesystem::path html() const { return folder.path() / "html"; }
    std::string resultsPage() const { return testing::readFile(html() / "search.html"); }

    testing::TempFolder folder;
    testing::FakeServices fakes{folder.path()};
    ui::Application app{fakes.services()};
    dictionary::Store store;
    Program program{app, store};
    std::vector<std::string> kanjiRows;
    std::multimap<std::string, int> compoundRows;
};

// Every row names one kanji by its number cell and holds exactly that kanji's values, ascending.
void requireKanjiRows(const Harness& h, const std::vector<std::string>& rows) {
    constexpr std::string_view opening = "<td width=\"35\"> ";
    int previous = -1;
    for (const std::string& row : rows) {
        require(row.starts_with(opening));
        const int kanjiIndex = std::atoi(row.c_str() + opening.size()) - 1;
        require(kanjiIndex > previous && kanjiIndex < dictionary::kKanjiCount);
        require(row == h.kanjiRows[static_cast<std::size_t>(kanjiIndex)]);
        previous = kanjiIndex;
    }
}

// Every row is one compound row's line, each from a later row than the one before.
void requireCompoundRows(const Harness& h, const std::vector<std::string>& rows) {
    int previous = -1;
    for (const std::string& row : rows) {
        const auto [first, last] = h.compoundRows.equal_range(row);
        auto next = first;
        while (next != last && next->second <= previous) {
            ++next;
        }
        require(next != last);
        previous = next->second;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness h;
    if (size == 0) {
        return 0;
    }
    Form1& form = h.program.mainWindow();
    frmSearch& results = h.program.resultsWindow();
    const int searchIn = data[0] & 1;
    const int choice = (data[0] >> 2) & 7;
    const bool browser = (data[0] & 0x20) != 0;
    const std::string_view raw(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string term = browser ? web::typedText(raw) : std::string(raw);

    ui::OptionButton* const kanjiOptions[] = {&form.Option4, &form.Option5, &form.Option6,
                                              &form.Option7, &form.Option8, &form.Option9};
    ui::OptionButton* const compoundOptions[] = {&form.optEng, &form.optJap, &form.optHira};
    ui::OptionButton* const option =
        searchIn == 0 ? kanjiOptions[choice % 6] : compoundOptions[choice % 3];
    const int card = (data[0] >> 6) * 648;  // 0, 648, 1296 or 1944

    h.app.runUserAction([&] {
        form.Label15.setCaption(std::to_string(card));
        form.Combo3.setListIndex(searchIn);
        option->setValue(true);
        form.Text1.setText(term);
    });
    const std::string label15 = form.Label15.caption();
    const std::vector<std::string> cardLabels = {form.Label4.caption(),  form.Label5.caption(),
                                                 form.Label6.caption(),  form.Label10.caption(),
                                                 form.Label12.caption(), form.Label14.caption()};
    const std::string pageBefore = h.resultsPage();
    const std::string messageBefore = results.Label1.caption();
    h.app.runUserAction([&] { results.hide(); });
    h.app.runUserAction([&] { form.Command9.userClick(); });

    require(form.Label15.caption() == label15);
    require(std::vector<std::string>{form.Label4.caption(), form.Label5.caption(),
                                     form.Label6.caption(), form.Label10.caption(),
                                     form.Label12.caption(), form.Label14.caption()} == cardLabels);
    if (term.size() > 26) {
        require(h.resultsPage() == pageBefore);
        require(results.Label1.caption() == messageBefore);
        require(!results.visible());
        return 0;
    }
    require(results.visible());
    const std::vector<std::string> page = lines(h.resultsPage());
    require(!page.empty());
    const bool wordSearch = searchIn == 0 && choice % 6 < 3;
    require(page[0] == (wordSearch ? search::kSearchPageHead : search::kCompactSearchPageHead));
    const std::vector<std::string> rows(page.begin() + 1, page.end());
    if (searchIn == 0) {
        requireKanjiRows(h, rows);
    } else {
        requireCompoundRows(h, rows);
    }
    const std::string& message = results.Label1.caption();
    if (!message.empty() && message[0] >= '0' && message[0] <= '9') {
        require(std::strtoul(message.c_str(), nullptr, 10) == rows.size());
    }
    return 0;
}
