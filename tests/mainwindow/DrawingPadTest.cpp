#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace quillory::testing {
namespace {

constexpr std::int16_t kLeft = 1;
constexpr std::int16_t kRight = 2;
constexpr std::int16_t kMiddle = 4;

struct Place {
    int left;
    int top;
    int width;
    int height;
    bool operator==(const Place&) const = default;
};

Place placeOf(const ui::Control& control) {
    return {control.left(), control.top(), control.width(), control.height()};
}

class DrawingPad : public MainWindow {
  protected:
    ui::PictureBox& pad() { return form1().Picture5; }
    void down(std::int16_t button, float x = 100, float y = 100) {
        app.runUserAction([&] { pad().userMouseDown(button, 0, x, y); });
    }
    void move(std::int16_t button, float x, float y) {
        app.runUserAction([&] { pad().userMouseMove(button, 0, x, y); });
    }
    void up(std::int16_t button, float x = 100, float y = 100) {
        app.runUserAction([&] { pad().userMouseUp(button, 0, x, y); });
    }
    std::vector<Place> cardPlaces() {
        return {placeOf(form1().Frame11), placeOf(form1().Label13), placeOf(form1().Label14)};
    }
};

TEST_F(DrawingPad, KanjiDrawMovesTheCardAsideAndHidePutsItBackShorter) {
    EXPECT_EQ(cardPlaces(),
              (std::vector<Place>{
                  {3420, 750, 1485, 1700}, {3735, 570, 615, 195}, {4320, 570, 495, 195}}));
    const std::string card = page("kandic.html");
    const auto labels = cardLabels();
    writes->take();

    click(form1().Command7);
    const std::vector<Place> aside{
        {2295, 750, 1485, 1620}, {2500, 570, 615, 195}, {3220, 570, 495, 195}};
    EXPECT_EQ(cardPlaces(), aside);
    EXPECT_TRUE(pad().effectivelyVisible());
    EXPECT_TRUE(form1().Label28.effectivelyVisible());
    click(form1().Command7);
    EXPECT_EQ(cardPlaces(), aside);

    click(form1().Label27);
    EXPECT_FALSE(pad().effectivelyVisible());
    EXPECT_FALSE(form1().Label28.effectivelyVisible());
    EXPECT_EQ(cardPlaces(),
              (std::vector<Place>{
                  {3420, 750, 1485, 1620}, {3660, 570, 615, 195}, {4380, 570, 495, 195}}));

    EXPECT_EQ(page("kandic.html"), card);
    EXPECT_TRUE(writes->take().empty()) << "the pad writes no page";
    EXPECT_EQ(cardLabels(), labels);
    EXPECT_EQ(cardRefreshes(), 0);
}

TEST_F(DrawingPad, APressedButtonDrawsADotAtEveryMoveAndAReleaseLiftsThePen) {
    click(form1().Command7);
    EXPECT_EQ(program.module().PenDown, 0);
    down(kLeft, 30, 40);
    EXPECT_EQ(program.module().PenDown, -1);
    EXPECT_TRUE(pad().dots().empty()) << "a press alone draws nothing";
    move(kLeft, 50, 60);
    move(0, 67.5F, 61);  // the button state is not looked at
    ASSERT_EQ(pad().dots().size(), 2U);
    EXPECT_EQ(pad().dots()[0].x, 50);
    EXPECT_EQ(pad().dots()[0].y, 60);
    EXPECT_EQ(pad().dots()[1].x, 67.5F);
    EXPECT_EQ(pad().dots()[0].width, 2);
    EXPECT_EQ(pad().dots()[0].colour, ui::rgb(0, 0, 0));
    up(kLeft);
    EXPECT_EQ(program.module().PenDown, 0);
    move(kLeft, 70, 70);
    EXPECT_EQ(pad().dots().size(), 2U);
}

TEST_F(DrawingPad, EveryButtonDrawsAndReleasingEitherOfTwoLiftsThePen) {
    click(form1().Command7);
    float x = 10;
    for (const std::int16_t button : {kRight, kMiddle}) {
        down(button);
        move(button, x, 10);
        up(button);
        x += 30;
    }
    EXPECT_EQ(pad().dots().size(), 2U);

    down(kLeft);
    down(kRight);
    up(kRight);
    move(kLeft, 20, 20);
    EXPECT_EQ(pad().dots().size(), 2U) << "the left button is still down but the pen is up";
}

TEST_F(DrawingPad, AReleaseOutsideThePadStillLiftsThePen) {
    click(form1().Command7);
    down(kLeft);
    move(kLeft, 50, 50);
    up(kLeft, -300, 5000);
    move(0, 100, 100);
    EXPECT_EQ(pad().dots().size(), 1U);
    EXPECT_EQ(program.module().PenDown, 0);
}

TEST_F(DrawingPad, ClearHideAndATabChangeLeaveThePadWhite) {
    click(form1().Command7);
    click(form1().Label26);
    EXPECT_TRUE(pad().dots().empty());

    const auto drawSomething = [&] {
        down(kLeft);
        move(kLeft, 10, 10);
        up(kLeft);
        ASSERT_FALSE(pad().dots().empty());
    };
    drawSomething();
    click(form1().Label26);
    EXPECT_TRUE(pad().dots().empty());

    drawSomething();
    click(form1().Label27);
    click(form1().Command7);
    EXPECT_TRUE(pad().dots().empty());

    drawSomething();
    app.runUserAction([&] { form1().SSTab1.userSelectTab(1); });
    app.runUserAction([&] { form1().SSTab1.userSelectTab(0); });
    EXPECT_TRUE(pad().dots().empty());
}

}  // namespace
}  // namespace quillory::testing
