#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "support/FakeServices.h"
#include "ui/Label.h"
#include "ui/Line.h"
#include "ui/PictureBox.h"
#include "ui/RecordingForm.h"
#include "ui/Shape.h"
#include "ui/TextBox.h"

namespace quillory::testing {
namespace {

using Log = std::vector<std::string>;

class FormLifecycle : public ::testing::Test {
  protected:
    FakeServices fakes;
    ui::Application app{fakes.services()};
    Log log;
    RecordingForm& first = app.addForm<RecordingForm>("First", log);
    RecordingForm& second = app.addForm<RecordingForm>("Second", log);
    RecordingForm& third = app.addForm<RecordingForm>("Third", log);
};

TEST_F(FormLifecycle, ActivationWaitsUntilTheRunningProcedureReturns) {
    app.runUserAction([&] {
        first.show();
        log.push_back("after show");
        EXPECT_TRUE(first.visible());
    });
    EXPECT_EQ(log, (Log{"First.Load", "First.Load end", "after show", "First.Activate"}));
    EXPECT_EQ(app.activeForm(), &first);
}

TEST_F(FormLifecycle, NestedLoadsRunWholeAndInOrder) {
    first.onLoad = [&] {
        second.load();
        third.load();
        second.load();  // already loaded: nothing runs again
    };
    app.runUserAction([&] { first.show(); });
    EXPECT_EQ(log, (Log{"First.Load", "Second.Load", "Second.Load end", "Third.Load",
                        "Third.Load end", "First.Load end", "First.Activate"}));
    EXPECT_FALSE(second.visible());
    EXPECT_TRUE(third.loaded());
}

TEST_F(FormLifecycle, ActivationShowingAnotherWindowQueuesItsActivationBehind) {
    first.onActivate = [&] { second.show(); };
    second.onActivate = [&] { first.hide(); };
    app.runUserAction([&] { first.show(); });
    EXPECT_EQ(log, (Log{"First.Load", "First.Load end", "First.Activate", "Second.Load",
                        "Second.Load end", "Second.Activate"}));
    EXPECT_FALSE(first.visible());
}

TEST_F(FormLifecycle, HidingTheActiveWindowActivatesTheOneBelow) {
    app.runUserAction([&] {
        first.show();
        second.show();
    });
    log.clear();
    app.runUserAction([&] { second.hide(); });
    EXPECT_EQ(log, (Log{"First.Activate"}));
    EXPECT_EQ(app.activeForm(), &first);
}

TEST_F(FormLifecycle, FocusingAControlOfAnotherWindowActivatesThatWindow) {
    ui::Label hidden(first, "Hidden");  // a label never takes the focus
    ui::TextBox box(first, "Box");
    app.runUserAction([&] {
        first.show();
        second.show();
    });
    log.clear();
    app.runUserAction([&] { EXPECT_FALSE(hidden.setFocus()); });
    EXPECT_EQ(app.activeForm(), &second) << "no focus, no activation";
    app.runUserAction([&] { EXPECT_TRUE(box.setFocus()); });
    EXPECT_EQ(log, (Log{"First.Activate"}));
    EXPECT_EQ(app.activeForm(), &first);
    EXPECT_EQ(app.zOrder().back(), &first);
    app.runUserAction([&] { box.setFocus(); });
    EXPECT_EQ(log.size(), 1U) << "the active window is not activated again";
}

TEST_F(FormLifecycle, ZOrderListsTheWindowsOnScreenTopmostLast) {
    app.runUserAction([&] {
        first.show();
        second.show();
        third.show();
    });
    app.runUserAction([&] {
        second.hide();
        first.show();  // showing a window on screen brings it to the top
        third.unload();
    });
    EXPECT_EQ(app.zOrder(), (std::vector<ui::Form*>{&first}));
    app.runUserAction([&] { second.show(); });
    EXPECT_EQ(app.zOrder(), (std::vector<ui::Form*>{&first, &second}));
    EXPECT_EQ(app.activeForm(), &second);
}

TEST_F(FormLifecycle, UnloadRunsItsProcedureOnceAndMayBeCancelled) {
    app.runUserAction([&] { first.show(); });
    log.clear();
    first.cancelUnload = 1;
    app.runUserAction([&] { first.userClose(); });
    EXPECT_TRUE(first.loaded());

    first.cancelUnload = 0;
    app.runUserAction([&] {
        first.unload();
        first.unload();   // unloading an unloaded form does nothing
        second.unload();  // never loaded
    });
    EXPECT_EQ(log, (Log{"First.Unload", "First.Unload"}));
    EXPECT_FALSE(first.loaded());
}

// A window whose controls' design is set where a window sets its design.
class DesignedForm : public RecordingForm {
  public:
    DesignedForm(ui::Application& app, Log& log) : RecordingForm(app, "Designed", log) {
        label.setCaption("design");
        label.move(10, 20, 300, 200);
        shape.setFigure(ui::Shape::Figure::Oval);
        line.setEnds({1, 2, 3, 4});
        pad.setDrawWidth(3);
        setIcon("img/design.svg");
    }
    ui::Label label{*this, "Label1"};
    ui::Shape shape{*this, "Shape1"};
    ui::Line line{*this, "Line1"};
    ui::PictureBox pad{*this, "Picture1"};
};

TEST_F(FormLifecycle, UnloadReturnsControlsToTheirDesignAndLoadRunsAgain) {
    auto& designed = app.addForm<DesignedForm>(log);
    // Another window stays loaded, so that the program goes on once this one is unloaded.
    app.runUserAction([&] {
        first.show();
        designed.show();
    });
    designed.label.setCaption("changed");
    designed.label.move(0, 0);
    designed.shape.setFigure(ui::Shape::Figure::Circle);
    designed.shape.setFillColour(ui::rgb(1, 2, 3));
    designed.shape.setBorderWidth(5);
    designed.line.setEnds({5, 6, 7, 8});
    designed.line.setBorderWidth(5);
    designed.pad.setDrawWidth(5);
    designed.setIcon("img/changed.svg");
    app.runUserAction([&] { designed.unload(); });
    EXPECT_EQ(designed.label.caption(), "design");
    EXPECT_EQ(designed.label.left(), 10);
    EXPECT_EQ(designed.shape.figure(), ui::Shape::Figure::Oval);
    EXPECT_FALSE(designed.shape.fillColour());
    EXPECT_EQ(designed.shape.borderWidth(), 1);
    EXPECT_EQ(designed.line.ends().x1, 1);
    EXPECT_EQ(designed.line.borderWidth(), 1);
    EXPECT_EQ(designed.pad.drawWidth(), 3);
    EXPECT_EQ(designed.icon(), "img/design.svg");
    log.clear();
    app.runUserAction([&] { designed.show(); });
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Designed.Load");
}

TEST_F(FormLifecycle, EndStopsAtOnce) {
    first.onActivate = [&] {
        second.show();
        app.End();
        log.push_back("after End");  // never reached
    };
    app.runUserAction([&] { first.show(); });
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(log, (Log{"First.Load", "First.Load end", "First.Activate", "Second.Load",
                        "Second.Load end"}));
    // Nothing runs any more, queued or new; no unload procedure ran.
    app.runUserAction([&] { log.push_back("late"); });
    EXPECT_EQ(log.back(), "Second.Load end");
}

TEST_F(FormLifecycle, ProgramEndsWhenNoWindowIsLoaded) {
    app.runUserAction([&] {
        first.show();
        second.load();
    });
    app.runUserAction([&] { first.unload(); });
    EXPECT_FALSE(app.ended());
    app.runUserAction([&] {
        second.unload();
        log.push_back("procedure goes on to its end");
    });
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(log.back(), "procedure goes on to its end");
}

TEST_F(FormLifecycle, WorkOfferedFromAnotherThreadRunsOnTheLoopOrIsDroppedOrWithdrawn) {
    app.runUserAction([&] { first.show(); });
    std::vector<std::string> said;
    const auto offer = [&](
                           std::string name, std::function<void()> work = [] {}) {
        return app.offer(
            [&said, name, work] {
                said.push_back(name + " ran");
                work();
            },
            [&said, name] { said.push_back(name + " dropped"); });
    };
    offer("first");
    EXPECT_TRUE(offer("withdrawn")());
    offer("unload", [&] { first.unload(); });
    offer("after the end");
    app.run();
    EXPECT_TRUE(app.ended());
    offer("offered after the end");
    const auto begun = offer("too late");
    EXPECT_EQ(said,
              (std::vector<std::string>{"first ran", "unload ran", "after the end dropped",
                                        "offered after the end dropped", "too late dropped"}));
    EXPECT_FALSE(begun()) << "work already dropped cannot be withdrawn";
}

// A request from the front end runs its own action and what that action queued, and nothing
// that other requests queued meanwhile: they wait their turn.
TEST_F(FormLifecycle, AnActionRunsItsOwnFollowUpAndLeavesOthersWorkQueued) {
    std::vector<std::string> ran;
    app.runUserAction([&] { first.show(); });
    app.post([&] { ran.push_back("another request"); });
    app.runUserAction([&] {
        ran.push_back("action");
        app.post([&] { ran.push_back("its follow-up"); });
    });
    EXPECT_EQ(ran, (std::vector<std::string>{"action", "its follow-up"}));
    app.runPending();
    EXPECT_EQ(ran.back(), "another request");
}

TEST_F(FormLifecycle, AFailingProcedureIsReportedAndTheProgramGoesOn) {
    app.runUserAction([&] { first.show(); });
    app.runUserAction([] { throw std::runtime_error("disk full"); });
    ASSERT_EQ(fakes.messages().size(), 1U);
    EXPECT_NE(fakes.messages()[0].text.find("disk full"), std::string::npos);
    EXPECT_FALSE(app.ended());
}

// Work kept for the end of an action runs as a procedure does: a failure is told and the rest
// goes on, and nothing of it runs once the program has ended.
TEST_F(FormLifecycle, WorkAfterAnActionFailsAsAProcedureDoesAndNeverOutlivesTheEnd) {
    app.runUserAction([&] { first.show(); });
    Log ran;
    app.runUserAction([&] {
        app.afterAction([] { throw std::runtime_error("disk full"); });
        app.afterAction([&] { ran.push_back("the rest"); });
    });
    ASSERT_EQ(fakes.messages().size(), 1U);
    EXPECT_NE(fakes.messages()[0].text.find("disk full"), std::string::npos);
    EXPECT_EQ(ran, Log{"the rest"});

    app.runUserAction([&] {
        app.afterAction([&] { ran.push_back("after the end"); });
        app.End();
    });
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(ran, Log{"the rest"});
}

}  // namespace
}  // namespace quillory::testing
