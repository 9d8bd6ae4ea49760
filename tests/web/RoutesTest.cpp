#include <sys/syscall.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "ChildProcess.h"
#include "FrontEndFixture.h"
#include "PlantedSocket.h"
#include "RawConnection.h"
#include "support/StderrCapture.h"
#include "web/http/MediaType.h"

namespace quillory::testing {
namespace {

using nlohmann::json;

// An answer as it came on the wire, taken apart.
struct RawAnswer {
    std::string status;
    std::string head;
    std::string body;

    // The value of the header `name` as the server writes it; empty when it is not there.
    std::string header(std::string_view name) const {
        const std::string start = "\r\n" + std::string(name) + ": ";
        const std::size_t at = head.find(start);
        if (at == std::string::npos) {
            return {};
        }
        const std::size_t from = at + start.size();
        return head.substr(from, head.find("\r\n", from) - from);
    }

    static RawAnswer from(const std::string& whole) {
        const std::size_t headEnd = std::min(whole.find("\r\n\r\n"), whole.size());
        return {whole.substr(std::min<std::size_t>(9, whole.size()), 3),
                whole.substr(0, headEnd + 2), whole.substr(std::min(headEnd + 4, whole.size()))};
    }
};

class Routes : public FrontEndTest {
  protected:
    using FrontEndTest::FrontEndTest;

    // One request, sent whole on a connection of its own: `target` as given, `headers` each
    // ending in CR LF, and a body with its length.
    RawAnswer send(std::string_view method, std::string_view target, std::string_view headers,
                   std::string_view body = {}) {
        RawConnection raw(frontEnd.port());
        EXPECT_TRUE(raw.send(std::string(method) + " " + std::string(target) +
                             " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(frontEnd.port()) +
                             "\r\n" + std::string(headers) + "Content-Length: " +
                             std::to_string(body.size()) + "\r\n\r\n" + std::string(body)));
        return RawAnswer::from(raw.nextAnswer());
    }

    // `method` for `target`, as a request's head alone.
    std::string request(std::string_view method, std::string_view target) const {
        return std::string(method) + " " + std::string(target) +
               " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(frontEnd.port()) + "\r\n\r\n";
    }

