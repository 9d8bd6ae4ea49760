#include <gtest/gtest.h>

#include "support/FakeServices.h"
#include "ui/Application.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Line.h"
#include "ui/OptionButton.h"
#include "ui/PictureBox.h"
#include "ui/Shape.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"

namespace quillory::testing {
namespace {

using Log = std::vector<std::string>;

// A window with a tab control, frames and a control of each kind that reacts to the user.
class Panel : public ui::Form {
  public:
    explicit Panel(ui::Application& app) : Form(app, "Panel") {
        for (auto* option : {&optionA, &optionB, &optionC, &optionD}) {
            option->onClick = [this, option] { log.push_back(option->name() + ".Click"); };
        }
        optionA.setValue(true);
        list.onClick = [this] { log.push_back("list.Click " + std::to_string(list.listIndex())); };
        for (const char* item : {"one", "two", "three"}) {
            list.addItem(item);
        }
        check.onClick = [this] { log.push_back("check.Click " + std::to_string(check.value())); };
        text.onChange = [this] { log.push_back("text.Change " + text.text()); };
        pad.move(0, 0, 1455, 1395);
        pad.setDrawWidth(2);
    }

    Log log;
    ui::TabControl tabs{*this, "SSTab1"};
    ui::Frame frame{*this, "Frame1", {&tabs, 0}};
    ui::OptionButton optionA{*this, "OptionA", {&frame}};
    ui::OptionButton optionB{*this, "OptionB", {&frame}};
    ui::OptionButton optionC{*this, "OptionC", {&tabs, 0}};
    ui::OptionButton optionD{*this, "OptionD", {&tabs, 0}};
    ui::ComboBox list{*this, "Combo1", {&tabs, 0}};
    ui::CheckBox check{*this, "Check1", {&tabs, 0}};
    ui::TextBox text{*this, "Text1", {&tabs, 0}};
    ui::CommandButton onSecondTab{*this, "Command1", {&tabs, 1}};
    ui::PictureBox pad{*this, "Picture1", {&tabs, 0}};
    ui::Label inPad{*this, "Label1", {&pad}};
    ui::Image picture{*this, "Image1"};
    ui::Line line{*this, "Line1"};
    ui::Shape shape{*this, "Shape1"};
};

class Controls : public ::testing::Test {
  protected:
    void SetUp() override {
        app.runUserAction([&] { panel.show(); });
        panel.log.clear();
    }
    FakeServices fakes;
    ui::Application app{fakes.services()};
    Panel& panel = app.addForm<Panel>();
};

TEST_F(Controls, ListIndexFromCodeRaisesClickInsideTheAssignment) {
    app.runUserAction([&] {
        panel.list.setListIndex(1);
        panel.log.push_back("after assignment");
        panel.list.setListIndex(1);
    });
    panel.list.userChoose(2);
    EXPECT_FALSE(panel.list.setListIndex(3));
    EXPECT_EQ(panel.log, (Log{"list.Click 1", "after assignment", "list.Click 1", "list.Click 2"}));
    EXPECT_EQ(panel.list.text(), "three");
}

TEST_F(Controls, OptionButtonsFormOneGroupPerContainer) {
    panel.optionC.userClick();
    EXPECT_TRUE(panel.optionA.value()) << "another container's group is untouched";
    EXPECT_TRUE(panel.optionC.value());

    panel.optionB.setValue(true);
    EXPECT_FALSE(panel.optionA.value());
    EXPECT_TRUE(panel.optionB.value());
    EXPECT_EQ(panel.log, (Log{"OptionC.Click", "OptionB.Click"}));
}

TEST_F(Controls, UserClickOnASelectedOptionRaisesClickAgain) {
    panel.optionC.userClick();
    panel.optionC.userClick();
    panel.optionC.setValue(true);  // from code, already selected: no Click
    EXPECT_EQ(panel.log, (Log{"OptionC.Click", "OptionC.Click"}));
}

TEST_F(Controls, AnOptionButtonTakingTheFocusBecomesSelected) {
    EXPECT_TRUE(panel.optionD.setFocus());
    EXPECT_TRUE(panel.optionD.value());
    EXPECT_FALSE(panel.optionC.value());
    EXPECT_EQ(panel.log, (Log{"OptionD.Click"}));
}

TEST_F(Controls, FocusMovesOnlyToAControlThatCanTakeIt) {
    ASSERT_TRUE(panel.text.setFocus());
    struct Case {
        const char* why;
        std::function<void()> arrange;
        ui::Control* target;
    };
    const std::vector<Case> cases = {
        {"hidden", [&] { panel.check.setVisible(false); }, &panel.check},
        {"disabled", [&] { panel.list.setEnabled(false); }, &panel.list},
        {"in a hidden container", [&] { panel.frame.setVisible(false); }, &panel.optionB},
        {"on a tab not in front", [] {}, &panel.onSecondTab},
        {"a label", [] {}, &panel.inPad},
    };
    for (const auto& c : cases) {
        c.arrange();
        EXPECT_FALSE(c.target->setFocus()) << c.why;
        EXPECT_TRUE(panel.text.hasFocus()) << c.why;
    }
    EXPECT_FALSE(panel.optionB.value()) << "refused focus selects nothing";
}

TEST_F(Controls, EffectiveStateFollowsContainersTabsAndTheForm) {
    EXPECT_TRUE(panel.optionA.effectivelyVisible());
    EXPECT_FALSE(panel.onSecondTab.effectivelyVisible());
    panel.tabs.userSelectTab(1);
    EXPECT_TRUE(panel.onSecondTab.effectivelyVisible());
    EXPECT_FALSE(panel.optionA.effectivelyVisible());
    EXPECT_TRUE(panel.optionA.visible()) << "its own property is unchanged";
    panel.tabs.userSelectTab(0);

    panel.frame.setEnabled(false);
    EXPECT_FALSE(panel.optionA.effectivelyEnabled());
    EXPECT_TRUE(panel.optionA.enabled());
    EXPECT_TRUE(panel.optionC.effectivelyEnabled());

    app.runUserAction([&] { panel.hide(); });
    EXPECT_FALSE(panel.optionC.effectivelyVisible());
}

TEST_F(Controls, CheckBoxAndTextBoxRaiseTheirEventsOnChangesOnly) {
    panel.check.userClick();
    panel.check.setValue(1);
    panel.check.setValue(0);
    panel.text.userType("rest");
    panel.text.setText("rest");
    EXPECT_EQ(panel.log, (Log{"check.Click 1", "check.Click 0", "text.Change rest"}));
}

// A setter given the value its property holds changes nothing, so it marks nothing either and a
// screen has nothing to send. Each row sets a new value, which marks, and then the same again.
TEST_F(Controls, SettingTheValueAPropertyHoldsMarksNothing) {
    struct Case {
        const char* setter;
        std::function<void()> set;
    };
    const ui::Font boldMincho{"MS Mincho", 12, true, false, false};
    const ui::LineEnds across{15, 30, 450, 30};
    const std::vector<Case> cases = {
        {"Control::move", [&] { panel.check.move(15, 30, 600, 240); }},
        {"Control::move, the place only", [&] { panel.check.move(45, 60); }},
        {"Control::setVisible", [&] { panel.check.setVisible(false); }},
        {"Control::setVisible, a container", [&] { panel.frame.setVisible(false); }},
        {"Control::setEnabled", [&] { panel.text.setEnabled(false); }},
        {"Control::setEnabled, a container", [&] { panel.frame.setEnabled(false); }},
        {"Control::setFont", [&] { panel.check.setFont(boldMincho); }},
        {"Control::setForeColour", [&] { panel.check.setForeColour(ui::rgb(1, 2, 3)); }},
        {"Control::setBackColour", [&] { panel.check.setBackColour(ui::rgb(4, 5, 6)); }},
        {"Form::setCaption", [&] { panel.setCaption("Panel"); }},
        {"Form::move", [&] { panel.move(100, 200, 5000, 4000); }},
        {"Form::setBorderStyle", [&] { panel.setBorderStyle(ui::BorderStyle::FixedDialog); }},
        {"Form::setCloseBox", [&] { panel.setCloseBox(false); }},
        {"Form::setMinButton", [&] { panel.setMinButton(true); }},
        {"Form::setMaxButton", [&] { panel.setMaxButton(true); }},
        {"Form::setCentred", [&] { panel.setCentred(true); }},
        {"Form::setBackColour", [&] { panel.setBackColour(ui::rgb(7, 8, 9)); }},
        {"Form::setPicture", [&] { panel.setPicture("img/back.gif"); }},
        {"Form::setIcon", [&] { panel.setIcon("img/icon.ico"); }},
        {"Label::setCaption", [&] { panel.inPad.setCaption("caption"); }},
        {"Label::setAlignment", [&] { panel.inPad.setAlignment(ui::Alignment::Centre); }},
        {"Label::setTransparent", [&] { panel.inPad.setTransparent(true); }},
        {"Label::setAutoSize", [&] { panel.inPad.setAutoSize(true); }},
        {"Label::setCaption, sized to it", [&] { panel.inPad.setCaption("longer caption"); }},
        {"CommandButton::setCaption", [&] { panel.onSecondTab.setCaption("Go"); }},
        {"CheckBox::setCaption", [&] { panel.check.setCaption("Check"); }},
        {"CheckBox::setValue", [&] { panel.check.setValue(1); }},
        {"OptionButton::setCaption", [&] { panel.optionB.setCaption("B"); }},
        {"OptionButton::setValue, cleared", [&] { panel.optionA.setValue(false); }},
        {"OptionButton::setValue, selected", [&] { panel.optionC.setValue(true); }},
        {"ComboBox::setListIndex", [&] { panel.list.setListIndex(2); }},
        {"TextBox::setText", [&] { panel.text.setText("rest"); }},
        {"TextBox::setAlignment", [&] { panel.text.setAlignment(ui::Alignment::Right); }},
        {"Frame::setCaption", [&] { panel.frame.setCaption("Frame"); }},
        {"Frame::setBordered", [&] { panel.frame.setBordered(false); }},
        {"Image::setPicture", [&] { panel.picture.setPicture("img/a.gif"); }},
        {"Line::setEnds", [&] { panel.line.setEnds(across); }},
        {"Line::setBorderWidth", [&] { panel.line.setBorderWidth(2); }},
        {"Shape::setFigure", [&] { panel.shape.setFigure(ui::Shape::Figure::Circle); }},
        {"Shape::setFillColour", [&] { panel.shape.setFillColour(ui::rgb(255, 0, 0)); }},
        {"Shape::setBorderWidth", [&] { panel.shape.setBorderWidth(3); }},
        {"PictureBox::setDrawWidth", [&] { panel.pad.setDrawWidth(3); }},
        {"TabControl::setTabCaption", [&] { panel.tabs.setTabCaption(1, "Second"); }},
        {"TabControl::setCurrentTab", [&] { panel.tabs.setCurrentTab(1); }},
    };
    for (const auto& c : cases) {
        const std::uint64_t before = app.changeClock();
        c.set();
        EXPECT_GT(app.changeClock(), before) << c.setter << ": a new value marks";
        const std::uint64_t changed = app.changeClock();
        c.set();
        EXPECT_EQ(app.changeClock(), changed) << c.setter << ": the same value marks nothing";
    }
}

TEST_F(Controls, DrawingsLastOnlyUntilTheNextRepaint) {
    struct Case {
        const char* why;
        std::function<void()> repaint;
    };
    const std::vector<Case> cases = {
        {"repaint", [&] { panel.repaint(); }},
        {"hide and show",
         [&] {
             panel.pad.setVisible(false);
             panel.pad.setVisible(true);
         }},
        {"tab switch and back",
         [&] {
             panel.tabs.userSelectTab(2);
             panel.tabs.userSelectTab(0);
         }},
        {"hidden window",
         [&] {
             app.runUserAction([&] {
                 panel.hide();
                 panel.show();
             });
         }},
    };
    for (const auto& c : cases) {
        panel.pad.drawDot(100.0F, 200.0F);
        ASSERT_EQ(panel.pad.dots().size(), 1U) << c.why;
        EXPECT_EQ(panel.pad.dots()[0].width, 2) << c.why;
        c.repaint();
        EXPECT_TRUE(panel.pad.dots().empty()) << c.why;
    }
    panel.pad.setVisible(false);
    panel.pad.drawDot(1.0F, 1.0F);
    EXPECT_TRUE(panel.pad.dots().empty()) << "a hidden box shows nothing drawn on it";
}

// Off screen a window keeps nothing drawn: whichever way it left, a dot drawn on it then is lost
// and hiding or showing its controls meanwhile erases nothing more, so it comes back blank with
// one erasure only.
TEST_F(Controls, AWindowOffScreenKeepsNothingDrawn) {
    struct Case {
        const char* why;
        std::function<void()> leave;
    };
    const std::vector<Case> cases = {
        {"hidden", [&] { panel.hide(); }},
        {"unloaded", [&] { panel.unload(); }},
    };
    for (const auto& c : cases) {
        panel.pad.drawDot(100.0F, 200.0F);
        const int erasuresBefore = panel.pad.erasures();
        app.runUserAction([&] {
            c.leave();
            panel.pad.drawDot(1.0F, 1.0F);
            panel.inPad.setVisible(false);
            panel.pad.setVisible(false);
            panel.pad.setVisible(true);
        });
        app.runUserAction([&] { panel.show(); });
        EXPECT_TRUE(panel.pad.dots().empty()) << c.why;
        EXPECT_EQ(panel.pad.erasures(), erasuresBefore + 1) << c.why;
    }
}

// However long the pen moves, the drawing holds at most one dot per pixel of the box and pen:
// the latest, so that what is seen stays the same.
TEST_F(Controls, ADrawingIsBoundedByItsBoxNotByTheStrokes) {
    const int columns = 1455 / 15;
    const int rows = 1395 / 15;
    for (int pass = 0; pass < 3; ++pass) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                panel.pad.drawDot(static_cast<float>(column * 15 + pass),
                                  static_cast<float>(row * 15 + 7));
            }
        }
    }
    EXPECT_EQ(panel.pad.drawing().size(), static_cast<std::size_t>(columns * rows));
    EXPECT_EQ(panel.pad.dots().back().x, static_cast<float>((columns - 1) * 15 + 2));
    panel.pad.drawDot(-100.0F, 50.0F);  // wholly outside: nobody can see it
    panel.pad.drawDot(1465.0F, 50.0F);  // part of a dot over the edge shows
    EXPECT_EQ(panel.pad.drawing().size(), static_cast<std::size_t>(columns * rows + 1));

    const std::uint64_t seen = panel.pad.drawing().lastSerial();
    panel.pad.drawDot(7.0F, 7.0F);  // over the first dot: it moves to the end
    ASSERT_EQ(panel.pad.drawing().dotsSince(seen).size(), 1U);
    EXPECT_EQ(panel.pad.dots().back().x, 7.0F);
    EXPECT_EQ(panel.pad.drawing().size(), static_cast<std::size_t>(columns * rows + 1));
    panel.repaint();
    EXPECT_TRUE(panel.pad.drawing().empty());
}

