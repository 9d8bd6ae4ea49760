#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TestWindows.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"
#include "ui/Image.h"
#include "ui/Line.h"
#include "ui/Shape.h"
#include "web/edge/PageFolder.h"
#include "web/screen/ScreenState.h"

namespace quillory::testing {
namespace {

using nlohmann::json;

// A window with the kinds that only show something, and texts that need care.
class Gallery : public ui::Form {
  public:
    explicit Gallery(ui::Application& app) : Form(app, "Gallery") {
        setPicture("img/back.gif");
        picture.setPicture("img/a b.gif");
        line.setEnds({15, 30, 450, 30});
        line.setBorderWidth(2);
        shape.setFigure(ui::Shape::Figure::Circle);
        shape.setFillColour(ui::rgb(255, 0, 0));
        awkward.setCaption("say \"hi\"\\\r\n\ttab");
        awkward.setFont({"MS Mincho", 12, true, false, false});
        awkward.setForeColour(ui::rgb(0x12, 0x34, 0x56));
        awkward.setAutoSize(true);
        typed.setText("&#20241 caf\xE9");
        bare.setBordered(false);
    }
    ui::Image picture{*this, "Picture"};
    ui::Line line{*this, "Line"};
    ui::Shape shape{*this, "Shape"};
    ui::Label awkward{*this, "Awkward"};
    ui::TextBox typed{*this, "Typed"};
    ui::Frame bare{*this, "Bare"};
};

class ScreenStateTest : public ::testing::Test {
  protected:
    ScreenStateTest() {
        std::filesystem::create_directory(folder.path() / "html");
        app.runUserAction([&] { desk.show(); });
    }

    // The description of one control in a full answer.
    static json control(const json& answer, const std::string& window, const std::string& name) {
        for (const json& described : answer["windows"][window]["controls"]) {
            if (described["name"] == name) {
                return described;
            }
        }
        return nullptr;
    }

    static json changesSince(web::ScreenState& screen, long long seenVersion) {
        web::JsonText out;
        out.beginObject();
        screen.writeChangesSince(seenVersion, out);
        out.endObject();
        return json::parse(out.take());
    }
    json describe(long long seenVersion) { return changesSince(screen, seenVersion); }

