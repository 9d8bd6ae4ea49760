#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <utility>

#include "FrontEndFixture.h"
#include "RawConnection.h"

namespace quillory::testing {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

class ServerGuards : public FrontEndTest {
  protected:
    using FrontEndTest::FrontEndTest;
    // The request line and Host of a request for `address` behind the key, as the page sends it.
    std::string requestHead(std::string_view method, std::string_view address) const {
        return std::string(method) + " " + behindKey(address) +
               " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(frontEnd.port()) + "\r\n";
    }
};

TEST_F(ServerGuards, ABodyOverTheLimitIsRefusedBeforeItIsReadHoweverItArrives) {
    const std::string event = json{{"events", json::array({click("Button")})}}.dump();
    // A body is taken only with its length given: a chunked one is refused from its head as
    // lacking it (411), a length over the limit as too large (413) and one that is not a number
    // as malformed (400), before any of the body is read.
    const struct {
        const char* how;
        std::string head;
        const char* status;
    } cases[] = {
        {"chunked", "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n", "411"},
        {"declared too long", "Content-Type: application/json\r\nContent-Length: 900000000\r\n\r\n",
         "413"},
        {"length not a number", "Content-Type: application/json\r\nContent-Length: lots\r\n\r\n",
         "400"},
    };
    for (const auto& c : cases) {
        RawConnection raw(frontEnd.port());
        ASSERT_TRUE(raw.connected());
        ASSERT_TRUE(raw.send(requestHead("POST", "api/events") + c.head));
        const std::string answer = raw.answer();
        EXPECT_TRUE(answer.starts_with(std::string("HTTP/1.1 ") + c.status))
            << c.how << ": " << answer;
        EXPECT_TRUE(raw.closedByServer()) << c.how << ": the rest is never read";
    }
    // Sent small and whole, the same event is taken.
    RawConnection raw(frontEnd.port());
    ASSERT_TRUE(raw.send(requestHead("POST", "api/events") +
                         "Content-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                         std::to_string(event.size()) + "\r\n\r\n" + event));
    EXPECT_TRUE(raw.answer().starts_with("HTTP/1.1 200"));
    EXPECT_EQ(desk.clicks, 1);
}

// A server that gives a request a second to arrive, so that slow peers are soon cut off.
class SlowPeers : public ServerGuards {
  protected:
    SlowPeers() : ServerGuards({.arrivalLimit = std::chrono::milliseconds(1000)}) {}
};

TEST_F(SlowPeers, PeersThatSendSlowlyAreCutOffAndHoldNobodyUp) {
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 20; ++i) {
        slow.push_back(std::make_unique<RawConnection>(frontEnd.port()));
        ASSERT_TRUE(slow.back()->connected());
    }
    // One header byte every tenth of a second, for up to twice the limit.
    const std::string head =
        requestHead("GET", "api/state") + "X-Padding: " + std::string(200, 'x') + "\r\n\r\n";
    std::vector<bool> cutOff(slow.size(), false);
    const auto start = Clock::now();
    auto trickle = std::async(std::launch::async, [&] {
        for (std::size_t at = 0; at < head.size() && Clock::now() - start < 2 * limits.arrivalLimit;
             ++at) {
            for (std::size_t i = 0; i < slow.size(); ++i) {
                cutOff[i] = cutOff[i] || !slow[i]->send(head.substr(at, 1));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    // Meanwhile a request sent whole is answered.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto answer = client().Get(behindKey("api/state"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    trickle.wait();
    // The server cuts each one off, unanswered, a second after it began; a busy machine may be
    // late to it, so each is given as long as an answer is.
    for (std::size_t i = 0; i < slow.size(); ++i) {
        const std::string answered = cutOff[i] ? "" : slow[i]->answer();
        EXPECT_TRUE(cutOff[i] || slow[i]->closedByServer()) << "connection " << i;
        EXPECT_EQ(answered, "") << "connection " << i;
    }
}

TEST_F(ServerGuards, AnotherSiteMayNeitherDriveNorFrameThePage) {
    const std::string port = std::to_string(frontEnd.port());
    const struct {
        const char* header;
        std::string value;
        int status;
    } cases[] = {
        {"Sec-Fetch-Site", "cross-site", 403},
        {"Sec-Fetch-Site", "same-site", 403},
        {"Origin", "http://127.0.0.1:1", 403},
        {"Origin", "http://localhost.evil.example:" + port, 403},
        {"Sec-Fetch-Site", "same-origin", 200},
        {"Origin", "http://localhost:" + port, 200},
    };
    for (const auto& c : cases) {
        const httplib::Headers headers = {{c.header, c.value}};
        EXPECT_EQ(client().Get(behindKey("api/state"), headers)->status, c.status) << c.value;
        EXPECT_EQ(
            client()
                .Post(behindKey("api/events"), headers,
                      json{{"events", json::array({click("Button")})}}.dump(), "application/json")
                ->status,
            c.status)
            << c.value;
    }
    EXPECT_EQ(desk.clicks, 2);
    for (const char* address : {"", "assets/index.html"}) {
        const auto page = client().Get(behindKey(address));
        ASSERT_EQ(page->status, 200) << address;
        EXPECT_NE(page->get_header_value("Content-Security-Policy").find("frame-ancestors 'none'"),
                  std::string::npos)
            << address;
    }
}

// A browser sends the cookies of 127.0.0.1 to every port of it, and the page's address in a
// Referer: the key must travel in neither, and the places it used to travel open nothing.
TEST_F(ServerGuards, NoAnswerSetsACookieOrNamesItsPageAndTheKeyOutsideThePathOpensNothing) {
    const std::string& key = frontEnd.key();
    const std::string host = "Host: 127.0.0.1:" + std::to_string(frontEnd.port()) + "\r\n";
    const struct {
        const char* how;
        std::string request;
        const char* status;
    } cases[] = {
        {"the printed address", requestHead("GET", "") + "\r\n", "200"},
        {"the page's script", requestHead("GET", "assets/quillory.js") + "\r\n", "200"},
        {"the screen", requestHead("GET", "api/state") + "\r\n", "200"},
        {"a page of the folder", requestHead("GET", "html/kandic.html") + "\r\n", "200"},
        {"nothing there", requestHead("GET", "nothing") + "\r\n", "404"},
        {"another site", requestHead("GET", "api/state") + "Sec-Fetch-Site: cross-site\r\n\r\n",
         "403"},
        {"another host", "GET /" + key + "/ HTTP/1.1\r\nHost: 127.0.0.1:1\r\n\r\n", "403"},
        {"two Hosts", requestHead("GET", "") + host + "\r\n", "400"},
        {"the key in the query", "GET /?token=" + key + " HTTP/1.1\r\n" + host + "\r\n", "403"},
        {"the key in a cookie",
         "GET /api/state HTTP/1.1\r\n" + host + "Cookie: quillory-" +
             std::to_string(frontEnd.port()) + "=" + key + "\r\n\r\n",
         "403"},
        {"the key in a header",
         "GET /api/state HTTP/1.1\r\n" + host + "X-Quillory-Token: " + key + "\r\n\r\n", "403"},
    };
    for (const auto& c : cases) {
        RawConnection raw(frontEnd.port());
        ASSERT_TRUE(raw.send(c.request)) << c.how;
        const std::string answer = raw.nextAnswer();
        const std::string head = answer.substr(0, answer.find("\r\n\r\n") + 2);
        EXPECT_TRUE(head.starts_with(std::string("HTTP/1.1 ") + c.status)) << c.how << ": " << head;
        EXPECT_NE(head.find("\r\nReferrer-Policy: no-referrer\r\n"), std::string::npos)
            << c.how << ": " << head;
        std::string lowered = head;
        std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                       [](unsigned char byte) { return std::tolower(byte); });
        EXPECT_EQ(lowered.find("set-cookie"), std::string::npos) << c.how << ": " << head;
    }
    EXPECT_EQ(desk.clicks, 0);
}

// A server that waits a second for the windows to take a request up.
class BusyWindows : public ServerGuards {
  protected:
    BusyWindows() : ServerGuards({.patience = std::chrono::milliseconds(1000)}) {}
};

TEST_F(BusyWindows, ARequestTheBusyWindowsCannotTakeUpInTimeIsAnswered503AndNeverCarriedOut) {
    std::promise<void> release;
    auto released = release.get_future().share();
    app.post([released] { released.wait(); });
    const auto answer = postEvents(json::array({click("Button")}));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 503);
    EXPECT_NE(answer->body.find("Quillory is busy"), std::string::npos);
    release.set_value();
    // Whatever the windows had queued before this has run once this runs.
    std::promise<void> caughtUp;
    app.post([&caughtUp] { caughtUp.set_value(); });
    caughtUp.get_future().wait();
    EXPECT_EQ(desk.clicks, 0) << "a request answered 503 is withdrawn";
}

TEST_F(ServerGuards, APageThatIsNotARegularFileIsNotServedAndHoldsNothingUp) {
    ASSERT_EQ(::mkfifo((html / "pipe.html").c_str(), 0600), 0);
    std::filesystem::create_directory(html / "folder.html");
    for (const char* address : {"html/pipe.html", "html/folder.html"}) {
        EXPECT_EQ(client().Get(behindKey(address))->status, 404) << address;
    }
}

TEST_F(ServerGuards, ContinueIsSentOnlyToARequestThatPassedItsChecks) {
    const std::string event = json{{"events", json::array({click("Button")})}}.dump();
    const auto request = [&](const std::string& key) {
        return "POST /" + key +
               "/api/events HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(frontEnd.port()) +
               "\r\nContent-Type: application/json\r\nExpect: 100-continue\r\nContent-Length: " +
               std::to_string(event.size()) + "\r\n\r\n";
    };
    std::string wrong = frontEnd.key();
    wrong.back() = wrong.back() == '0' ? '1' : '0';
    RawConnection refused(frontEnd.port());
    ASSERT_TRUE(refused.send(request(wrong)));
    EXPECT_TRUE(refused.nextAnswer().starts_with("HTTP/1.1 403"));

    RawConnection taken(frontEnd.port());
    ASSERT_TRUE(taken.send(request(frontEnd.key())));
    EXPECT_EQ(taken.nextAnswer(), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(taken.send(event));
    EXPECT_TRUE(taken.nextAnswer().starts_with("HTTP/1.1 200"));
    EXPECT_EQ(desk.clicks, 1);
}

TEST_F(ServerGuards, AKeptAliveConnectionServesAsManyRequestsAsItSends) {
    RawConnection raw(frontEnd.port());
    const std::string request = requestHead("GET", "api/state?version=0") + "\r\n";
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(raw.send(request)) << "request " << i;
        const std::string answer = raw.nextAnswer();
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << "request " << i << ": " << answer;
        ASSERT_FALSE(raw.closedByServer()) << "request " << i;
    }
}

// A server that waits long for slow and idle peers: those it serves meanwhile are served
// because nothing waits on them, not because they were cut off.
class CrowdedServer : public ServerGuards {
  protected:
    CrowdedServer() : ServerGuards(kPatientLimits) {}
    static constexpr web::ServerLimits kPatientLimits{.arrivalLimit = std::chrono::seconds(30),
                                                      .idleLimit = std::chrono::seconds(30)};
};

TEST_F(CrowdedServer, HundredsOfIdleSlowAndNeverReadingPeersHoldNoClickUp) {
    std::vector<std::unique_ptr<RawConnection>> peers;
    const std::string pipelined =
        "GET /assets/quillory.js HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(frontEnd.port()) +
        "\r\n\r\n";
    for (int i = 0; i < 300; ++i) {
        peers.push_back(std::make_unique<RawConnection>(frontEnd.port()));
        ASSERT_TRUE(peers.back()->connected());
        if (i % 3 == 1) {
            peers.back()->send("GET /api/st");  // and never the rest
        } else if (i % 3 == 2) {
            for (int request = 0; request < 5; ++request) {
                peers.back()->send(pipelined);  // and never reads the answers
            }
        }
    }
    // Answered long before any of them is cut off.
    httplib::Client own("127.0.0.1", frontEnd.port());
    own.set_read_timeout(limits.arrivalLimit / 6);
    for (int click = 1; click <= 5; ++click) {
        const auto answer = own.Post(behindKey("api/events"),
                                     json{{"events", json::array({this->click("Button")})}}.dump(),
                                     "application/json");
        ASSERT_TRUE(answer) << "click " << click;
        EXPECT_EQ(answer->status, 200);
    }
    EXPECT_EQ(desk.clicks, 5);
}

TEST_F(CrowdedServer, RequestsFramedAgainstTheRulesAreRefusedAtOnceWithTheProgramsSentence) {
    const struct {
        const char* how;
        std::string request;
        const char* status;
    } cases[] = {
        {"two Hosts", requestHead("GET", "api/state") + "Host: evil.example\r\n\r\n", "400"},
        {"two different lengths",
         requestHead("POST", "api/events") +
             "Content-Type: application/json\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}",
         "400"},
        {"a POST without a length",
         requestHead("POST", "api/events") + "Content-Type: application/json\r\n\r\n", "411"},
        {"a body that is not JSON",
         requestHead("POST", "api/events") +
             "Content-Type: application/json\r\nContent-Length: 1\r\n\r\n{",
         "400"},
    };
    for (const auto& c : cases) {
        RawConnection raw(frontEnd.port());
        ASSERT_TRUE(raw.send(c.request));
        // Answered long before a request's time to arrive has run out.
        const std::string answer = raw.nextAnswer(limits.arrivalLimit / 6);
        EXPECT_TRUE(answer.starts_with(std::string("HTTP/1.1 ") + c.status))
            << c.how << ": " << answer;
        EXPECT_NE(answer.find("text/plain"), std::string::npos) << c.how << ": " << answer;
        EXPECT_EQ(answer.find("exception"), std::string::npos) << c.how << ": " << answer;
    }
    EXPECT_EQ(desk.clicks, 0);
}

TEST_F(ServerGuards, AFileTooLargeToServeIsAFailureToldAndTheProgramGoesOn) {
    writeFile(html / "huge.html", "");
    std::filesystem::resize_file(html / "huge.html", std::uintmax_t{1} << 40);
    RawConnection raw(frontEnd.port());
    ASSERT_TRUE(raw.send(requestHead("GET", "html/huge.html") + "\r\n"));
    const std::string answer = raw.nextAnswer();
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 500")) << answer;
    EXPECT_NE(answer.find("Quillory could not finish that request"), std::string::npos);
    EXPECT_EQ(client().Get(behindKey("api/state"))->status, 200);
}

}  // namespace
}  // namespace quillory::testing
