/*
 * Drives the program through the main window's search frame as a user would, and checks what each
 * search leaves behind: the results page written as search.html, the results window's message
 * label, buttons and visibility, and the kanji card. Every search goes through the fixture's
 * helper, which chooses the scope in Combo3, clicks an option button, types the term and clicks
 * Go, in that order. Pages are compared line by line through resultsLines, so the first line is
 * the page head and each later line is one matched row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SearchFixture.h"
#include "search/SearchPage.h"

namespace quillory::testing {
namespace {

using SearchDriver = Search;

// What Go leaves for a search over the shipped dictionary: the page's head and its number of
// rows, and the message above it.
TEST_F(SearchDriver, GoFindsWhatTheDictionaryHolds) {
    // One search and what it must leave: rows counts the page lines after the head, and
    // compactHead picks which of the two head lines the page must start with.
    struct Case {
        SearchIn scope;
        SearchOption option;
        std::string term;
        std::size_t rows;
        std::string message;
        bool compactHead;
    };
    // Twenty-five blanks before "7" make a 26-character term, the longest still searched, and the
    // expected " Nelson 7 is ..." shows the blanks are dropped before the lookup.
    const std::string blanks25(25, ' ');
    // Option4 ignores case ("rest" and "REST" both give 3) and matches whole words only ("res"
    // gives 0). Blanks around a term are dropped, in the message too. Options 7 to 9 word their
    // messages differently and report a miss as "0 records matched search parameter".
    const Case cases[] = {
        {Kanji, &Form1::Option4, "rest", 3, "3 records matched search parameter 'rest'", false},
        {Kanji, &Form1::Option4, "REST", 3, "3 records matched search parameter 'REST'", false},
        {Kanji, &Form1::Option4, "res", 0, "No records matched the search parameter 'res'", false},
        {Kanji, &Form1::Option4, "   ", 0, "No records matched the search parameter ''", false},
        {Kanji, &Form1::Option4, " gold ", 1, "1 record matched search parameter 'gold'", false},
        {Kanji, &Form1::Option5, "zen", 7, "7 Kanji were found with the on-yomi 'zen'", false},
        {Kanji, &Form1::Option5, "--", 5, "5 Kanji were found with the on-yomi '--'", false},
        {Kanji, &Form1::Option6, "--", 470, "470 Kanji were found with the kun-yomi '--'", false},
        {Kanji, &Form1::Option6, "kome", 0, "No Kanji were found with the kun-yomi 'kome'", false},
        {Kanji, &Form1::Option7, "9", 2, " Nelson 9 is ...", true},
        {Kanji, &Form1::Option7, "246", 2, " Nelson 246 is ...", true},
        {Kanji, &Form1::Option7, "7 7", 0, "0 records matched search parameter", true},
        {Kanji, &Form1::Option7, blanks25 + "7", 1, " Nelson 7 is ...", true},
        {Kanji, &Form1::Option8, "1945", 1, "Kanji number 1945 is...", true},
        {Kanji, &Form1::Option8, "01", 0, "0 records matched search parameter", true},
        {Kanji, &Form1::Option9, "1", 2, "2 Kanji were found with 1 strokes", true},
        {Kanji, &Form1::Option9, "22", 3, "3 Kanji were found with 22 strokes", true},
        {Kanji, &Form1::Option9, "", 0, "No records found for  strokes", true},
        {KanjiCompounds, &Form1::optEng, "HOLIDAY", 3,
         "3 records matched search parameter 'HOLIDAY'", true},
        {KanjiCompounds, &Form1::optEng, "holi", 0,
         "No records matched the search parameter 'holi'", true},
        {KanjiCompounds, &Form1::optEng, "VOWEL", 2, "2 records matched search parameter 'VOWEL'",
         true},
        {KanjiCompounds, &Form1::optEng, "", 1, "1 record matched search parameter ''", true},
        {KanjiCompounds, &Form1::optJap, "doushoku", 0,
         "No records matched the search parameter 'doushoku'", true},
    };
    // All cases share one loop and one program, so SCOPED_TRACE names the term in any failure, and
    // the row count also shows that no earlier search's rows remain.
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.term + "'");
        search(c.scope, c.option, c.term);
        const auto lines = resultsLines();
        // An empty page ends the test here, before lines[0] would be read out of range.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0],
                  c.compactHead ? search::kCompactSearchPageHead : search::kSearchPageHead);
        // Each line after the head is one row, so "rest" with 3 rows gives a 4-line page.
        EXPECT_EQ(lines.size() - 1, c.rows);
        EXPECT_EQ(results().Label1.caption(), c.message);
        EXPECT_TRUE(results().visible());
    }
}

// The first "rest" row is checked to the byte, with CRLF line ends. The page ends with a row's
// closing tags, so nothing follows the last row, and 4 lines are the head plus 3 rows.
TEST_F(SearchDriver, TheEnglishPageIsItsHeadAndItsRowsByteForByte) {
    search(Kanji, &Form1::Option4, "rest");
    const std::string page = resultsPage();
    EXPECT_TRUE(page.starts_with(std::string(search::kSearchPageHead) +
                                 "\r\n"
                                 "<td width=\"35\"> 1 </td><td width=\"35\"><FONT size=\"6\"face="
                                 "\"MS Mincho\">&#20241</td><td width=\"130\"> rest , vacation "
                                 "</td><td width=\"80\"> kyu </td><td width=\"130\"> yasumi , "
                                 "yasumu </td><td width=\"35\"> 6 </td><td width=\"35\"> 142 "
                                 "</td></tr><tr>\r\n"));
    EXPECT_TRUE(page.ends_with("</tr><tr>\r\n"));
    EXPECT_EQ(resultsLines().size(), 4u);
}

// The limit is counted in bytes as typed, whatever their value: 26 bytes outside ASCII are still
// searched and echoed in the message.
TEST_F(SearchDriver, TheLimitCountsTheProgramsCharactersAsTyped) {
    // 26 characters of one byte each pass, whatever they are.
    search(Kanji, &Form1::Option4, std::string(26, '\xe9'));
    EXPECT_EQ(results().Label1.caption(),
              "No records matched the search parameter '" + std::string(26, '\xe9') + "'");
    // The window is closed first, so the refused search can be seen to leave it hidden.
    click(results().Command2);

    // One more is refused: nothing written, nothing shown, no message; the text stays.
    const std::string before = resultsPage();
    // 26 blanks and a digit make 27 characters, one over the limit, even though trimming would
    // leave only "7".
    const std::string refused = std::string(26, ' ') + "7";
    search(Kanji, &Form1::Option7, refused);
    EXPECT_EQ(resultsPage(), before);
    EXPECT_FALSE(results().visible());
    EXPECT_EQ(results().Label1.caption(),
              "No records matched the search parameter '" + std::string(26, '\xe9') + "'");
    EXPECT_EQ(form1().Text1.text(), refused);
    // The browser still points at search.html, so a refused search does not move it.
    EXPECT_EQ(results().WebBrowser1.location(), html() / "search.html");
}

// Print (Command1) shows only for kanji searches, and the close button (Command2) sits at left
// 4410 or 3718 by kind. Alternating the scopes checks that each search sets both anew rather than
// keeping the last layout.
TEST_F(SearchDriver, ButtonsFollowTheKindOfEachSearch) {
    struct Step {
        SearchIn scope;
        SearchOption option;
        bool print;
        int closeLeft;
    };
    const Step steps[] = {
        {Kanji, &Form1::Option4, true, 4410}, {KanjiCompounds, &Form1::optEng, false, 3718},
        {Kanji, &Form1::Option8, true, 4410}, {KanjiCompounds, &Form1::optJap, false, 3718},
        {Kanji, &Form1::Option5, true, 4410},
    };
    for (const Step& step : steps) {
        search(step.scope, step.option, "a");
        EXPECT_EQ(results().Command1.visible(), step.print);
        EXPECT_EQ(results().Command2.left(), step.closeLeft);
        EXPECT_TRUE(results().visible());
    }
}

// A Hiragana search writes only the compact head and blanks the message, so the earlier "1 record"
// caption does not survive. The buttons take the compound layout.
TEST_F(SearchDriver, HiraganaScansNothingAndLeavesNoCountStanding) {
    search(Kanji, &Form1::Option4, "gold");
    ASSERT_EQ(results().Label1.caption(), "1 record matched search parameter 'gold'");
    search(KanjiCompounds, &Form1::optHira, "gold");
    EXPECT_EQ(resultsPage(), std::string(search::kCompactSearchPageHead) + "\r\n");
    EXPECT_FALSE(results().Command1.visible());
    EXPECT_EQ(results().Command2.left(), 3718);
    EXPECT_EQ(results().Label1.caption(), "");
    EXPECT_TRUE(results().visible());
}

// A search of any kind must leave the kanji card as it was: Label15's number, the card labels and
// kandic.html. The numbers tried include 0, 1944 and the pairs 79/80 and 824/825.
TEST_F(SearchDriver, TheCardIsAsItWasAfterEveryKindOfSearch) {
    const std::pair<SearchIn, SearchOption> kinds[] = {
        {Kanji, &Form1::Option4},         {Kanji, &Form1::Option5},
        {Kanji, &Form1::Option6},         {Kanji, &Form1::Option7},
        {Kanji, &Form1::Option8},         {Kanji, &Form1::Option9},
        {KanjiCompounds, &Form1::optEng}, {KanjiCompounds, &Form1::optJap},
    };
    for (const int kanji : {0, 79, 80, 824, 825, 1005, 1800, 1944}) {
        cardOn(kanji);
        const auto card = cardLabels();
        // The page is read before the searches, so each search is compared with the card as first
        // shown, not with the state left by the one before.
        const std::string cardPage = page("kandic.html");
        for (const auto& [scope, option] : kinds) {
            search(scope, option, "1");
            EXPECT_EQ(form1().Label15.caption(), std::to_string(kanji));
            EXPECT_EQ(cardLabels(), card) << kanji;
            EXPECT_EQ(page("kandic.html"), cardPage);
        }
    }
}

// Option5 keeps the typed term, while Options 6 to 9 clear it and put the focus back in Text1.
// Clicking Go first takes the focus away, so its return can be seen. After that, Frame19 shows
// only while KanjiCompounds is chosen.
TEST_F(SearchDriver, OptionsAndTheListKeepEachGroupsChoice) {
    type("rest");
    click(form1().Option5);  // On Reading keeps the term
    EXPECT_EQ(form1().Text1.text(), "rest");
    for (auto option : {&Form1::Option6, &Form1::Option7, &Form1::Option8, &Form1::Option9}) {
        type("rest");
        click(form1().Command9);  // the focus leaves the box
        click(form1().*option);
        EXPECT_EQ(form1().Text1.text(), "");
        EXPECT_EQ(form1().focused(), &form1().Text1);
    }
    click(form1().Option4);

    // With Kanji chosen, Frame19 is hidden and optJap counts as disabled.
    EXPECT_FALSE(form1().Frame19.visible());
    EXPECT_FALSE(form1().optJap.effectivelyEnabled());
    choose(KanjiCompounds);
    EXPECT_TRUE(form1().Frame19.visible());
    click(form1().optJap);
    choose(Kanji);
    EXPECT_FALSE(form1().Frame19.visible());
    EXPECT_FALSE(form1().Frame19.enabled());
    // Choosing Kanji again while it is already chosen must not show the frame.
    choose(Kanji);
    EXPECT_FALSE(form1().Frame19.visible());
    choose(KanjiCompounds);
    // Each group keeps its own choice across the scope switches: optJap in the compound frame,
    // Option4 among the kanji options.
    EXPECT_TRUE(form1().optJap.value());
    EXPECT_TRUE(form1().Option4.value());
}

// Clicking optHira shows the kana pad. Closing the pad with its close box unloads it, so the next
// click must load it and show it again.
TEST_F(SearchDriver, HiraganaOpensThePadLoadingItAgainAfterItsCloseBox) {
    choose(KanjiCompounds);
    click(form1().optHira);
    EXPECT_TRUE(program.kanaPad().visible());
    app.runUserAction([&] { program.kanaPad().userClose(); });
    EXPECT_FALSE(program.kanaPad().loaded());
    click(form1().optHira);
    EXPECT_TRUE(program.kanaPad().loaded());
    EXPECT_TRUE(program.kanaPad().visible());
}

// A page that cannot be written gives one message naming search.html, a blank label and a hidden
// results window. The test runs with the window closed first and with it still showing earlier
// rows.
TEST_F(SearchDriver, APageThatCannotBeWrittenIsReportedAndNotShown) {
    // Whether the results window was closed or still shows an earlier search's rows.
    for (const bool closedFirst : {true, false}) {
        SCOPED_TRACE(closedFirst ? "closed first" : "left shown");
        search(Kanji, &Form1::Option4, "gold");
        if (closedFirst) {
            click(results().Command2);
        }
        // With a folder where the page belongs it cannot be written, for any user.
        const auto page = html() / "search.html";
        const auto kept = folder.path() / "kept.html";
        // The real page is moved aside and a directory made in its place, so writing search.html
        // fails. Both steps are undone straight after the search, before any assertion can end the
        // test.
        std::filesystem::rename(page, kept);
        std::filesystem::create_directory(page);
        const std::size_t told = fakes.messages().size();
        search(Kanji, &Form1::Option7, "9");
        std::filesystem::remove(page);
        std::filesystem::rename(kept, page);
        ASSERT_EQ(fakes.messages().size(), told + 1);
        EXPECT_NE(fakes.messages().back().text.find("search.html"), std::string::npos);
        EXPECT_EQ(results().Label1.caption(), "");
        EXPECT_FALSE(results().visible());
        // Two lines are the head plus the single "gold" row, so the failed search did not cut the
        // earlier page short.
        EXPECT_EQ(resultsLines().size(), 2u);  // the last page written stays whole

        // The next search works again.
        search(Kanji, &Form1::Option7, "9");
        EXPECT_EQ(results().Label1.caption(), " Nelson 9 is ...");
        EXPECT_TRUE(results().visible());
    }
}

}  // namespace
}  // namespace quillory::testing