TEST_F(Controls, PictureBoxPassesMouseEventsWithButtonShiftAndTwips) {
    std::vector<std::tuple<int, int, float, float>> events;
    panel.pad.onMouseMove = [&](std::int16_t button, std::int16_t shift, float x, float y) {
        events.emplace_back(button, shift, x, y);
    };
    panel.pad.userMouseDown(1, 0, 1.0F, 2.0F);  // no handler: nothing happens
    panel.pad.userMouseMove(2, 1, -15.0F, 1500.5F);
    EXPECT_EQ(events, (std::vector<std::tuple<int, int, float, float>>{{2, 1, -15.0F, 1500.5F}}));
}

// A window whose three keys are one control array.
class Keypad : public ui::Form {
  public:
    explicit Keypad(ui::Application& app) : Form(app, "Keypad") {
        for (const char* name : {"Command1", "Command3", "Command6"}) {
            keys.add(*this, name, {&frame});
        }
    }
    ui::Frame frame{*this, "Frame1"};
    ui::ControlArray<ui::CommandButton> keys;
};

TEST(ControlArray, OneProcedureHearsEveryMemberByItsIndex) {
    FakeServices fakes;
    ui::Application app{fakes.services()};
    Keypad& keypad = app.addForm<Keypad>();
    app.runUserAction([&] { keypad.show(); });

    keypad.keys[1].userClick();  // no procedure yet: nothing happens
    std::vector<std::size_t> clicked;
    keypad.keys.onClick = [&](std::size_t index) { clicked.push_back(index); };
    for (const char* name : {"Command6", "Command1", "Command3"}) {
        ui::Control* key = keypad.findControl(name);
        ASSERT_NE(key, nullptr) << "a member keeps its own name on its form: " << name;
        EXPECT_EQ(key->container(), &keypad.frame);
        key->userClick();
    }
    EXPECT_EQ(clicked, (std::vector<std::size_t>{2, 0, 1}));
    EXPECT_EQ(keypad.keys.size(), 3U);
}

}  // namespace
}  // namespace quillory::testing
