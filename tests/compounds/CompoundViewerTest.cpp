#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compounds/Form2.h"
#include "dictionary/Rules.h"
#include "dictionary/Store.h"
#include "mainwindow/MainWindowFixture.h"

namespace quillory::testing {
namespace {

using dictionary::Table;

// The "html" folder as the repository holds it.
const std::filesystem::path kShipped = QUILLORY_SHIPPED_HTML;

const std::string kTitle = "Kanji Compounds for Kanji No. ";

// The two heads as the compounds page writes them, typed out in full.
const std::string kViewHead =
    "<HTML><HEAD></HEAD><BODY bgcolor=\"#004d4d\"><table align=\"center\"cellspacing=\"1\""
    "cellpadding=\"2\"border=\"1\"bgcolor=\"e8edf2\"rules=\"row\"><tr>";
const std::string kStartUpHead =
    "<HTML><HEAD></HEAD><BODY bgcolor=\"#004d4d\"><table align=\"center\"cellspacing=\"1\""
    "cellpadding=\"1\"border=\"1\"frame=\"\"rules=\"row\"><tr>";

// View Compounds finds a kanji's rows by twenty ranges of KanjiIndex, one per chunk: from, to,
// chunk, and the first in-chunk index as a multiple of K and an offset. The slot rule must agree
// with every one of them at every kanji.
TEST(CompoundSlots, TheSlotRuleIsTheTwentyRangesOfTheViewer) {
    struct Range {
        int from;
        int to;
        int chunk;
        int perKanji;
        int offset;
    };
    std::vector<Range> ranges = {{0, 79, 0, 4, 0}, {80, 199, 1, 3, -240}};
    for (int chunk = 2; chunk <= 18; ++chunk) {
        ranges.push_back({100 * chunk, 100 * chunk + 99, chunk, 3, -300 * chunk});
    }
    ranges.push_back({1900, 1944, 19, 3, -5700});
    for (const Range& range : ranges) {
        for (int k = range.from; k <= range.to; ++k) {
            const auto slot = dictionary::slotRule(k);
            ASSERT_TRUE(slot) << k;
            EXPECT_EQ(slot->chunk, range.chunk) << k;
            EXPECT_EQ(slot->firstIndex, range.perKanji * k + range.offset) << k;
            EXPECT_EQ(slot->rowCount, range.perKanji) << k;
        }
    }
}

class CompoundViewerTest : public MainWindow {
  protected:
    Form2& form2() const { return program.compoundsWindow(); }
    std::string compounds() const { return page("compounds.html"); }

    // A compound value read straight from its chunk's array.
    std::string stored(Table table, int chunk, int index) const {
        return std::string(store.textArray(table, chunk)->at(static_cast<std::size_t>(index)));
    }
    // The line of the row at `index` of `chunk`.
    std::string row(int chunk, int index, const std::string& width) const {
        const auto value = [&](Table table) { return stored(table, chunk, index); };
        const std::string cell = "<td width=\"" + width + "\">";
        return "<td><FONT size=\"6\"face=\"MS Mincho\">" + value(Table::CompoundGlyphTable) +
               "</td>" + cell + value(Table::CompoundKanaTable) + "</td>" + cell +
               value(Table::CompoundRomajiTable) + "</td>" + cell +
               value(Table::CompoundMeaningTable) + "</td></tr>\r\n";
    }
    std::string pageOf(const std::string& head, int chunk, int first, int rows,
                       const std::string& width) const {
        std::string text = head + "\r\n";
        for (int index = first; index < first + rows; ++index) {
            text += row(chunk, index, width);
        }
        return text;
    }
    int filledRows(int chunk, int first, int rows) const {
        int filled = 0;
        for (int index = first; index < first + rows; ++index) {
            filled += stored(Table::CompoundGlyphTable, chunk, index).empty() ? 0 : 1;
        }
        return filled;
    }
    int navigations() const { return form2().WebBrowser1.loadCount(); }
    void viewCompounds() { click(form1().Command11); }
};

TEST_F(CompoundViewerTest, TheWindowStartsHiddenOnTheFirstKanjisNarrowPage) {
    ASSERT_EQ(kViewHead.size(), 136U);
    ASSERT_EQ(kStartUpHead.size(), 128U);
    EXPECT_TRUE(std::filesystem::is_regular_file(kShipped / form2().picture()));
    EXPECT_TRUE(form2().loaded());
    EXPECT_FALSE(form2().visible());
    EXPECT_EQ(form2().Label2.caption(), kTitle + "1");
    EXPECT_EQ(compounds(), pageOf(kStartUpHead, 0, 0, 4, "80"));
    EXPECT_EQ(form2().WebBrowser1.location(), html() / "compounds.html");
    EXPECT_EQ(form2().WebBrowser1.shownPage(), compounds());
}

TEST_F(CompoundViewerTest, ViewCompoundsWritesTheSlotOfTheCardsKanjiAndShowsIt) {
    struct Case {
        int kanji;
        int chunk;
        int first;
        int filled;  // -1: whatever the content holds
    };
    const std::vector<Case> cases = {
        {0, 0, 0, -1},    {79, 0, 316, -1},    {80, 1, 0, -1},    {199, 1, 357, -1},
        {200, 2, 0, -1},  {1899, 18, 297, -1}, {1900, 19, 0, -1}, {1944, 19, 132, 0},
        {498, 4, 294, 0}, {157, 1, 231, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kanji);
        const int rows = c.kanji < 80 ? 4 : 3;
        const int before = navigations();
        cardOn(c.kanji);
        writes->take();
        viewCompounds();

        const std::string expected = pageOf(kViewHead, c.chunk, c.first, rows, "120");
        EXPECT_EQ(compounds(), expected);
        EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), rows + 1);
        EXPECT_EQ(writes->take(), (std::map<std::string, int>{{"compounds.html", 1}}));
        if (c.filled >= 0) {
            EXPECT_EQ(filledRows(c.chunk, c.first, rows), c.filled);
        }
        EXPECT_EQ(form2().Label2.caption(), kTitle + std::to_string(c.kanji + 1));
        EXPECT_TRUE(form2().visible());
        EXPECT_EQ(navigations(), before + 1) << "one navigation, no refresh";
        EXPECT_EQ(form2().WebBrowser1.shownPage(), expected) << "loaded after the click";
        EXPECT_EQ(form1().Label15.caption(), std::to_string(c.kanji));
    }
}

