#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "dictionary/Tables.h"

namespace quillory::testing {
namespace {

using dictionary::kBandStart;

enum class Button { Increment, Decrement };

struct Step {
    Button button;
    int from;
    int to;
    int writes;  // card pages written, each followed by a refresh of the card view
};

std::string describe(const Step& step) {
    return std::string(step.button == Button::Increment ? "Increment" : "Decrement") + " from " +
           std::to_string(step.from);
}

// Every band edge crossed both ways, and both ends of the dictionary.
std::vector<Step> steps() {
    std::vector<Step> result{
        {Button::Increment, 1943, 1944, 1}, {Button::Increment, 1944, 0, 1},
        {Button::Decrement, 0, 0, 2},       {Button::Decrement, 1, 0, 1},
        {Button::Decrement, 1944, 1943, 1}, {Button::Increment, 0, 1, 1},
    };
    for (std::size_t band = 1; band < kBandStart.size(); ++band) {
        const int first = kBandStart[band];
        result.push_back({Button::Increment, first - 1, first, 1});
        result.push_back({Button::Decrement, first, first - 1, 1});
    }
    return result;
}

class CardSteps : public MainWindow {
  protected:
    void press(Button button) {
        click(button == Button::Increment ? form1().Command1 : form1().Command2);
    }
    void check(bool concealed) {
        if (concealed) {
            click(form1().Check4);
        }
        for (const Step& step : steps()) {
            SCOPED_TRACE(describe(step) + (concealed ? ", kanji concealed" : ""));
            cardOn(step.from);
            writes->take();
            const int refreshes = cardRefreshes();
            press(step.button);
            EXPECT_EQ(form1().Label15.caption(), std::to_string(step.to));
            EXPECT_EQ(page("kandic.html"), cardLine(concealed ? "" : glyph(step.to)));
            EXPECT_EQ(cardLabels(), storedLabels(step.to));
            EXPECT_EQ(writes->take("kandic.html"), step.writes);
            EXPECT_EQ(cardRefreshes() - refreshes, step.writes);
        }
    }
};

TEST_F(CardSteps, IncrementAndDecrementAtEveryBandEdgeAndBothEnds) {
    check(false);
}

TEST_F(CardSteps, IncrementAndDecrementWithTheKanjiConcealed) {
    check(true);
}

TEST_F(MainWindow, TheCardShowsTheQuotedValuesAtTheEdgesOfTheFirstBands) {
    cardOn(78);
    click(form1().Command1);
    EXPECT_EQ(page("kandic.html"), cardLine("&#38632"));
    EXPECT_EQ(form1().Label14.caption(), "80");
    click(form1().Command1);
    EXPECT_EQ(page("kandic.html"), cardLine("&#19975"));
    EXPECT_EQ(form1().Label6.caption(), " -- ");
    EXPECT_EQ(form1().Label10.caption(), "7");
    EXPECT_EQ(form1().Label12.caption(), "3");
    EXPECT_EQ(form1().Label14.caption(), "81");
}

TEST_F(MainWindow, TheLastKanjiAndTheGlyphsWithALeadingBlankAreWrittenAsStored) {
    cardOn(1646);
    click(form1().Command1);
    EXPECT_EQ(page("kandic.html"), cardLine(" &#32043"));
    cardOn(1943);
    click(form1().Command1);
    EXPECT_EQ(page("kandic.html"), cardLine("&#40802"));
    EXPECT_EQ(cardLabels(),
              (std::vector<std::string>{" age ", " rei ", " yowai ", "7093", "17", "1945"}));
}

TEST_F(MainWindow, ConcealedIncrementStillChangesEveryLabel) {
    click(form1().Check4);
    cardOn(5);
    click(form1().Command1);
    EXPECT_EQ(page("kandic.html"), cardLine(""));
    EXPECT_EQ(cardLabels(), storedLabels(6));
}

TEST_F(MainWindow, AFullRoundOfIncrementsComesBackAndDecrementNeverGoesBelowZero) {
    cardOn(500);
    for (int i = 0; i < dictionary::kKanjiCount; ++i) {
        app.runUserAction([&] { form1().Command1.userClick(); });
    }
    EXPECT_EQ(form1().Label15.caption(), "500");
    cardOn(3);
    for (int i = 0; i < 10; ++i) {
        app.runUserAction([&] { form1().Command2.userClick(); });
    }
    EXPECT_EQ(form1().Label15.caption(), "0");
    EXPECT_EQ(page("kandic.html"), cardLine("&#20241"));
}

TEST_F(MainWindow, ACaptionOutsideEveryBandLeavesTheCardAsItWas) {
    for (const char* caption : {"1945.5", "-7", "x"}) {
        form1().Label15.setCaption(caption);
        const auto labels = cardLabels();
        writes->take();
        app.runUserAction([&] { program.kanjiCard().ShowKanjiCard(0, 80); });
        app.runUserAction([&] { program.kanjiCard().ShowKanjiCard(0, 0.5); });
        app.runUserAction([&] { form1().Check4.setValue(1); });
        app.runUserAction([&] { form1().Check4.setValue(0); });
        EXPECT_EQ(writes->take("kandic.html"), 1) << caption << ": the concealed page alone";
        EXPECT_EQ(cardLabels(), labels) << caption;
    }
}

}  // namespace
}  // namespace quillory::testing
