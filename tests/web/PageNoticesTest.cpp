#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "support/TempFolder.h"
#include "web/edge/PageFolder.h"
#include "web/edge/PrintCopies.h"
#include "web/screen/PageNotices.h"

namespace quillory::testing {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

class PageNoticesTest : public ::testing::Test {
  protected:
    PageNoticesTest() { std::filesystem::create_directory(folder.path() / "html"); }

    // What `page` is sent when it asks, having carried out its notices up to `carriedOut`.
    json ask(const std::string& page, long long carriedOut = 0,
             web::PageNotices::Clock::duration after = {}) {
        notices.heard(page, carriedOut, web::PageNotices::Clock::time_point{} + after);
        web::JsonText out;
        notices.write(page, out);
        return json::parse(out.take());
    }
    // `page`'s events raise `notice`.
    void raiseBy(const std::string& page, ui::Notice notice) {
        ask(page);
        raised.add(std::move(notice));
        notices.takeRaisedBy(page);
    }

    static ui::Notice beep() { return {ui::Notice::Kind::Beep, {}, {}, {}, {}, {}}; }
    static ui::Notice message(std::string text) {
        return {ui::Notice::Kind::Message, {}, std::move(text), "Quillory", {}, {}};
    }

    TempFolder folder;
    ui::Notices raised;
    ui::FolderHandle html{folder.path() / "html"};
    web::PageFolder pages{html};
    web::PrintCopies printCopies;
    web::PageNotices notices{raised, pages, [this](std::string bytes, std::string type) {
                                 return printCopies.keep(std::move(bytes), std::move(type));
                             }};
};

TEST_F(PageNoticesTest, NoticesGoOutInTheOrderRaisedUntilThePageHasCarriedThemOut) {
    const auto view = folder.path() / "html" / "view.html";
    ask("tab");
    raised.add({ui::Notice::Kind::Print, view, {}, {}, "frmview", "first"});
    raised.add({ui::Notice::Kind::Print, "/etc/passwd", {}, {}, "frmview", "root"});
    raised.add(beep());
    raised.add({.kind = ui::Notice::Kind::Pause, .milliseconds = 100});
    raised.add(message("Range \x96 wrong"));
    raised.add({ui::Notice::Kind::Print, view, {}, {}, "frmview", "second"});
    notices.takeRaisedBy("tab");
    const json expected = json::parse(R"([
        {"number": 1, "kind": "print", "page": "printed/1"},
        {"number": 2, "kind": "beep"},
        {"number": 3, "kind": "pause", "milliseconds": 100},
        {"number": 4, "kind": "message", "text": "Range \u2013 wrong", "title": "Quillory"},
        {"number": 5, "kind": "print", "page": "printed/2"}])");
    EXPECT_EQ(ask("tab"), expected);
    // An answer lost on its way: the next carries the same notices, each print with its one copy.
    EXPECT_EQ(ask("tab"), expected);
    EXPECT_EQ(printCopies.find("2")->bytes, "second");
    EXPECT_EQ(printCopies.find("2")->type, "text/html; charset=windows-1252");
    EXPECT_FALSE(printCopies.find("3"));
    EXPECT_EQ(ask("tab", 3).size(), 2U);
    EXPECT_TRUE(ask("tab", 5).empty());
}

TEST_F(PageNoticesTest, ANoticeGoesToThePageWhoseEventsRaisedIt) {
    ask("first");
    raiseBy("second", message("for the second"));
    EXPECT_TRUE(ask("first").empty());
    EXPECT_EQ(ask("second")[0]["text"], "for the second");
}

TEST_F(PageNoticesTest, TheProgramsOwnNoticesGoToThePageLastUsed) {
    // Before any page was used: the first to ask.
    raised.add(message("at start"));
    EXPECT_EQ(ask("first")[0]["text"], "at start");
    raiseBy("second", beep());
    raiseBy("first", beep());
    raised.add(message("by itself"));
    EXPECT_EQ(ask("second").size(), 1U);
    EXPECT_EQ(ask("first", 1).back()["text"], "by itself");
}

TEST_F(PageNoticesTest, TheNoticesOfAPageGoneGoToTheNextThatAsksAfterItsOwn) {
    raiseBy("stays", message("its own"));
    const long long carriedOut = ask("stays")[0]["number"];
    raiseBy("closed", message("left behind"));
    const json sent = ask("stays", carriedOut, web::PageNotices::kPageGoneAfter + 1s);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0]["text"], "left behind");
    EXPECT_GT(sent[0]["number"], carriedOut);
}

TEST_F(PageNoticesTest, APageThatNeverTakesItsNoticesKeepsOnlyTheLatest) {
    for (std::size_t i = 0; i < 2 * web::PageNotices::kMostKept; ++i) {
        raiseBy("deaf", message(std::to_string(i)));
    }
    const json sent = ask("deaf");
    ASSERT_EQ(sent.size(), web::PageNotices::kMostKept);
    EXPECT_EQ(sent.back()["text"], std::to_string(2 * web::PageNotices::kMostKept - 1));
}

}  // namespace
}  // namespace quillory::testing