TEST_F(CompoundViewerTest, TheWindowKeepsItsKanjiUntilTheNextViewAndCloseOnlyHidesIt) {
    cardOn(3);
    viewCompounds();
    const std::string third = compounds();
    click(form1().Command1);  // Increment
    EXPECT_EQ(form2().Label2.caption(), kTitle + "4");
    EXPECT_EQ(compounds(), third);
    EXPECT_TRUE(form2().visible());

    viewCompounds();
    EXPECT_EQ(form2().Label2.caption(), kTitle + "5");
    EXPECT_EQ(compounds(), pageOf(kViewHead, 0, 16, 4, "120"));

    click(form2().Command1);
    EXPECT_FALSE(form2().visible());
    EXPECT_TRUE(form2().loaded());
    EXPECT_EQ(form2().Label2.caption(), kTitle + "5");
    EXPECT_EQ(compounds(), pageOf(kViewHead, 0, 16, 4, "120"));

    viewCompounds();
    EXPECT_TRUE(form2().visible());
    EXPECT_EQ(form2().left(), 1815) << "back at its fixed place";
}

TEST_F(CompoundViewerTest, ACardCaptionThatIsNoKanjiWritesAndShowsNothing) {
    const std::string startUpPage = compounds();
    for (const char* caption : {"abc", "-1", "1945", "2.5", "", " 5", "-0"}) {
        SCOPED_TRACE(caption);
        form1().Label15.setCaption(caption);
        writes->take();
        viewCompounds();
        EXPECT_TRUE(writes->take().empty());
        EXPECT_FALSE(form2().visible());
        EXPECT_EQ(form2().Label2.caption(), kTitle + "1");
        EXPECT_EQ(compounds(), startUpPage);
    }
}

TEST_F(CompoundViewerTest, APageThatCannotBeWrittenIsToldAndLeavesTheWindowAsItWas) {
    cardOn(3);
    viewCompounds();
    const int before = navigations();
    std::filesystem::remove_all(html());
    cardOn(10);
    viewCompounds();
    ASSERT_EQ(fakes.messages().size(), 1U);
    EXPECT_NE(fakes.messages()[0].text.find("compounds.html"), std::string::npos);
    EXPECT_EQ(form2().Label2.caption(), kTitle + "4");
    EXPECT_EQ(navigations(), before);

    click(form2().Command1);
    viewCompounds();
    EXPECT_FALSE(form2().visible()) << "a hidden window stays hidden";
    EXPECT_EQ(fakes.messages().size(), 2U);
}

}  // namespace
}  // namespace quillory::testing
