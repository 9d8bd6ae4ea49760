#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace quillory::testing {
namespace {

TEST_F(MainWindow, KanjiDisplayBlanksTheCardAtOnceAndLeavesTheLabels) {
    click(form1().Command1);
    const auto labels = cardLabels();
    writes->take();
    const int refreshes = cardRefreshes();
    click(form1().Check4);
    EXPECT_EQ(page("kandic.html"), cardLine(""));
    EXPECT_EQ(writes->take("kandic.html"), 1);
    EXPECT_EQ(cardRefreshes(), refreshes + 1);
    EXPECT_EQ(cardLabels(), labels);
    EXPECT_EQ(form1().Label15.caption(), "1");
}

TEST_F(MainWindow, ClearingKanjiDisplayShowsTheGlyphOfTheCurrentKanji) {
    for (const int kanjiIndex : {0, 79, 80, 1799, 1850, 1944}) {
        SCOPED_TRACE(kanjiIndex);
        click(form1().Check4);
        cardOn(kanjiIndex);
        const auto labels = cardLabels();
        writes->take();
        const int refreshes = cardRefreshes();
        click(form1().Check4);
        EXPECT_EQ(page("kandic.html"), cardLine(glyph(kanjiIndex)));
        EXPECT_EQ(writes->take("kandic.html"), 1);
        EXPECT_EQ(cardRefreshes(), refreshes + 1);
        EXPECT_EQ(cardLabels(), labels) << "the labels are not touched";
        EXPECT_EQ(form1().Label15.caption(), std::to_string(kanjiIndex));
    }
}

TEST_F(MainWindow, EachConcealBoxHidesItsLabelsAndOnlyThose) {
    Form1& form = form1();
    const struct {
        ui::CheckBox& box;
        std::vector<const ui::Label*> hides;
    } boxes[] = {{form.Check1, {&form.Label4}},
                 {form.Check2, {&form.Label5}},
                 {form.Check3, {&form.Label6}},
                 {form.Check6, {&form.Label14, &form.Label10}}};
    const std::vector<const ui::Label*> cardValueLabels{
        &form.Label4, &form.Label5, &form.Label6, &form.Label10, &form.Label12, &form.Label14};
    for (const auto& entry : boxes) {
        SCOPED_TRACE(entry.box.caption());
        click(entry.box);
        for (const ui::Label* label : cardValueLabels) {
            const bool hidden =
                std::find(entry.hides.begin(), entry.hides.end(), label) != entry.hides.end();
            EXPECT_EQ(label->visible(), !hidden) << label->name();
        }
        for (const ui::Label* caption :
             {&form.Label1, &form.Label2, &form.Label3, &form.Label7, &form.Label13}) {
            EXPECT_TRUE(caption->visible()) << caption->name();
        }
        click(entry.box);
    }
}

TEST_F(MainWindow, AHiddenLabelFollowsTheCardAndShowsTheKanjiOfTheMomentWhenCleared) {
    click(form1().Check1);
    click(form1().Command1);
    click(form1().Command1);
    EXPECT_FALSE(form1().Label4.visible());
    click(form1().Check1);
    EXPECT_TRUE(form1().Label4.visible());
    EXPECT_EQ(form1().Label4.caption(), storedLabels(2)[0]);
}

TEST_F(MainWindow, WithEveryBoxTickedOnlyTheStrokeCountIsLeft) {
    for (ui::CheckBox* box :
         {&form1().Check1, &form1().Check2, &form1().Check3, &form1().Check4, &form1().Check6}) {
        click(*box);
    }
    EXPECT_EQ(page("kandic.html"), cardLine(""));
    int visible = 0;
    for (const ui::Label* label : {&form1().Label4, &form1().Label5, &form1().Label6,
                                   &form1().Label10, &form1().Label12, &form1().Label14}) {
        visible += label->effectivelyVisible() ? 1 : 0;
    }
    EXPECT_EQ(visible, 1);
    EXPECT_TRUE(form1().Label12.effectivelyVisible());
}

}  // namespace
}  // namespace quillory::testing