    const std::string event = json{{"events", json::array({click("Button")})}}.dump();
};

const std::string kBrowserAccepts =
    "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n";

const std::string kReused =
    "Quillory's one-time address for your browser was opened a second time, so another program "
    "may have opened it first and may be using Quillory: end Quillory with Ctrl-C here and start "
    "it again.\n";

// The address the browser is opened on, from the server's root: "/launch/<code>".
std::string launchPath(const web::FrontEnd& frontEnd) {
    const std::string origin = "http://127.0.0.1:" + std::to_string(frontEnd.port());
    EXPECT_TRUE(frontEnd.launchAddress().starts_with(origin)) << frontEnd.launchAddress();
    return frontEnd.launchAddress().substr(origin.size());
}

const std::string kStranger =
    "Another account on this machine tried to open Quillory's screen through the one-time address "
    "for your browser and was refused; your own browser can still open it.\n";

// What the server answers `request` from a process of the account `uid`: a child that takes that
// account, and nothing of this one's, before it connects, bound to `device` where given. A child
// that `resets` waits for no answer: it ends the connection with a reset as soon as the request is
// sent.
std::string answerToAccount(uid_t uid, int port, const std::string& request, bool resets,
                            const char* device = nullptr) {
    return fromChild([&] {
        if (::syscall(SYS_setgroups, 0, nullptr) != 0 ||
            ::syscall(SYS_setresgid, uid, uid, uid) != 0 ||
            ::syscall(SYS_setresuid, uid, uid, uid) != 0) {
            ::_exit(2);
        }
        RawConnection raw(port, device);
        if (!raw.send(request)) {
            ::_exit(3);
        }
        if (resets) {
            raw.reset();
            return std::string();
        }
        return raw.nextAnswer();
    });
}

TEST_F(Routes, EventsAreTakenOnlyAsJsonWhateverTheCaseOfItsNameAndItsParameters) {
    const struct {
        const char* contentType;  // nullptr: none given
        const char* status;
    } cases[] = {
        {"application/json", "200"},
        {"APPLICATION/JSON", "200"},
        {"application/json; charset=utf-8", "200"},
        {"Application/Json ;charset=\"UTF-8\" ; ", "200"},
        {"application/jsonp", "415"},
        {"text/plain", "415"},
        {nullptr, "415"},
        {"", "415"},
        {"application/json, text/plain", "415"},
        {"application/json x", "415"},
        {"application/json; charset", "415"},
        {"application /json", "415"},
    };
    int taken = 0;
    for (const auto& c : cases) {
        const std::string header =
            c.contentType ? std::string("Content-Type: ") + c.contentType + "\r\n" : "";
        const RawAnswer answer = send("POST", behindKey("api/events"), header, event);
        const char* named = c.contentType ? c.contentType : "(none)";
        EXPECT_EQ(answer.status, c.status) << named << ": " << answer.head;
        taken += answer.status == "200" ? 1 : 0;
    }
    EXPECT_EQ(desk.clicks, taken);
}

// Each address takes one method (with HEAD wherever it takes GET); any other is refused naming
// the ones it takes, and an address that names nothing stays unknown whatever the method.
TEST_F(Routes, AMethodAnAddressDoesNotTakeIsAnswered405WithTheOneItTakes) {
    const struct {
        const char* address;
        const char* takes;   // as Allow names them
        const char* status;  // of a request with the method it takes
    } addresses[] = {
        {"", "GET, HEAD", "200"},
        {"assets/quillory.js", "GET, HEAD", "200"},
        {"html/kandic.html", "GET, HEAD", "200"},
        {"printed/1", "GET, HEAD",
         "404"},  // a print copy that is over; the address still takes GET
        {"api/state", "GET, HEAD", "200"},
        {"api/events", "POST", "200"},
    };
    for (const auto& a : addresses) {
        for (const char* method : {"GET", "POST", "PUT", "DELETE", "OPTIONS", "PATCH"}) {
            const bool takes = std::string_view(a.takes).starts_with(method);
            const RawAnswer answer =
                send(method, behindKey(a.address), "Content-Type: application/json\r\n",
                     std::string_view(method) == "POST" ? event : "");
            const std::string what = std::string(method) + " " + a.address;
            EXPECT_EQ(answer.status, takes ? a.status : "405") << what << ": " << answer.head;
            EXPECT_EQ(answer.header("Allow"), takes ? "" : a.takes) << what;
        }
    }
    for (const char* method : {"GET", "PUT", "DELETE"}) {
        const RawAnswer answer = send(method, behindKey("nothing"), "");
        EXPECT_EQ(answer.status, "404") << method;
        EXPECT_EQ(answer.header("Allow"), "") << method;
    }
    EXPECT_EQ(desk.clicks, 1);
}

// HEAD gets the head of the answer GET gets, its length included, and no body: the request sent
// after it on the same connection is answered as if it came alone. A refusal comes without its
// body as well, and closes the connection as ever.
TEST_F(Routes, HeadIsAnsweredWithTheHeadOfTheAnswerToGetAlone) {
    const std::string bare = "/" + frontEnd.key();
    for (const std::string& target :
         {behindKey(""), behindKey("assets/quillory.js"), behindKey("html/kandic.html"),
          behindKey("api/state"), bare}) {
        RawConnection raw(frontEnd.port());
        ASSERT_TRUE(raw.send(request("HEAD", target) + request("GET", target)));
        const RawAnswer head = RawAnswer::from(raw.nextHead());
        const RawAnswer got = RawAnswer::from(raw.nextAnswer());
        EXPECT_EQ(head.status, target == bare ? "308" : "200") << target << ": " << head.head;
        EXPECT_EQ(head.head, got.head) << target;
        EXPECT_EQ(head.header("Content-Length"), std::to_string(got.body.size())) << target;
        EXPECT_FALSE(got.body.empty()) << target;
        EXPECT_FALSE(raw.closedByServer()) << target;
    }
    // Refused as it is routed, or while its head is still being read.
    const std::string headOfPage = "HEAD " + behindKey("") + " HTTP/1.1\r\nHost: 127.0.0.1:" +
                                   std::to_string(frontEnd.port()) + "\r\n";
    const struct {
        const char* why;
        std::string request;
        const char* status;
        const char* allow;
    } refused[] = {
        {"a print copy that is over", request("HEAD", behindKey("printed/1")), "404", ""},
        {"nothing there", request("HEAD", behindKey("nothing")), "404", ""},
        {"only for POST", request("HEAD", behindKey("api/events")), "405", "POST"},
        {"a head too long", headOfPage + "X-Long: " + std::string(20000, 'a') + "\r\n\r\n", "431",
         ""},
        {"a request line too long", request("HEAD", "/" + std::string(20000, 'a')), "431", ""},
        {"two lengths", headOfPage + "Content-Length: 1\r\nContent-Length: 2\r\n\r\n", "400", ""},
        {"a length that is no number", headOfPage + "Content-Length: x\r\n\r\n", "400", ""},
    };
    for (const auto& r : refused) {
        RawConnection raw(frontEnd.port());
        ASSERT_TRUE(raw.send(r.request)) << r.why;
        const RawAnswer head = RawAnswer::from(raw.nextHead());
        EXPECT_EQ(head.status, r.status) << r.why;
        EXPECT_EQ(head.header("Allow"), r.allow) << r.why;
        EXPECT_NE(head.header("Content-Length"), "0") << r.why;
        EXPECT_EQ(raw.nextAnswer(), "") << r.why << ": a body after the head";
        EXPECT_TRUE(raw.closedByServer()) << r.why;
    }
}

TEST_F(Routes, ThePrintedAddressWithoutItsLastSlashLeadsToThePage) {
    const std::string bare = "/" + frontEnd.key();
    for (const std::string& query : {std::string(), std::string("?x=1")}) {
        const RawAnswer moved = send("GET", bare + query, "");
        EXPECT_EQ(moved.status, "308") << query;
        EXPECT_EQ(moved.header("Location"), bare + "/" + query);
        EXPECT_EQ(send("GET", moved.header("Location"), "").status, "200") << query;
    }
    EXPECT_EQ(send("POST", bare, "").header("Allow"), "GET, HEAD");
    std::string wrong = frontEnd.key();
    wrong.back() = wrong.back() == '0' ? '1' : '0';
    for (const std::string& refused :
         {"/" + wrong, bare + "0", bare.substr(0, bare.size() - 1), bare + "#", "/" + bare}) {
        const RawAnswer answer = send("GET", refused, "");
        EXPECT_EQ(answer.status, "403") << refused;
        EXPECT_EQ(answer.header("Location"), "") << refused;
    }
}

// A browser's tab gets a page; the program's own page, which shows the sentence over its
// screen, gets the sentence. Neither tells anything of the key, and every wrong address gets
// the same answer.
TEST_F(Routes, AnAddressWithoutTheKeyShowsATabAPageSayingWhereToOpenQuillory) {
    const std::string& key = frontEnd.key();
    std::string wrong = key;
    wrong.front() = wrong.front() == '0' ? '1' : '0';
    const RawAnswer first = send("GET", "/", kBrowserAccepts);
    EXPECT_EQ(first.status, "403");
    EXPECT_EQ(first.header("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(first.body.find("<title>Quillory"), std::string::npos) << first.body;
    EXPECT_NE(first.body.find("Open Quillory with the address it printed in the terminal where "
                              "it was started."),
              std::string::npos)
        << first.body;
    EXPECT_EQ(first.body.find("<script"), std::string::npos);
    const std::string policy = first.header("Content-Security-Policy");
    EXPECT_NE(policy.find("default-src 'none'"), std::string::npos) << policy;
    EXPECT_NE(policy.find("style-src 'unsafe-inline'"), std::string::npos) << policy;
    EXPECT_EQ(policy.find("script-src"), std::string::npos) << policy;
    EXPECT_EQ(first.header("Referrer-Policy"), "no-referrer");
    for (const std::string& target :
         {"/" + wrong + "/", "/" + key.substr(0, key.size() / 2) + "/", "/" + wrong + "/api/state",
          "/" + key.substr(1) + "x/", "/nothing?key=" + key}) {
        const RawAnswer again = send("GET", target, kBrowserAccepts);
        EXPECT_EQ(again.head, first.head) << target;
        EXPECT_EQ(again.body, first.body) << target;
    }
    EXPECT_EQ(first.body.find(key), std::string::npos);

    const RawAnswer script = send("GET", "/" + wrong + "/api/state", "Accept: */*\r\n");
    EXPECT_EQ(script.status, "403");
    EXPECT_EQ(script.header("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(script.body,
              "Open Quillory with the address it printed in the terminal where it was started.\n");
}

// The address the browser is opened on carries a code of its own, which opens the screen once: the
// first GET is sent on to the page. Nothing else uses it up, and whatever a launch address does
// not open gets the refusal of an address without the key. A second GET of the used code is told
// to the terminal, once.
TEST_F(Routes, TheLaunchAddressLeadsToThePageForItsFirstGetAlone) {
    const std::string launch = launchPath(frontEnd);
    ASSERT_TRUE(launch.starts_with("/launch/")) << launch;
    const std::string code = launch.substr(std::string_view("/launch/").size());
    EXPECT_EQ(code.size(), 32U);
    EXPECT_EQ(code.find_first_not_of("0123456789abcdef"), std::string::npos) << code;
    // Nothing of the key is in the code: no run of eight of its digits.
    const std::string& key = frontEnd.key();
    for (std::size_t at = 0; at + 8 <= key.size(); ++at) {
        EXPECT_EQ(launch.find(key.substr(at, 8)), std::string::npos) << key.substr(at, 8);
    }
    std::string wrong = code;
    wrong.back() = wrong.back() == '0' ? '1' : '0';
    const RawAnswer refused = send("GET", "/", kBrowserAccepts);
    ASSERT_EQ(refused.status, "403");

    StderrCapture terminal;
    for (const std::string& target : {"/launch/" + wrong, "/launch/" + code.substr(1), launch + "0",
                                      launch + "/", launch + "?x=1", std::string("/launch/"),
                                      "/launch/" + code.substr(0, 16) + "/" + code.substr(16)}) {
        const RawAnswer answer = send("GET", target, kBrowserAccepts);
        EXPECT_EQ(answer.head, refused.head) << target;
        EXPECT_EQ(answer.body, refused.body) << target;
    }
    for (const char* method : {"HEAD", "POST", "PUT", "OPTIONS"}) {
        const RawAnswer answer = send(method, launch, kBrowserAccepts);
        EXPECT_EQ(answer.status, "403") << method;
        EXPECT_EQ(answer.header("Location"), "") << method;
    }
    const std::string port = std::to_string(frontEnd.port());
    for (const std::string& host : {"evil.example:" + port, std::string("127.0.0.1:1")}) {
        EXPECT_EQ(client().Get(launch, {{"Host", host}})->status, 403) << host;
    }

    const RawAnswer onward = send("GET", launch, kBrowserAccepts);
    EXPECT_EQ(onward.status, "303");
    EXPECT_EQ(onward.header("Location"), behindKey(""));
    EXPECT_EQ(onward.header("Cache-Control"), "no-store");
    EXPECT_EQ(onward.header("Referrer-Policy"), "no-referrer");
    EXPECT_EQ(send("GET", onward.header("Location"), kBrowserAccepts).status, "200");
    for (int again = 0; again < 3; ++again) {
        const RawAnswer answer = send("GET", launch, kBrowserAccepts);
        EXPECT_EQ(answer.head, refused.head) << again;
        EXPECT_EQ(answer.body, refused.body) << again;
    }
    EXPECT_EQ(terminal.told(), kReused);
}

// The launch address opens the screen for the program's own account alone, as the kernel names the
// owner of the connection's other end: another account's GET gets the refusal a wrong code gets,
// told once to the terminal, and leaves the code good for the person's own browser, also where its
// socket is bound to a device, and where it resets its connection at once so that the kernel's
// table has lost its end by the time it is asked. Once the code is used, another account's GET of
// it raises no alarm: the person has nothing to mend.
TEST_F(Routes, TheLaunchAddressRefusesAnotherAccountAndStaysGoodForItsOwn) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can take another account";
    }
    constexpr uid_t kNobody = 65534;
    const std::string launch = launchPath(frontEnd);
    const RawAnswer refused = send("GET", "/", kBrowserAccepts);
    const std::string get = "GET " + launch +
                            " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(frontEnd.port()) +
                            "\r\n" + kBrowserAccepts + "\r\n";
    const auto isRefused = [&](const RawAnswer& answer, const std::string& how) {
        EXPECT_EQ(answer.head, refused.head) << how;
        EXPECT_EQ(answer.body, refused.body) << how;
    };
    {
        StderrCapture terminal;
        isRefused(RawAnswer::from(answerToAccount(kNobody, frontEnd.port(), get, false, "lo")),
                  "bound to a device");
        EXPECT_EQ(terminal.told(), kStranger) << "bound to a device";
    }

    StderrCapture terminal;
    for (int again = 0; again < 2; ++again) {
        isRefused(RawAnswer::from(answerToAccount(kNobody, frontEnd.port(), get, false)),
                  "again " + std::to_string(again));
    }
    for (int again = 0; again < 3; ++again) {
        EXPECT_EQ(answerToAccount(kNobody, frontEnd.port(), get, true), "");
    }
    const RawAnswer onward = send("GET", launch, kBrowserAccepts);
    EXPECT_EQ(onward.status, "303");
    EXPECT_EQ(onward.header("Location"), behindKey(""));
    isRefused(RawAnswer::from(answerToAccount(kNobody, frontEnd.port(), get, false)), "used");
    EXPECT_EQ(terminal.told(), "");
}

// Another account's sockets bound to the loopback device, planted on the port that the browser's
// connection is given, with the server's ends, neither turn the browser away nor have it told as
// another account.
TEST_F(Routes, SocketsAnotherAccountPlantsOnTheBrowsersPortDoNotTurnItAway) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can take another account";
    }
    constexpr uid_t kNobody = 65534;
    const PlantedSocket planted(kNobody, frontEnd.port());
    ASSERT_NE(planted.port(), 0) << "the socket could not be planted";
    StderrCapture terminal;
    RawConnection browser(frontEnd.port(), nullptr, planted.port());
    ASSERT_TRUE(browser.connected());
    ASSERT_TRUE(browser.send("GET " + launchPath(frontEnd) + " HTTP/1.1\r\nHost: 127.0.0.1:" +
                             std::to_string(frontEnd.port()) + "\r\n" + kBrowserAccepts + "\r\n"));
    const RawAnswer onward = RawAnswer::from(browser.nextAnswer());
    EXPECT_EQ(onward.status, "303") << onward.head;
    EXPECT_EQ(onward.header("Location"), behindKey(""));
    EXPECT_EQ(terminal.told(), "");
}

// A launch address that opens nothing is refused from its head alone, a wrong code or another
// method than GET: a body it names is never waited for, however long it takes to come, so no one
// holds a connection open on the strength of a code.
TEST_F(Routes, ALaunchAddressThatOpensNothingIsRefusedBeforeItsBody) {
    const std::string launch = launchPath(frontEnd);
    std::string wrong = launch;
    wrong.back() = wrong.back() == '0' ? '1' : '0';
    const struct {
        const char* method;
        std::string target;
    } refused[] = {{"GET", wrong}, {"POST", wrong}, {"POST", launch}, {"PUT", launch}};
    for (const auto& r : refused) {
        RawConnection raw(frontEnd.port());
        ASSERT_TRUE(raw.send(std::string(r.method) + " " + r.target +
                             " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(frontEnd.port()) +
                             "\r\nContent-Length: 100\r\n\r\n"));
        EXPECT_EQ(RawAnswer::from(raw.nextAnswer()).status, "403") << r.method << " " << r.target;
    }
    EXPECT_EQ(send("GET", launch, kBrowserAccepts).status, "303");
}

class LateLaunch : public Routes {
  protected:
    static constexpr std::chrono::milliseconds kLifetime{200};
    LateLaunch() : Routes({.launchLifetime = kLifetime}) {}
};

// A code nobody used in time opens nothing, and its refusal tells the terminal nothing: the
// browser only came late.
TEST_F(LateLaunch, TheLaunchAddressOpensNothingOnceItsLifetimeIsOver) {
    std::this_thread::sleep_for(kLifetime + std::chrono::milliseconds(100));
    const RawAnswer refused = send("GET", "/", kBrowserAccepts);
    StderrCapture terminal;
    for (int again = 0; again < 2; ++again) {
        const RawAnswer answer = send("GET", launchPath(frontEnd), kBrowserAccepts);
        EXPECT_EQ(answer.head, refused.head) << again;
        EXPECT_EQ(answer.body, refused.body) << again;
    }
    EXPECT_EQ(terminal.told(), "");
}

TEST(MediaType, IsReadAsHttpWritesIt) {
    const struct {
        const char* field;
        bool json;
    } contentTypes[] = {
        {"application/json", true},
        {" application/JSON\t", true},
        {"application/json;charset=utf-8;foo=\"a;b,\\\"c\"", true},
        {"application/json;;", true},
        {"application/json; charset=\"utf-8", false},
        {"application/json; =utf-8", false},
        {"application/json;charset=", false},
        {"application/json/x", false},
        {"application/", false},
        {"/json", false},
    };
    for (const auto& c : contentTypes) {
        EXPECT_EQ(web::isMediaType(c.field, "application/json"), c.json) << c.field;
    }
    const struct {
        const char* field;
        bool html;
    } accepts[] = {
        {"text/html", true},
        {"image/avif,image/webp,*/*;q=0.8", false},
        {"*/*", false},
        {"text/plain; x=\"text/html,\", TEXT/HTML;q=0.9", true},
        {"text/plain; x=\"a, text/html\"", false},
        {"text/htmlx, text/plain", false},
        {"text/html x", false},
        {"", false},
    };
    for (const auto& c : accepts) {
        EXPECT_EQ(web::acceptsMediaType(c.field, "text/html"), c.html) << c.field;
    }
}

}  // namespace
}  // namespace quillory::testing
