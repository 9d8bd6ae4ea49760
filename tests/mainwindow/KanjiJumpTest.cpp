#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace quillory::testing {
namespace {

struct Draw {
    double random;  // what the generator gives
    bool concealed;
    int kanjiIndex;  // where the card jumps
};

// The draw covers 0 to 1943 with the kanji shown and 0 to 1798 while it is concealed; the
// band edges land in their bands.
const Draw kDraws[] = {
    {0.0, false, 0},
    {0.0, true, 0},
    {79.5 / 1944, false, 79},
    {80.5 / 1944, false, 80},
    {1799.5 / 1944, false, 1799},
    {1800.5 / 1944, false, 1800},
    {0.9999999, false, 1943},
    {0.9999999, true, 1798},
    // Generators' numbers close to 1 that single precision would round up to 1.
    {0.99999999999, false, 1943},
    {0.99999999999, true, 1798},
};

TEST_F(MainWindow, KanjiJumpLandsWhereTheDrawSaysWithinItsRanges) {
    for (const Draw& draw : kDraws) {
        SCOPED_TRACE(std::to_string(draw.random) + (draw.concealed ? " concealed" : " shown"));
        if ((form1().Check4.value() == 1) != draw.concealed) {
            click(form1().Check4);
        }
        fakes.queueRandom({draw.random});
        const int reseeds = fakes.reseeds();
        const int refreshes = cardRefreshes();
        writes->take();
        click(form1().Command3);
        EXPECT_EQ(fakes.reseeds(), reseeds + 1) << "reseeded at every click";
        EXPECT_EQ(form1().Label15.caption(), std::to_string(draw.kanjiIndex));
        EXPECT_EQ(page("kandic.html"), cardLine(draw.concealed ? "" : glyph(draw.kanjiIndex)));
        EXPECT_EQ(cardLabels(), storedLabels(draw.kanjiIndex));
        EXPECT_EQ(writes->take("kandic.html"), 1);
        EXPECT_EQ(cardRefreshes(), refreshes + 1);
    }
}

TEST_F(MainWindow, KanjiJumpChangesCaptionsButNotWhatTheConcealBoxesHide) {
    click(form1().Check1);
    click(form1().Check6);
    fakes.queueRandom({10.5 / 1944});
    click(form1().Command3);
    EXPECT_FALSE(form1().Label4.visible());
    EXPECT_FALSE(form1().Label14.visible());
    EXPECT_FALSE(form1().Label10.visible());
    click(form1().Check1);
    EXPECT_TRUE(form1().Label4.visible());
    EXPECT_EQ(form1().Label4.caption(), storedLabels(10)[0]);
}

}  // namespace
}  // namespace quillory::testing
