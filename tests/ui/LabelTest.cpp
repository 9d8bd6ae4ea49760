#include <gtest/gtest.h>

#include "support/FakeServices.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace quillory::testing {
namespace {

// A window with a title that sizes itself, set at design time the way a window sets its own.
class Titled : public ui::Form {
  public:
    explicit Titled(ui::Application& app) : Form(app, "Titled") {
        title.move(4000, 180, 600, 0);
        title.setFont({.name = "MS Sans Serif", .size = 9.75, .bold = true});
        title.setAlignment(ui::Alignment::Centre);
        title.setAutoSize(true);
        title.setCaption("Label2");
        fixed.move(100, 100, 900, 500);
        fixed.setCaption("fixed");
        for (auto* label : {&centred, &leftAligned, &rightAligned}) {
            label->move(3000, 180, 900, 0);
        }
        centred.setAlignment(ui::Alignment::Centre);
        rightAligned.setAlignment(ui::Alignment::Right);
        small.setAutoSize(true);
        small.setCaption("Label2");
    }
    ui::Label title{*this, "Title"};
    ui::Label fixed{*this, "Fixed"};
    ui::Label centred{*this, "Centred"};
    ui::Label leftAligned{*this, "LeftAligned"};
    ui::Label rightAligned{*this, "RightAligned"};
    ui::Label small{*this, "Small"};
};

class LabelAutoSize : public ::testing::Test {
  protected:
    FakeServices fakes;
    ui::Application app{fakes.services()};
    Titled& window = app.addForm<Titled>();
};

TEST_F(LabelAutoSize, WidthFollowsTheCaptionFromTheEdgeItsAlignmentKeeps) {
    struct Case {
        ui::Label& label;
        bool keepsCentre;
        const char* keeps;
    };
    for (const auto& c :
         {Case{window.centred, true, "centre"}, Case{window.leftAligned, false, "left edge"},
          Case{window.rightAligned, false, "left edge"}}) {
        ui::Label& label = c.label;
        auto kept = [&] { return c.keepsCentre ? 2 * label.left() + label.width() : label.left(); };
        const int before = kept();
        label.setAutoSize(true);
        label.setCaption("No. 1");
        const int shortWidth = label.width();
        EXPECT_EQ(kept(), before) << c.keeps;

        label.setCaption("Kanji Compounds for Kanji No. 1945");
        EXPECT_GT(label.width(), 2 * shortWidth) << c.keeps;
        EXPECT_EQ(kept(), before) << c.keeps;

        label.setCaption("No. 2");
        EXPECT_EQ(label.width(), shortWidth) << "it shrinks back, " << c.keeps;
        EXPECT_EQ(kept(), before) << c.keeps;
    }
}

TEST_F(LabelAutoSize, OneLineHighInItsFont) {
    const int titleHeight = window.title.height();
    window.title.setCaption("");
    EXPECT_EQ(window.title.width(), 0);
    EXPECT_EQ(window.title.height(), titleHeight) << "an empty caption is still one line";

    window.title.setCaption("Label2");
    EXPECT_GT(window.small.height(), 0);
    EXPECT_LT(window.small.height(), titleHeight) << "8.25 point against 9.75";
    EXPECT_LT(window.small.width(), window.title.width()) << "plain 8.25 point against bold 9.75";
}

TEST_F(LabelAutoSize, ALabelWithoutItKeepsItsSize) {
    window.fixed.setCaption("a much longer caption than the label was designed for");
    EXPECT_EQ(window.fixed.width(), 900);
    EXPECT_EQ(window.fixed.height(), 500);
}

TEST_F(LabelAutoSize, IsPartOfTheDesignThatAnUnloadRestores) {
    app.runUserAction([&] { window.show(); });
    const int designLeft = window.title.left();
    const int designWidth = window.title.width();
    window.title.setAutoSize(false);
    window.title.setCaption("Kanji Compounds for Kanji No. 1");
    EXPECT_EQ(window.title.width(), designWidth) << "no longer sizing itself";

    app.runUserAction([&] { window.unload(); });
    EXPECT_TRUE(window.title.autoSize());
    EXPECT_EQ(window.title.caption(), "Label2");
    EXPECT_EQ(window.title.left(), designLeft);
    EXPECT_EQ(window.title.width(), designWidth);
    window.title.setCaption("Kanji Compounds for Kanji No. 1");
    EXPECT_GT(window.title.width(), designWidth) << "sizing itself again";
}

}  // namespace
}  // namespace quillory::testing
