#include <gtest/gtest.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "TestWindows.h"
#include "support/FakeServices.h"
#include "web/screen/PenHolds.h"
#include "web/screen/UserEvents.h"

namespace quillory::testing {
namespace {

using nlohmann::json;

class UserEventsTest : public ::testing::Test {
  protected:
    UserEventsTest() {
        app.runUserAction([&] { desk.show(); });
    }

    bool apply(const json& event) {
        bool applied = false;
        const auto events =
            web::readEventsBody(json{{"events", json::array({event})}}.dump(), 1).events;
        app.runUserAction([&] { applied = web::applyEvent(app, events.at(0), pens); });
        return applied;
    }

    FakeServices fakes;
    ui::Application app{fakes.services()};
    web::PenHolds pens;
    Desk& desk = app.addForm<Desk>();
    Note& note = app.addForm<Note>();
};

TEST_F(UserEventsTest, EachKindTakesItsOwnEvent) {
    EXPECT_TRUE(apply({{"type", "click"}, {"form", "Desk"}, {"control", "Button"}}));
    EXPECT_EQ(desk.clicks, 1);
    EXPECT_TRUE(apply({{"type", "choose"}, {"form", "Desk"}, {"control", "List"}, {"index", 1}}));
    EXPECT_TRUE(apply({{"type", "type"},
                       {"form", "Desk"},
                       {"control", "Text"},
                       {"text", "caf\xC3\xA9 \xE4\xBC\x91"}}));
    EXPECT_EQ(desk.log, (std::vector<std::string>{"list 1", "text caf\xE9 ?"}));
    EXPECT_TRUE(apply({{"type", "click"}, {"form", "Desk"}, {"control", "Check"}}));
    EXPECT_EQ(desk.check.value(), 1);
    EXPECT_TRUE(apply({{"type", "tab"}, {"form", "Desk"}, {"control", "Tabs"}, {"index", 1}}));
    EXPECT_EQ(desk.tabs.currentTab(), 1);
    EXPECT_TRUE(apply({{"type", "click"}, {"form", "Desk"}, {"control", "OnSecondTab"}}));
}

TEST_F(UserEventsTest, PenStrokesReachThePictureBox) {
    const auto mouse = [](const char* type, double x, double y) {
        return json{{"type", type}, {"form", "Desk"}, {"control", "Pad"},
                    {"button", 1},  {"shift", 0},     {"x", x},
                    {"y", y}};
    };
    EXPECT_TRUE(apply(mouse("mousedown", 10, 10)));
    EXPECT_TRUE(apply(mouse("mousemove", 150, 300.5)));
    EXPECT_TRUE(apply(mouse("mouseup", -4000, 20)));  // released outside, under capture
    EXPECT_TRUE(apply(mouse("mousemove", 30, 30)));
    ASSERT_EQ(desk.pad.dots().size(), 1U);
    EXPECT_FLOAT_EQ(desk.pad.dots()[0].y, 300.5F);
}

TEST_F(UserEventsTest, EventsOutOfTheUsersReachAreRefused) {
    const std::vector<json> refused = {
        {{"type", "click"}, {"form", "Nowhere"}, {"control", "Button"}},
        {{"type", "click"}, {"form", "Note"}, {"control", "Label"}},  // window not on screen
        {{"type", "close"}, {"form", "Note"}},
        {{"type", "click"}, {"form", "Desk"}, {"control", "Missing"}},
        {{"type", "click"}, {"form", "Desk"}, {"control", "Hidden"}},
        {{"type", "click"}, {"form", "Desk"}, {"control", "Disabled"}},
        {{"type", "click"}, {"form", "Desk"}, {"control", "InFrame"}},      // frame disabled
        {{"type", "click"}, {"form", "Desk"}, {"control", "OnSecondTab"}},  // tab behind
        {{"type", "click"}, {"form", "Desk"}, {"control", "Frame"}},        // takes no click
        {{"type", "click"}, {"form", "Desk"}, {"control", "Pad"}},
        {{"type", "type"}, {"form", "Desk"}, {"control", "Button"}, {"text", "x"}},
        {{"type", "choose"}, {"form", "Desk"}, {"control", "List"}, {"index", 2}},
        {{"type", "choose"}, {"form", "Desk"}, {"control", "List"}, {"index", -1}},
        {{"type", "tab"}, {"form", "Desk"}, {"control", "Tabs"}, {"index", 4}},
        {{"type", "mousedown"},
         {"form", "Desk"},
         {"control", "Button"},
         {"button", 1},
         {"shift", 0},
         {"x", 1},
         {"y", 1}},
    };
    for (const json& event : refused) {
        EXPECT_FALSE(apply(event)) << event.dump();
    }
    EXPECT_EQ(desk.clicks, 0);
    EXPECT_EQ(desk.list.listIndex(), -1);
    EXPECT_EQ(desk.tabs.currentTab(), 0);
    EXPECT_TRUE(desk.log.empty());
}

// The pad draws while its pen is down, from a press to a release, as the program's pad does.
TEST_F(UserEventsTest, ThePenFollowsTheHandWhateverThePagesSend) {
    // Each step a few pixels along, so that no dot covers another.
    const auto pen = [](const char* type, const char* page, int button, int step) {
        json event = {{"type", type}, {"form", "Desk"},  {"control", "Pad"}, {"button", button},
                      {"shift", 0},   {"x", step * 100}, {"y", 10}};
        if (page != nullptr) {
            event["page"] = page;
        }
        return event;
    };
    const auto drawnAt = [&] {
        std::vector<int> steps;
        for (const auto& dot : desk.pad.dots()) {
            steps.push_back(static_cast<int>(dot.x) / 100);
        }
        return steps;
    };
    const struct {
        const char* what;
        std::vector<json> events;
        std::vector<int> drawn;  // at which steps
        bool penDownAfter;
    } cases[] = {
        {"a page gone with its button down, then a move with no button from a page that does "
         "not name itself",
         {pen("mousedown", nullptr, 1, 1), pen("mousemove", nullptr, 1, 2),
          pen("mousemove", nullptr, 0, 3), pen("mousemove", nullptr, 1, 4)},
         {2},
         false},
        {"the same from a page that names itself",
         {pen("mousedown", "a", 1, 1), pen("mousemove", "a", 0, 2), pen("mousemove", "a", 1, 3)},
         {},
         false},
        {"another page's hover while a stroke is drawn",
         {pen("mousedown", "a", 1, 1), pen("mousemove", "b", 0, 2), pen("mousemove", "a", 1, 3),
          pen("mouseup", "b", 1, 4), pen("mousemove", "a", 1, 5)},
         {3, 5},
         true},
        {"a page reloaded with its button down: the new page's hover draws nothing",
         {pen("mousedown", "a", 1, 1), pen("mousemove", "a2", 0, 2), pen("mousemove", "a2", 0, 3)},
         {},
         true},
        {"another page's press takes the pen over",
         {pen("mousedown", "a", 1, 1), pen("mousedown", "b", 1, 2), pen("mousemove", "b", 1, 3),
          pen("mouseup", "b", 1, 4), pen("mousemove", "a", 0, 5)},
         {3},
         false},
    };
    for (const auto& c : cases) {
        desk.pad.eraseDrawing();
        for (const json& event : c.events) {
            apply(event);
        }
        EXPECT_EQ(drawnAt(), c.drawn) << c.what;
        EXPECT_EQ(desk.penDown, c.penDownAfter) << c.what;
        apply(pen("mousedown", "end", 1, 0));  // leaves the pad up for the next case
        apply(pen("mouseup", "end", 1, 0));
    }
}

TEST_F(UserEventsTest, CloseBoxAndActivation) {
    app.runUserAction([&] { note.show(); });
    EXPECT_FALSE(apply({{"type", "close"}, {"form", "Note"}}));  // it has no close box
    EXPECT_TRUE(apply({{"type", "activate"}, {"form", "Desk"}}));
    EXPECT_EQ(app.activeForm(), &desk);
    EXPECT_EQ(app.zOrder().back(), &desk);
    EXPECT_TRUE(apply({{"type", "close"}, {"form", "Desk"}}));
    EXPECT_FALSE(desk.loaded());
}

// The window layer keeps a window's size and state: the page only asks for them.
TEST_F(UserEventsTest, AWindowsFrameFollowsTheBoxesItHas) {
    const auto size = [&] { return std::pair(desk.width(), desk.height()); };
    const auto sized = [](const char* type, int width, int height) {
        return json{{"type", type}, {"form", "Desk"}, {"width", width}, {"height", height}};
    };
    const json minimize = {{"type", "minimize"}, {"form", "Desk"}};
    const json restore = {{"type", "restore"}, {"form", "Desk"}};
    EXPECT_FALSE(apply(minimize)) << "no minimise box yet";
    EXPECT_FALSE(apply(sized("maximize", 20000, 12000))) << "no maximise box yet";
    desk.setMinButton(true);
    desk.setMaxButton(true);

    EXPECT_TRUE(apply(sized("resize", 9000, 5000)));
    EXPECT_EQ(size(), std::pair(9000, 5000));
    EXPECT_EQ(desk.button.left(), 0) << "nothing moves the controls";
    EXPECT_TRUE(apply(sized("maximize", 20000, 12000)));
    EXPECT_EQ(desk.windowState(), ui::WindowState::Maximized);
    EXPECT_EQ(size(), std::pair(20000, 12000));
    EXPECT_FALSE(apply(sized("resize", 100, 100))) << "a maximised window has no edge to drag";
    EXPECT_TRUE(apply(minimize));
    EXPECT_TRUE(apply(restore));
    EXPECT_EQ(desk.windowState(), ui::WindowState::Maximized) << "back to what it was";
    EXPECT_TRUE(apply(restore));
    EXPECT_EQ(desk.windowState(), ui::WindowState::Normal);
    EXPECT_EQ(size(), std::pair(9000, 5000));
    EXPECT_FALSE(apply(restore));
    // Maximised straight from its title bar while minimised, it restores to its size before.
    EXPECT_TRUE(apply(sized("resize", 8000, 4000)));
    EXPECT_TRUE(apply(minimize));
    EXPECT_TRUE(apply(sized("maximize", 20000, 12000)));
    EXPECT_TRUE(apply(restore));
    EXPECT_EQ(desk.windowState(), ui::WindowState::Normal);
    EXPECT_EQ(size(), std::pair(8000, 4000));

    desk.setBorderStyle(ui::BorderStyle::FixedSingle);
    EXPECT_FALSE(apply(sized("resize", 7000, 5000))) << "only a sizable window resizes";
    app.runUserAction([&] { desk.unload(); });
    EXPECT_EQ(size(), std::pair(6000, 4500)) << "unloading returns to the design";
    EXPECT_FALSE(desk.hasMinimizeBox());
}

// A window dragged by its title bar is moved in the program, so that every screen shows it there,
// until the program loads it anew.
TEST_F(UserEventsTest, AWindowDraggedByItsTitleBarStaysWhereItWasPut) {
    const auto place = [&] { return std::pair(desk.left(), desk.top()); };
    const auto moved = [](int left, int top) {
        return json{{"type", "move"}, {"form", "Desk"}, {"left", left}, {"top", top}};
    };
    desk.setCentred(true);
    desk.setMinButton(true);
    desk.setMaxButton(true);
    EXPECT_TRUE(apply(moved(-3000, 2250))) << "partly off the screen's left edge";
    EXPECT_EQ(place(), std::pair(-3000, 2250));
    EXPECT_FALSE(desk.centred()) << "a window put somewhere no longer stands in the middle";
    EXPECT_EQ(desk.width(), 6000) << "moving keeps the size";

    EXPECT_TRUE(apply({{"type", "minimize"}, {"form", "Desk"}}));
    EXPECT_TRUE(apply(moved(300, 600))) << "a window folded to its title bar moves by it";
    app.runUserAction([&] { desk.hide(); });
    EXPECT_FALSE(apply(moved(900, 900))) << "a window off screen is not moved";
    app.runUserAction([&] { desk.show(); });
    EXPECT_EQ(place(), std::pair(300, 600)) << "hidden and shown, it keeps its place";
    EXPECT_TRUE(apply({{"type", "restore"}, {"form", "Desk"}}));
    EXPECT_TRUE(apply({{"type", "maximize"}, {"form", "Desk"}, {"width", 9000}, {"height", 9000}}));
    EXPECT_FALSE(apply(moved(900, 900))) << "a maximised window fills the screen";
    EXPECT_TRUE(apply({{"type", "restore"}, {"form", "Desk"}}));
    EXPECT_EQ(place(), std::pair(300, 600));
    desk.setBorderStyle(ui::BorderStyle::None);
    EXPECT_FALSE(apply(moved(900, 900))) << "a window without a title bar is not dragged";
    EXPECT_EQ(place(), std::pair(300, 600));

    app.runUserAction([&] { desk.unload(); });
    app.runUserAction([&] { desk.show(); });
    EXPECT_EQ(place(), std::pair(1500, 900)) << "loaded anew, it stands where the program puts it";
}

TEST(ReadEventsBody, MalformedBodiesAreRejectedWhole) {
    const std::vector<std::string> malformedBodies = {
        "{",
        "[]",
        R"({"version": 3})",
        json{{"events", json::array({json::object(), json::object(), json::object()})}}.dump(),
    };
    for (const std::string& body : malformedBodies) {
        EXPECT_THROW(web::readEventsBody(body, 2), std::invalid_argument) << body;
    }
    const std::vector<json> malformed = {
        json::object(),
        json::array({1}),
        json::array({{{"type", "click"}}}),
        json::array({{{"type", "jump"}, {"form", "Desk"}}}),
        json::array({{{"type", "click"}, {"form", 7}, {"control", "Button"}}}),
        json::array({{{"type", "choose"}, {"form", "Desk"}, {"control", "List"}, {"index", "1"}}}),
        json::array({{{"type", "choose"}, {"form", "Desk"}, {"control", "List"}, {"index", 1e12}}}),
        // 2^64 - 1 is stored unsigned: it must not wrap round to -1.
        json::parse(R"([{"type":"choose","form":"Desk","control":"List",)"
                    R"("index":18446744073709551615}])"),
        json::parse(R"([{"type":"tab","form":"Desk","control":"Tabs","index":2147483648}])"),
        json::array({{{"type", "resize"}, {"form", "Desk"}, {"width", 0}, {"height", 10}}}),
        json::array({{{"type", "maximize"}, {"form", "Desk"}, {"width", 10}}}),
        json::array({{{"type", "move"}, {"form", "Desk"}, {"left", 10}}}),
        json::array({{{"type", "move"}, {"form", "Desk"}, {"left", 10.5}, {"top", 0}}}),
        json::array({{{"type", "move"}, {"form", "Desk"}, {"left", 0}, {"top", -2000000}}}),
        // The smallest int has no positive counterpart: its magnitude must not be taken.
        json::parse(R"([{"type":"move","form":"Desk","left":-2147483648,"top":0}])"),
        json::parse(R"([{"type":"move","form":"Desk","left":0,"top":-2147483648}])"),
        json::array({{{"type", "mousemove"},
                      {"form", "Desk"},
                      {"control", "Pad"},
                      {"button", 70000},
                      {"shift", 0},
                      {"x", 0},
                      {"y", 0}}}),
        json::array({{{"type", "mousemove"},
                      {"form", "Desk"},
                      {"control", "Pad"},
                      {"button", 1},
                      {"shift", 0},
                      {"x", 1e300},
                      {"y", 0}}}),
    };
    for (const json& events : malformed) {
        EXPECT_THROW(web::readEventsBody(json{{"events", events}}.dump(), 2), std::invalid_argument)
            << events.dump();
    }
}

// A window's place may be anywhere within a million twips of the screen's corner, either way, and
// no further.
TEST(ReadEventsBody, AWindowIsPlacedAtTheScreensBoundAndRefusedBeyondIt) {
    const struct {
        int left;
        int top;
        bool taken;
    } places[] = {
        {1'000'000, 0, true},  {-1'000'000, 0, true},  {0, 1'000'000, true},
        {0, -1'000'000, true}, {1'000'001, 0, false},  {-1'000'001, 0, false},
        {0, 1'000'001, false}, {0, -1'000'001, false},
    };
    for (const auto& p : places) {
        const json move = {{"type", "move"}, {"form", "Desk"}, {"left", p.left}, {"top", p.top}};
        const std::string body = json{{"events", json::array({move})}}.dump();
        if (p.taken) {
            const auto given = web::readEventsBody(body, 1);
            ASSERT_EQ(given.events.size(), 1U) << body;
            EXPECT_EQ(given.events[0].left, p.left) << body;
            EXPECT_EQ(given.events[0].top, p.top) << body;
        } else {
            EXPECT_THROW(web::readEventsBody(body, 1), std::invalid_argument) << body;
        }
    }
}

TEST(ReadEventsBody, TheVersionIsTheScreenThePageLastDrew) {
    const json click = {{"type", "click"}, {"form", "Desk"}, {"control", "Button"}};
    const auto given =
        web::readEventsBody(json{{"version", 7}, {"events", json::array({click})}}.dump(), 1);
    EXPECT_EQ(given.seenVersion, 7);
    ASSERT_EQ(given.events.size(), 1U);
    EXPECT_EQ(given.events[0].control, "Button");
    for (const json& none : {json(nullptr), json("7"), json(7.5)}) {
        const auto body = json{{"version", none}, {"events", json::array()}}.dump();
        EXPECT_EQ(web::readEventsBody(body, 1).seenVersion, -1) << body;
    }
}

}  // namespace
}  // namespace quillory::testing
