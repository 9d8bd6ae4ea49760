#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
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
    std::string requestHead(std::string_view method, std::string_view path) const {
        return std::string(method) + " " + std::string(path) +
               " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(frontEnd.port()) +
               "\r\nX-Quillory-Token: " + frontEnd.token() + "\r\n";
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
        ASSERT_TRUE(raw.send(requestHead("POST", "/api/events") + c.head));
        const std::string answer = raw.answer();
        EXPECT_TRUE(answer.starts_with(std::string("HTTP/1.1 ") + c.status))
            << c.how << ": " << answer;
        EXPECT_TRUE(raw.closedByServer()) << c.how << ": the rest is never read";
    }
    // Sent small and whole, the same event is taken.
    RawConnection raw(frontEnd.port());
    ASSERT_TRUE(raw.send(requestHead("POST", "/api/events") +
                         "Content-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                         std::to_string(event.size()) + "\r\n\r\n" + event));
    EXPECT_TRUE(raw.answer().starts_with("HTTP/1.1 200"));
    EXPECT_EQ(desk.clicks, 1);
}

TEST_F(ServerGuards, PeersThatSendSlowlyAreCutOffAndHoldNobodyUp) {
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 20; ++i) {
        slow.push_back(std::make_unique<RawConnection>(frontEnd.port()));
        ASSERT_TRUE(slow.back()->connected());
    }
    // One header byte every tenth of a second, for up to twice the limit.
    const std::string head =
        requestHead("GET", "/api/state") + "X-Padding: " + std::string(200, 'x') + "\r\n\r\n";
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
    const auto answer = client().Get("/api/state", authorised());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    trickle.wait();
    for (std::size_t i = 0; i < slow.size(); ++i) {
        slow[i]->answer(std::chrono::milliseconds(20));
        EXPECT_TRUE(cutOff[i] || slow[i]->closedByServer()) << "connection " << i;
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
        auto headers = authorised();
        headers.emplace(c.header, c.value);
        EXPECT_EQ(client().Get("/api/state", headers)->status, c.status) << c.value;
        EXPECT_EQ(
            client()
                .Post("/api/events", headers,
                      json{{"events", json::array({click("Button")})}}.dump(), "application/json")
                ->status,
            c.status)
            << c.value;
    }
    EXPECT_EQ(desk.clicks, 2);
    for (const char* path : {"/", "/assets/index.html"}) {
        const auto page = client().Get(path, authorised());
        ASSERT_EQ(page->status, 200) << path;
        EXPECT_NE(page->get_header_value("Content-Security-Policy").find("frame-ancestors 'none'"),
                  std::string::npos)
            << path;
    }
}

TEST_F(ServerGuards, ARequestTheBusyWindowsCannotTakeUpInTimeIsAnswered503AndNeverCarriedOut) {
    std::promise<void> release;
    auto released = release.get_future().share();
    app.post([released] { released.wait(); });
    const auto answer = postEvents(json::array({click("Button")}));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 503);
    EXPECT_NE(answer->body.find("Quillory is busy"), std::string::npos);
    release.set_value();
    EXPECT_EQ(client().Get("/api/state", authorised())->status, 200);
    EXPECT_EQ(desk.clicks, 0) << "a request answered 503 is withdrawn";
}

TEST_F(ServerGuards, APageThatIsNotARegularFileIsNotServedAndHoldsNothingUp) {
    ASSERT_EQ(::mkfifo((html / "pipe.html").c_str(), 0600), 0);
    std::filesystem::create_directory(html / "folder.html");
    for (const char* path : {"/html/pipe.html", "/html/folder.html"}) {
        EXPECT_EQ(client().Get(path, authorised())->status, 404) << path;
    }
}

TEST_F(ServerGuards, ContinueIsSentOnlyToARequestThatPassedItsChecks) {
    const std::string event = json{{"events", json::array({click("Button")})}}.dump();
    const auto request = [&](const std::string& token) {
        return "POST /api/events HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(frontEnd.port()) +
               "\r\nX-Quillory-Token: " + token +
               "\r\nContent-Type: application/json\r\nExpect: 100-continue\r\nContent-Length: " +
               std::to_string(event.size()) + "\r\n\r\n";
    };
    std::string wrong = frontEnd.token();
    wrong.back() = wrong.back() == '0' ? '1' : '0';
    RawConnection refused(frontEnd.port());
    ASSERT_TRUE(refused.send(request(wrong)));
    EXPECT_TRUE(refused.nextAnswer().starts_with("HTTP/1.1 403"));

    RawConnection taken(frontEnd.port());
    ASSERT_TRUE(taken.send(request(frontEnd.token())));
    EXPECT_EQ(taken.nextAnswer(), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(taken.send(event));
    EXPECT_TRUE(taken.nextAnswer().starts_with("HTTP/1.1 200"));
    EXPECT_EQ(desk.clicks, 1);
}

TEST_F(ServerGuards, AKeptAliveConnectionServesAsManyRequestsAsItSends) {
    RawConnection raw(frontEnd.port());
    const std::string request = requestHead("GET", "/api/state?version=0") + "\r\n";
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
        const auto answer = own.Post("/api/events", authorised(),
                                     json{{"events", json::array({this->click("Button")})}}.dump(),
                                     "application/json");
        ASSERT_TRUE(answer) << "click " << click;
        EXPECT_EQ(answer->status, 200);
    }
    EXPECT_EQ(desk.clicks, 5);
}

TEST_F(CrowdedServer, RequestsFramedAgainstTheRulesAreRefusedAtOnceWithTheProgramsSentence) {
    const std::string port = std::to_string(frontEnd.port());
    const std::string token = "X-Quillory-Token: " + frontEnd.token() + "\r\n";
    const struct {
        const char* how;
        std::string request;
        const char* status;
    } cases[] = {
        {"two Hosts",
         "GET /api/state HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\nHost: evil.example\r\n" +
             token + "\r\n",
         "400"},
        {"two different lengths",
         "POST /api/events HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\n" + token +
             "Content-Type: application/json\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}",
         "400"},
        {"a POST without a length",
         "POST /api/events HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\n" + token +
             "Content-Type: application/json\r\n\r\n",
         "411"},
        {"a body that is not JSON",
         "POST /api/events HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\n" + token +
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
    { std::ofstream sparse(html / "huge.html", std::ios::binary); }
    std::filesystem::resize_file(html / "huge.html", std::uintmax_t{1} << 40);
    RawConnection raw(frontEnd.port());
    ASSERT_TRUE(raw.send(requestHead("GET", "/html/huge.html") + "\r\n"));
    const std::string answer = raw.nextAnswer();
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 500")) << answer;
    EXPECT_NE(answer.find("Quillory could not finish that request"), std::string::npos);
    EXPECT_EQ(client().Get("/api/state", authorised())->status, 200);
}

}  // namespace
}  // namespace quillory::testing