    TempFolder folder;
    FakeServices fakes;
    ui::Application app{fakes.services()};
    Desk& desk = app.addForm<Desk>();
    Note& note = app.addForm<Note>();
    ui::FolderHandle html{folder.path() / "html"};
    web::PageFolder pages{html};
    web::ScreenState screen{app, pages};
};

TEST_F(ScreenStateTest, FirstAnswerDescribesEveryWindowOnScreen) {
    const json answer = describe(-1);
    EXPECT_TRUE(answer["full"]);
    EXPECT_EQ(answer["order"], json::array({"Desk"}));
    EXPECT_EQ(answer["active"], "Desk");
    const json& window = answer["windows"]["Desk"]["window"];
    EXPECT_EQ(window["caption"], "Desk \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(window["left"], 1500);
    EXPECT_EQ(window["border"], "sizable");
    EXPECT_EQ(window["closeBox"], true);
    EXPECT_EQ(answer["windows"]["Desk"]["controls"].size(), desk.controls().size());

    const json button = control(answer, "Desk", "Button");
    EXPECT_EQ(button["kind"], "button");
    EXPECT_EQ(button["caption"], "Count");
    EXPECT_EQ(button["visible"], true);
    EXPECT_EQ(control(answer, "Desk", "Hidden")["visible"], false);
    EXPECT_EQ(control(answer, "Desk", "InFrame")["enabled"], false);
    EXPECT_EQ(control(answer, "Desk", "InFrame")["container"], "Frame");
    EXPECT_EQ(control(answer, "Desk", "OnSecondTab")["visible"], false);
    EXPECT_EQ(control(answer, "Desk", "Tabs")["captions"][1], "Second");
    EXPECT_EQ(control(answer, "Desk", "List")["items"], json::array({"one", "two"}));
    EXPECT_EQ(control(answer, "Desk", "List")["index"], -1);
}

TEST_F(ScreenStateTest, EveryKindIsDescribedWithItsOwnState) {
    auto& gallery = app.addForm<Gallery>();
    app.runUserAction([&] { gallery.show(); });
    const json answer = describe(-1);
    EXPECT_EQ(answer["order"], json::array({"Desk", "Gallery"}));
    EXPECT_EQ(answer["windows"]["Gallery"]["window"]["picture"], "html/img/back.gif");
    EXPECT_EQ(control(answer, "Gallery", "Picture")["picture"], "html/img/a%20b.gif");
    EXPECT_EQ(control(answer, "Gallery", "Line")["ends"], json::array({15, 30, 450, 30}));
    EXPECT_EQ(control(answer, "Gallery", "Line")["borderWidth"], 2);
    EXPECT_EQ(control(answer, "Gallery", "Shape")["figure"], "circle");
    EXPECT_EQ(control(answer, "Gallery", "Shape")["fill"], "#FF0000");
    const json awkward = control(answer, "Gallery", "Awkward");
    EXPECT_EQ(awkward["caption"], "say \"hi\"\\\r\n\ttab");
    EXPECT_EQ(awkward["font"], json::parse(R"({"name": "MS Mincho", "size": 12.0, "bold": true,
                                               "italic": false, "underline": false})"));
    EXPECT_EQ(awkward["fore"], "#123456");
    EXPECT_EQ(awkward["back"], nullptr);
    EXPECT_EQ(awkward["autoSize"], true);
    EXPECT_EQ(control(answer, "Desk", "Count")["autoSize"], false);
    EXPECT_EQ(control(answer, "Gallery", "Typed")["text"], "&#20241 caf\xC3\xA9");
    EXPECT_EQ(control(answer, "Gallery", "Bare")["bordered"], false);
}

TEST_F(ScreenStateTest, LaterAnswersCarryOnlyWhatChanged) {
    const long long first = describe(-1)["version"];
    const json nothing = describe(first);
    EXPECT_FALSE(nothing["full"]);
    EXPECT_EQ(nothing["version"], first);
    EXPECT_TRUE(nothing["windows"].empty());

    app.runUserAction([&] { desk.button.userClick(); });
    const json changes = describe(first);
    EXPECT_GT(changes["version"], first);
    ASSERT_EQ(changes["windows"]["Desk"]["controls"].size(), 2U);  // the button took the focus
    EXPECT_EQ(changes["windows"]["Desk"]["controls"][0]["name"], "Count");
    EXPECT_EQ(changes["windows"]["Desk"]["controls"][0]["caption"], "1");
    EXPECT_FALSE(changes["windows"]["Desk"].contains("window"));

    // Another tab, still at the first version, is sent the same changes, not everything; an
    // idle tab's asking moves no version.
    const json otherTab = describe(first);
    EXPECT_FALSE(otherTab["full"]);
    EXPECT_EQ(otherTab["windows"], changes["windows"]);
    EXPECT_EQ(describe(changes["version"])["version"], changes["version"]);

    // A tab whose version is long forgotten, or was never given, is sent everything.
    for (int i = 0; i < 20; ++i) {
        app.runUserAction([&] { desk.button.userClick(); });
        describe(-1);
    }
    EXPECT_TRUE(describe(first)["full"]);
    EXPECT_TRUE(describe(123456)["full"]);
}

// Each change reaches the next answer, and nothing else does: the window's own properties only
// when one of them changed, and of the controls exactly those whose description changed, those
// inside a container or on a tab included.
TEST_F(ScreenStateTest, EachChangeAndOnlyItReachesTheNextAnswer) {
    const struct {
        const char* change;
        std::function<void(Desk&)> make;
        bool window;
        std::vector<std::string> controls;
    } cases[] = {
        {"a caption", [](Desk& d) { d.count.setCaption("seven"); }, false, {"Count"}},
        {"the window's caption", [](Desk& d) { d.setCaption("Other"); }, true, {}},
        {"the window's place", [](Desk& d) { d.move(0, 0, 6000, 4500); }, true, {}},
        {"the window's colour", [](Desk& d) { d.setBackColour(ui::rgb(1, 2, 3)); }, true, {}},
        {"a frame's enabled state",
         [](Desk& d) { d.frame.setEnabled(true); },
         false,
         {"Frame", "InFrame"}},
        {"the tab in front",
         [](Desk& d) { d.tabs.setCurrentTab(1); },
         false,
         {"Tabs", "OnSecondTab", "Pad", "Clear"}},
        {"the focus", [](Desk& d) { d.text.setFocus(); }, false, {"Text"}},
        {"the focus again", [](Desk& d) { d.check.setFocus(); }, false, {"Text", "Check"}},
        {"a list and a text",
         [](Desk& d) {
             d.list.setListIndex(1);
             d.text.setText("typed");
         },
         false,
         {"List", "Text"}},
        {"a change undone",
         [](Desk& d) {
             d.count.setCaption("eight");
             d.count.setCaption("seven");
         },
         false,
         {}},
        {"a window property undone",
         [](Desk& d) {
             d.setCaption("Other again");
             d.setCaption("Other");
         },
         false,
         {}},
    };
    long long version = describe(-1)["version"];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        app.runUserAction([&] { c.make(desk); });
        const json answer = describe(version);
        const json& changed = answer["windows"].value("Desk", json::object());
        EXPECT_EQ(changed.contains("window"), c.window);
        std::vector<std::string> names;
        for (const json& control : changed.value("controls", json::array())) {
            names.push_back(control["name"]);
        }
        EXPECT_EQ(names, c.controls);
        EXPECT_EQ(answer["version"] != version, c.window || !c.controls.empty());
        version = answer["version"];
    }
    // What was sent piece by piece adds up to what a new tab is sent whole.
    const json whole = describe(-1)["windows"]["Desk"];
    EXPECT_EQ(whole["window"]["caption"], "Other");
    EXPECT_EQ(whole["window"]["back"], "#010203");
    EXPECT_EQ(control(describe(-1), "Desk", "Text")["text"], "typed");
}

// The fields every control has are kept between its changes and described again when one of
// them changes, whether it was set on the control or came from its container: each answer sends
// the control as a new tab is sent it.
TEST_F(ScreenStateTest, AControlIsSentAsANewTabSeesItWhateverOfItChanged) {
    const ui::Font boldUnderlinedMincho{"MS Mincho", 12, true, false, true};
    const struct {
        const char* change;
        std::function<void(Desk&)> make;
        const char* control;
    } cases[] = {
        {"its place", [](Desk& d) { d.count.move(120, 240, 900, 300); }, "Count"},
        {"its font", [&](Desk& d) { d.count.setFont(boldUnderlinedMincho); }, "Count"},
        {"its colours",
         [](Desk& d) {
             d.count.setForeColour(ui::rgb(1, 2, 3));
             d.count.setBackColour(ui::rgb(4, 5, 6));
         },
         "Count"},
        {"hidden", [](Desk& d) { d.count.setVisible(false); }, "Count"},
        {"its container enabled", [](Desk& d) { d.frame.setEnabled(true); }, "InFrame"},
        {"its tab put behind", [](Desk& d) { d.tabs.setCurrentTab(1); }, "Clear"},
        {"the focus", [](Desk& d) { d.button.setFocus(); }, "Button"},
        {"the focus gone", [](Desk& d) { d.text.setFocus(); }, "Button"},
    };
    long long version = describe(-1)["version"];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        app.runUserAction([&] { c.make(desk); });
        const json answer = describe(version);
        version = answer["version"];
        web::ScreenState newTab{app, pages};
        const json whole = changesSince(newTab, -1);
        EXPECT_EQ(control(answer, "Desk", c.control), control(whole, "Desk", c.control));
    }
}

// A tab that saw a control as it is now is not sent it again, though another tab saw it changed
// and changed back meanwhile.
TEST_F(ScreenStateTest, AControlChangedAndChangedBackIsNotSentToATabThatSawItSo) {
    const long long first = describe(-1)["version"];
    app.runUserAction([&] { desk.count.setCaption("changed"); });
    const long long changed = describe(first)["version"];
    app.runUserAction([&] { desk.count.setCaption("0"); });
    const json back = describe(changed);
    ASSERT_EQ(back["windows"]["Desk"]["controls"].size(), 1U);
    EXPECT_EQ(back["windows"]["Desk"]["controls"][0]["caption"], "0");
    EXPECT_TRUE(describe(first)["windows"].empty());
}

// A window whose controls come after it was first shown.
class Growing : public ui::Form {
  public:
    explicit Growing(ui::Application& app) : Form(app, "Growing") {}
    std::optional<ui::Label> label;
    std::optional<ui::PictureBox> pad;
};

// A control that joins a window a tab has already seen is sent to that tab as new, with what is
// drawn on it, and then only as it changes.
TEST_F(ScreenStateTest, AControlAddedToADescribedWindowIsSentAsNew) {
    auto& growing = app.addForm<Growing>();
    app.runUserAction([&] { growing.show(); });
    const long long first = describe(-1)["version"];
    growing.label.emplace(growing, "Late");
    growing.pad.emplace(growing, "LatePad");
    app.runUserAction([&] {
        growing.label->setCaption("late");
        growing.pad->move(0, 0, 600, 600);
        growing.pad->drawDot(30, 30);
    });
    const json answer = describe(first);
    EXPECT_EQ(control(answer, "Growing", "Late")["caption"], "late");
    const json drawing = answer["windows"]["Growing"]["drawings"]["LatePad"];
    EXPECT_EQ(drawing["reset"], true);
    EXPECT_EQ(drawing["dots"].size(), 1U);

    app.runUserAction([&] { growing.label->setCaption("later"); });
    const json next = describe(answer["version"]);
    ASSERT_EQ(next["windows"]["Growing"]["controls"].size(), 1U);
    EXPECT_EQ(next["windows"]["Growing"]["controls"][0]["caption"], "later");
    EXPECT_FALSE(next["windows"]["Growing"].contains("drawings"));
}

TEST_F(ScreenStateTest, WindowsComeAndGoInStackingOrder) {
    long long version = describe(-1)["version"];
    app.runUserAction([&] { note.show(); });
    json changes = describe(version);
    EXPECT_EQ(changes["order"], json::array({"Desk", "Note"}));
    EXPECT_EQ(changes["windows"]["Note"]["window"]["border"], "none");
    EXPECT_EQ(changes["windows"]["Note"]["window"]["closeBox"], false);
    EXPECT_EQ(control(changes, "Note", "Label")["caption"], "\xE4\xBC\x91 \xE3\x81\x82");
    version = changes["version"];

    app.runUserAction([&] { note.hide(); });
    changes = describe(version);
    EXPECT_EQ(changes["order"], json::array({"Desk"}));
    EXPECT_GT(changes["version"], version);
}

// A window shown again is the same window to the page, which keeps it where the user put it; one
// loaded anew starts again at the program's place.
TEST_F(ScreenStateTest, AWindowLoadedAnewIsToldFromOneShownAgain) {
    const auto loadsAfter = [&](const std::function<void()>& offAndOn) {
        app.runUserAction(offAndOn);
        return describe(-1)["windows"]["Note"]["window"]["loads"].get<int>();
    };
    const int first = loadsAfter([&] { note.show(); });
    EXPECT_EQ(loadsAfter([&] {
                  note.hide();
                  note.show();
              }),
              first);
    EXPECT_EQ(loadsAfter([&] {
                  note.unload();
                  note.show();
              }),
              first + 1);
}

TEST_F(ScreenStateTest, DotsTravelOnceAndAnErasureStartsAfresh) {
    long long version = describe(-1)["version"];
    app.runUserAction([&] {
        desk.pad.userMouseDown(1, 0, 0, 0);
        desk.pad.userMouseMove(1, 0, 30, 45);
        desk.pad.userMouseMove(1, 0, 60, 90);
    });
    json changes = describe(version);
    json drawing = changes["windows"]["Desk"]["drawings"]["Pad"];
    EXPECT_EQ(drawing["reset"], false);
    EXPECT_EQ(drawing["dots"],
              json::parse(R"([[30.0, 45.0, 2, "#000000"], [60.0, 90.0, 2, "#000000"]])"));
    version = changes["version"];

    app.runUserAction([&] { desk.pad.userMouseMove(1, 0, 75, 75); });
    changes = describe(version);
    EXPECT_EQ(changes["windows"]["Desk"]["drawings"]["Pad"]["dots"].size(), 1U);
    version = changes["version"];

    app.runUserAction([&] { desk.clear.userClick(); });
    changes = describe(version);
    drawing = changes["windows"]["Desk"]["drawings"]["Pad"];
    EXPECT_EQ(drawing["reset"], true);
    EXPECT_TRUE(drawing["dots"].empty());
}

TEST_F(ScreenStateTest, BrowserViewsShowPagesInsideTheFolderOnly) {
    app.runUserAction([&] { desk.view.navigate({html, "kandic.html"}); });
    EXPECT_EQ(control(describe(-1), "Desk", "View")["page"], "html/kandic.html");
    const ui::FolderHandle outside(folder.path());
    app.runUserAction([&] { desk.view.navigate({outside, "outside.html"}); });
    const json view = control(describe(-1), "Desk", "View");
    EXPECT_EQ(view["page"], nullptr);
    EXPECT_EQ(view["loads"], 2);
}

}  // namespace
}  // namespace quillory::testing
