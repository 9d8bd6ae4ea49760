#include <csignal>
#include <initializer_list>
#include <string>
#include <string_view>

#include "EndingSignals.h"
#include "FrontEndFixture.h"
#include "support/StderrCapture.h"
#include "ui/Twips.h"
#include "web/edge/PageSettings.h"
#include "web/screen/UserEvents.h"

namespace quillory::testing {
namespace {

using nlohmann::json;

TEST_F(FrontEndTest, EveryAddressLiesBehindTheRunsKey) {
    for (const char* address : {"", "assets/quillory.js", "api/state", "html/kandic.html"}) {
        EXPECT_EQ(client().Get(std::string("/") + address)->status, 403) << address;
        EXPECT_EQ(client().Get(std::string("/0123/") + address)->status, 403) << address;
        EXPECT_EQ(client().Get(behindKey(address))->status, 200) << address;
    }
    const auto refused = client().Post(
        "/api/events", json{{"events", json::array({click("Button")})}}.dump(), "application/json");
    EXPECT_EQ(refused->status, 403);
    EXPECT_EQ(refused->body,
              "Open Quillory with the address it printed in the terminal where it was started.\n");
    EXPECT_EQ(desk.clicks, 0);
}

// A character as a percent escape: "%61" for "a".
std::string escaped(char c) {
    static constexpr std::string_view kHexDigits = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(c);
    return {'%', kHexDigits[byte >> 4U], kHexDigits[byte & 0xFU]};
}

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string whole;
    for (const std::string_view part : parts) {
        whole.append(part);
    }
    return whole;
}

TEST_F(FrontEndTest, AKeyThatDiffersAnywhereOrIsNotTheFirstWholeFolderOfThePathIsRefused) {
    const std::string& key = frontEnd.key();
    for (const std::size_t at : {std::size_t{0}, key.size() / 2, key.size() - 1}) {
        std::string wrong = key;
        wrong[at] = wrong[at] == 'a' ? 'b' : 'a';
        EXPECT_EQ(client().Get(joined({"/", wrong, "/api/state"}))->status, 403) << at;
    }
    const struct {
        const char* how;
        std::string path;
    } cases[] = {
        {"followed by another character", joined({"/", key, "x"})},
        {"after an empty folder", joined({"//", key, "/api/state"})},
        {"one digit longer", joined({"/", key, "0/api/state"})},
        {"one digit short", joined({"/", key.substr(1), "/api/state"})},
        {"in a later folder", joined({"/x/", key, "/api/state"})},
        {"with a digit escaped", joined({"/", escaped(key[0]), key.substr(1), "/api/state"})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(client().Get(c.path)->status, 403) << c.how;
    }
    EXPECT_EQ(client().Get(behindKey("api/state"))->status, 200);
}

TEST_F(FrontEndTest, ThePrintedAddressOpensThePageWhichNamesEverythingBehindTheKey) {
    EXPECT_EQ(frontEnd.address(),
              "http://127.0.0.1:" + std::to_string(frontEnd.port()) + "/" + frontEnd.key() + "/");
    const auto page = client().Get(behindKey(""));
    ASSERT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("\"assets/quillory.js\""), std::string::npos);
    EXPECT_EQ(page->body.find("=\"/"), std::string::npos) << "an address from the server's root";
}

TEST_F(FrontEndTest, OnlyItsOwnHostNameIsAnswered) {
    const std::string port = std::to_string(frontEnd.port());
    for (const std::string& host :
         std::vector<std::string>{"evil.example:" + port, "127.0.0.1", "127.0.0.1:1",
                                  "localhost.evil.example:" + port}) {
        EXPECT_EQ(client().Get(behindKey("api/state"), {{"Host", host}})->status, 403) << host;
    }
    EXPECT_EQ(client().Get(behindKey("api/state"), {{"Host", "localhost:" + port}})->status, 200);
}

TEST_F(FrontEndTest, AClickTravelsAndItsChangesComeBack) {
    const json first = json::parse(client().Get(behindKey("api/state?version=-1"))->body);
    EXPECT_TRUE(first["full"]);
    const auto answer = postEvents(json::array({click("Button")}), first["version"]);
    ASSERT_EQ(answer->status, 200);
    EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json");
    const json changes = json::parse(answer->body);
    EXPECT_FALSE(changes["full"]);
    EXPECT_EQ(changes["refused"], 0);
    EXPECT_EQ(changes["windows"]["Desk"]["controls"][0]["caption"], "1");
}

TEST_F(FrontEndTest, EventsOutOfReachAreRefusedAndMalformedOnesRejected) {
    const json answer = json::parse(postEvents(json::array({click("Hidden"), click("Disabled"),
                                                            click("Nothing"), click("Button")}))
                                        ->body);
    EXPECT_EQ(answer["refused"], 3);
    EXPECT_EQ(desk.clicks, 1);

    EXPECT_EQ(client().Post(behindKey("api/events"), "{", "application/json")->status, 400);
    EXPECT_EQ(client().Post(behindKey("api/events"), "[]", "application/json")->status, 400);
    EXPECT_EQ(postEvents(json::array({{{"type", "explode"}, {"form", "Desk"}}}))->status, 400);
    const std::string longName(web::kMaxPageNameBytes + 1, 'p');
    for (const json& page : {json(7), json(longName)}) {
        const json body{{"page", page}, {"events", json::array({click("Button")})}};
        EXPECT_EQ(client().Post(behindKey("api/events"), body.dump(), "application/json")->status,
                  400);
    }
    EXPECT_EQ(client().Get(behindKey("api/state?page=" + longName))->status, 400);
    EXPECT_EQ(client().Post(behindKey("api/events"), "{\"events\":[]}", "text/plain")->status, 415);
    const json many(json::array_t(limits.maxEventsPerRequest + 1, click("Button")));
    EXPECT_EQ(postEvents(many)->status, 400);
    const std::string huge(limits.maxBodyBytes + 1, ' ');
    EXPECT_EQ(client().Post(behindKey("api/events"), huge, "application/json")->status, 413);
    EXPECT_EQ(desk.clicks, 1);
}

// A file of the folder runs no script, whatever it holds: it is served in the sandbox the page's
// frames give it, which allows none, and its policy forbids script besides.
void expectNoScript(const std::string& policy, std::string_view sandbox) {
    EXPECT_NE(policy.find("sandbox " + std::string(sandbox) + ";"), std::string::npos) << policy;
    EXPECT_EQ(sandbox.find("allow-scripts"), std::string_view::npos) << sandbox;
    EXPECT_NE(policy.find("script-src 'none'"), std::string::npos) << policy;
}

TEST_F(FrontEndTest, ServesThePagesOfTheFolderAndNothingElse) {
    const auto page = client().Get(behindKey("html/kandic.html"));
    ASSERT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=windows-1252");
    EXPECT_EQ(page->body, "<HTML>caf\xE9 &#20241\r\n");
    expectNoScript(page->get_header_value("Content-Security-Policy"), web::kPageSandbox);
    for (const char* address : {"html/../secret.txt", "html/%2e%2e/secret.txt", "html/link.html",
                                "html/img", "html/missing.html", "secret.txt", "../secret.txt",
                                "assets/../html/kandic.html", "assets/missing.js"}) {
        const auto refused = client().Get(behindKey(address));
        EXPECT_EQ(refused->status, 404) << address;
        EXPECT_EQ(refused->body.find("secret"), std::string::npos) << address;
    }
}

TEST_F(FrontEndTest, PrintCopiesAreServedBehindTheKeyWhileTheyAreKept) {
    long long noticed = 0;
    const auto askToPrint = [&](const std::string& copy) {
        notices.add({ui::Notice::Kind::Print, html / "kandic.html", {}, {}, "Desk", copy});
        const json state = json::parse(
            client().Get(behindKey("api/state?noticed=" + std::to_string(noticed)))->body);
        noticed = state["notices"][0]["number"];
        return state["notices"][0]["page"].get<std::string>();
    };
    const std::string first = askToPrint("<HTML>caf\xE9\r\n");
    EXPECT_EQ(client().Get("/" + first)->status, 403);
    const auto copy = client().Get(behindKey(first));
    ASSERT_EQ(copy->status, 200);
    EXPECT_EQ(copy->get_header_value("Content-Type"), "text/html; charset=windows-1252");
    EXPECT_EQ(copy->body, "<HTML>caf\xE9\r\n");
    expectNoScript(copy->get_header_value("Content-Security-Policy"), web::kPrintCopySandbox);

    std::string last;
    for (int print = 0; print < 10; ++print) {
        last = askToPrint("print " + std::to_string(print));
    }
    EXPECT_EQ(client().Get(behindKey(last))->body, "print 9");
    for (const std::string& gone : {first, std::string("printed/x"), std::string("printed/")}) {
        EXPECT_EQ(client().Get(behindKey(gone))->status, 404) << gone;
    }
}

// The page takes these figures from the program rather than holding copies of its own.
TEST_F(FrontEndTest, ThePageLearnsTheProgramsFigures) {
    const auto settings = client().Get(behindKey("assets/settings.js"));
    ASSERT_EQ(settings->status, 200);
    EXPECT_EQ(settings->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
    for (const std::string& figure :
         {"twipsPerPixel = " + std::to_string(ui::kTwipsPerPixel) + ";",
          std::string("defaultFace = '#C0C0C0';"),
          "maxEventsPerRequest = " + std::to_string(limits.maxEventsPerRequest) + ";",
          "patienceMilliseconds = " + std::to_string(limits.patience.count()) + ";",
          "pageSandbox = '" + std::string(web::kPageSandbox) + "';",
          "printCopySandbox = '" + std::string(web::kPrintCopySandbox) + "';"}) {
        EXPECT_NE(settings->body.find("export const " + figure), std::string::npos) << figure;
    }
}

TEST_F(FrontEndTest, TheEndOfTheProgramIsAnswered) {
    const auto answer = postEvents(json::array({click("End"), click("Button")}));
    EXPECT_EQ(json::parse(answer->body), json({{"ended", true}}));
    EXPECT_EQ(desk.clicks, 0);
    loop.wait();
    EXPECT_EQ(json::parse(client().Get(behindKey("api/state"))->body), json({{"ended", true}}));
}

// A window holding a control of a kind the front end cannot describe: any failure while the
// screen is described.
class Undescribable : public ui::Form {
  public:
    explicit Undescribable(ui::Application& app) : Form(app, "Undescribable") {}
    ui::Control odd{*this, "Odd", static_cast<ui::ControlKind>(99), {}};
};

TEST_F(FrontEndTest, AFailureIsAnsweredAsAFailureAndTheProgramGoesOn) {
    const auto onLoop = [&](std::function<void()> work) {
        std::promise<void> done;
        app.post([&] {
            work();
            done.set_value();
        });
        done.get_future().wait();
    };
    Undescribable* broken = nullptr;
    onLoop([&] {
        broken = &app.addForm<Undescribable>();
        broken->show();
    });
    StderrCapture terminal;
    const auto failed = client().Get(behindKey("api/state"));
    const auto failedEvents = postEvents(json::array({click("Button")}));
    const std::string reason = terminal.told();
    for (const auto* answer : {&failed, &failedEvents}) {
        ASSERT_TRUE(*answer);
        EXPECT_EQ((*answer)->status, 500);
        EXPECT_TRUE((*answer)->body.starts_with("Quillory could not finish that request"))
            << (*answer)->body;
    }
    EXPECT_NE(reason.find("Quillory could not answer a request: "), std::string::npos) << reason;
    EXPECT_FALSE(app.ended());
    EXPECT_EQ(desk.clicks, 1) << "the event itself was carried out";

    onLoop([&] { broken->unload(); });
    const auto recovered = client().Get(behindKey("api/state"));
    EXPECT_EQ(recovered->status, 200);
    EXPECT_FALSE(json::parse(recovered->body).contains("ended"));
}

// Ctrl-C, kill's SIGTERM and a closed terminal's SIGHUP, each as a shell hands it on from before
// the front end starts until after it has stopped (a base constructed first and gone last).
class EndingSignal : private EndingSignalsByDefault,
                     public FrontEndTest,
                     public ::testing::WithParamInterface<int> {};

TEST_P(EndingSignal, ClosesTheMainWindowAsItsCloseBoxDoes) {
    frontEnd.closeOnInterrupt(desk);
    ASSERT_EQ(std::raise(GetParam()), 0);
    ASSERT_EQ(loop.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_FALSE(desk.loaded());
    EXPECT_TRUE(app.ended());
}

INSTANTIATE_TEST_SUITE_P(FrontEndTest, EndingSignal, ::testing::Values(SIGINT, SIGTERM, SIGHUP));

}  // namespace
}  // namespace quillory::testing
