#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "KanaPadFixture.h"
#include "dictionary/Tables.h"
#include "search/KanaButtons.h"
#include "search/Matching.h"
#include "search/SearchPage.h"

namespace quillory::testing {
namespace {

constexpr std::string_view kKiYuUJiTsu = "&#12365;&#12421;&#12358;&#12376;&#12388;";

struct KanaSearchCase {
    const char* what;
    std::vector<std::string_view> buttons;
    std::vector<int> rows;
    std::string message;
};

TEST_F(KanaPad, TheSearchListsEveryReadingInsideTheTermInRowOrder) {
    const KanaSearchCase cases[] = {
        {"ki, small yu, u, ji, tsu",
         {"Command10", "Command77", "Command6", "Command25", "Command31"},
         {0, 1844},
         "2 records matched search parameter '"},
        {"ki, small yu, u, shi",
         {"Command10", "Command77", "Command6", "Command20"},
         {1},
         "1 record matched search parameter '"},
        {"shi, small yo, u, ka, i, ji, small yo, u",
         {"Command20", "Command76", "Command6", "Command9", "Command3", "Command25", "Command76",
          "Command6"},
         {1374, 1791, 2185, 2865, 4319, 5003, 5004, 5027},
         "8 records matched search parameter '"},
        {"an empty term", {}, {}, "No records matched the search parameter '"},
    };
    openPad();
    for (const KanaSearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        click(pad().Command2);
        for (const std::string_view name : c.buttons) {
            press(name);
        }
        const std::string term = pad().Text1.text();
        click(pad().Command5);
        std::vector<std::string> expected{std::string(search::kSearchPageHead)};
        for (const int row : c.rows) {
            expected.push_back(kanaRow(row));
        }
        EXPECT_EQ(resultsLines(), expected);
        EXPECT_EQ(results().Label1.caption(), c.message);
        EXPECT_EQ(module().SearchRowCount, static_cast<int>(c.rows.size()));
        EXPECT_TRUE(results().visible());
        // What the pass leaves: the last row's number and its (blank) reading; the term as it was.
        EXPECT_EQ(pad().Label1.caption(), "5914");
        EXPECT_EQ(pad().Text2.text(), "");
        EXPECT_EQ(pad().Text3.text(), "");
        EXPECT_EQ(pad().Text4.text(), "");
        EXPECT_EQ(pad().Text1.text(), term);
    }
}

TEST_F(KanaPad, TheFirstRowIsTheCompoundSearchsLineInTheLargerFont) {
    EXPECT_EQ(kanaRow(0),
              "<td width=\"130\"><FONT size=\"6\"face=\"MS Mincho\">&#20241;&#26085</td>"
              "<td width=\"130\">" +
                  std::string(kKiYuUJiTsu) +
                  "</td><td width=\"130\"> kyuujitsu </td><td width=\"130\"> holiday "
                  "</td></tr><tr>");
}

// A reading can be found from the pad when it is made of the buttons' hiragana alone; a blank,
// the ideographic comma between two readings or a kanji keeps it off every page.
TEST_F(KanaPad, EveryReadingMadeOfThePadsHiraganaIsFoundByTypingIt) {
    std::set<std::string> padReferences;
    for (const KanaButtonDesign& design : kKanaButtons) {
        padReferences.insert(kanaReference(design.codePoint).substr(0, 7));
    }
    int filled = 0;
    int typable = 0;
    for (int row = 0; row < dictionary::kCompoundRowCount; ++row) {
        const std::string_view kana = search::compoundRowValues(store, row)->kana;
        if (kana.empty()) {
            continue;
        }
        ++filled;
        std::string typed;
        bool onThePad = true;
        for (std::size_t at = 0; at < kana.size() && onThePad; at += 8) {
            const std::string reference(kana.substr(at, 7));
            onThePad = padReferences.contains(reference) &&
                       (at + 7 == kana.size() || kana.substr(at + 7, 1) == ";");
            typed += reference + ";";
        }
        if (onThePad) {
            EXPECT_TRUE(search::KanaMatch(kana, typed)) << "row " << row;
            ++typable;
        }
    }
    EXPECT_EQ(filled, 5545);
    EXPECT_EQ(typable, 5424);
}

struct WindowSetUp {
    const char* what;
    std::function<void()> search;
    std::string_view head;
    bool print;
    int closeLeft;
    std::string message;
    int rows;
};

// The kana search sets the results window its own way; the other searches set it back.
TEST_F(KanaPad, TheResultsWindowIsSetUpByTheKindOfEachSearch) {
    const auto kyuujitsu = [this] {
        click(pad().Command2);
        for (const char* name : {"Command10", "Command77", "Command6", "Command25", "Command31"}) {
            press(name);
        }
        click(pad().Command5);
    };
    const std::string_view head = search::kSearchPageHead;
    const std::string_view compact = search::kCompactSearchPageHead;
    const WindowSetUp steps[] = {
        {"kana search", kyuujitsu, head, false, 3910, "2 records matched search parameter '", 2},
        {"the same again", kyuujitsu, head, false, 3910, "2 records matched search parameter '", 2},
        {"kanji search", [this] { search(Kanji, &Form1::Option4, "rest"); }, head, true, 4410,
         "3 records matched search parameter 'rest'", 3},
        {"kana search with English selected",
         [this] {
             search(KanjiCompounds, &Form1::optEng, "holiday");
             click(pad().Command5);
         },
         head, false, 3910, "", 0},
        {"compound search", [this] { search(KanjiCompounds, &Form1::optEng, "holiday"); }, compact,
         false, 3718, "3 records matched search parameter 'holiday'", 3},
    };
    openPad();
    for (const WindowSetUp& step : steps) {
        SCOPED_TRACE(step.what);
        if (results().visible()) {
            click(results().Command2);  // hidden before each search, to see the search show it
        }
        step.search();
        EXPECT_TRUE(results().visible());
        EXPECT_EQ(results().Command1.visible(), step.print);
        EXPECT_EQ(results().Command2.left(), step.closeLeft);
        EXPECT_EQ(results().Label1.caption(), step.message);
        EXPECT_EQ(resultsLines().front(), step.head);
        EXPECT_EQ(resultsLines().size(), static_cast<std::size_t>(step.rows) + 1);
        EXPECT_EQ(pad().Text3.text(), "");
        EXPECT_EQ(pad().Text4.text(), "");
    }
}

TEST_F(KanaPad, ASearchWhosePageCannotBeWrittenIsToldAndShowsNothing) {
    openPad();
    press("Command10");
    click(pad().Command5);
    ASSERT_TRUE(results().visible());
    // The window then shows that search's rows; the next page cannot be written.
    std::filesystem::remove_all(html());
    click(pad().Command5);
    EXPECT_FALSE(results().visible());
    EXPECT_EQ(results().Label1.caption(), "");
    EXPECT_EQ(pad().Text3.text(), "");
    EXPECT_EQ(fakes.messages().size(), 1U);
}

}  // namespace
}  // namespace quillory::testing
