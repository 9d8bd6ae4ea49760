#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/syscall.h>

#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <iostream>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "RawConnection.h"
#include "SyscallRefusal.h"
#include "support/StderrCapture.h"
#include "web/http/HttpAnswers.h"
#include "web/http/HttpServer.h"

namespace quillory::testing {
namespace {

using namespace std::chrono_literals;

// The peer that the connected socket `fd` names, or nothing where `fd` is no connected socket.
std::optional<boost::asio::ip::tcp::endpoint> peerOfSocket(int fd) {
    boost::asio::ip::tcp::endpoint peer;
    socklen_t size = static_cast<socklen_t>(peer.capacity());
    if (fd < 0 || ::getpeername(fd, peer.data(), &size) != 0) {
        return std::nullopt;
    }
    peer.resize(size);
    return peer;
}

std::string get(std::string_view target, bool keyed = true) {
    return "GET " + std::string(target) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
           (keyed ? "X-Key: yes\r\n" : "") + "\r\n";
}

// Larger than any socket buffer, and different at every place.
std::string largeBody() {
    std::string body(4 << 20, '\0');
    for (std::size_t i = 0; i < body.size(); ++i) {
        body[i] = static_cast<char>('a' + i * 31 % 26);
    }
    return body;
}

int count(std::string_view text, std::string_view part) {
    int found = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

// A server whose screen asks for a key header, and notes the ends it is handed, and whose handler
// answers with the target, from the io thread or from a thread of its own, or fails as told, or
// keeps the request for the test to answer.
class HttpServerTest : public ::testing::Test {
  protected:
    explicit HttpServerTest(web::ServerLimits limits = {.idleLimit = 30s})
        : server(limits, handler()) {}
    void SetUp() override {
        port = server.bind();
        server.start();
    }
    void TearDown() override {
        server.stop();
        std::lock_guard lock(helpersMutex);
        for (auto& helper : helpers) {
            helper.join();
        }
    }

    web::HttpHandler handler() {
        return {[this](const web::RequestHead& head,
                       const web::ConnectionEnds& ends) -> std::optional<web::Response> {
                    {
                        std::lock_guard lock(screenedMutex);
                        screenedEnds = ends;
                        screenedSocketPeer = peerOfSocket(ends.socket);
                    }
                    if (head.target() == "/screen-fails") {
                        throw std::runtime_error("the screen failed");
                    }
                    if (head["X-Key"] != "yes") {
                        return web::textAnswer(403, "No key.");
                    }
                    return std::nullopt;
                },
                [this](web::Request request, web::Reply reply) {
                    const std::string target(request.target());
                    if (target == "/large") {
                        return reply(web::answer(200, largeBody(), "text/plain"));
                    }
                    if (target == "/fails") {
                        throw std::bad_alloc();
                    }
                    if (target.starts_with("/kept")) {
                        std::lock_guard lock(keptMutex);
                        kept.push_back(reply);
                        keptChanged.notify_all();
                        return;
                    }
                    if (target == "/from-another-thread") {
                        std::lock_guard lock(helpersMutex);
                        helpers.emplace_back(
                            [reply] { reply(web::answer(200, "elsewhere", "text/plain")); });
                        return;
                    }
                    reply(web::answer(200, target, "text/plain"));
                }};
    }

    // The replies to the first `count` requests kept.
    std::vector<web::Reply> keptReplies(std::size_t count) {
        std::unique_lock lock(keptMutex);
        keptChanged.wait_for(lock, 10s, [&] { return kept.size() >= count; });
        return kept;
    }

    std::mutex screenedMutex;
    web::ConnectionEnds screenedEnds;  // those of the last request screened
    // The peer of the socket those ends named, asked while the screen ran.
    std::optional<boost::asio::ip::tcp::endpoint> screenedSocketPeer;
    std::mutex helpersMutex;
    std::vector<std::thread> helpers;
    std::mutex keptMutex;
    std::condition_variable keptChanged;
    std::vector<web::Reply> kept;
    web::HttpServer server;
    int port = 0;
};

TEST_F(HttpServerTest, WorkSentToTheSleepingIoThreadWakesIt) {
    // Long past its lingering, with nothing to do, the io thread sleeps in its wait for the
    // network; only the work's arrival can wake it.
    std::this_thread::sleep_for(50ms);
    std::promise<std::thread::id> ranOn;
    server.outlet()->post([&] { ranOn.set_value(std::this_thread::get_id()); });
    auto ran = ranOn.get_future();
    ASSERT_EQ(ran.wait_for(30s), std::future_status::ready) << "the io thread was never woken";
    EXPECT_NE(ran.get(), std::this_thread::get_id());
}

TEST_F(HttpServerTest, WorkSentAfterTheServerStoppedIsReleasedUnrun) {
    server.stop();
    const auto held = std::make_shared<bool>(false);
    server.outlet()->post([held] { *held = true; });
    EXPECT_EQ(held.use_count(), 1) << "the work is kept by a server that will never run it";
    EXPECT_FALSE(*held);
}

// The routes tell who is asking from the ends they are handed: the server's own, where it
// listens, first, then the client's, as the client's socket names itself; and the server's own
// socket of the connection, to ask whether it is still connected.
TEST_F(HttpServerTest, TheScreenIsHandedTheListeningEndThenTheClientsOwnAndTheConnection) {
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket client(io);
    const boost::asio::ip::tcp::endpoint listening(boost::asio::ip::address_v4::loopback(),
                                                   static_cast<unsigned short>(port));
    client.connect(listening);
    boost::asio::write(client, boost::asio::buffer(get("/")));
    std::string answer;
    boost::asio::read_until(client, boost::asio::dynamic_buffer(answer), "\r\n\r\n");
    ASSERT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
    std::lock_guard lock(screenedMutex);
    EXPECT_EQ(screenedEnds.server, listening);
    EXPECT_EQ(screenedEnds.peer, client.local_endpoint());
    EXPECT_EQ(screenedSocketPeer, client.local_endpoint()) << "socket " << screenedEnds.socket;
}

TEST_F(HttpServerTest, PipelinedRequestsAreAnsweredInTurn) {
    RawConnection peer(port);
    ASSERT_TRUE(peer.send(get("/first") + get("/from-another-thread") + get("/third")));
    EXPECT_NE(peer.nextAnswer().find("\r\n\r\n/first"), std::string::npos);
    EXPECT_NE(peer.nextAnswer().find("\r\n\r\nelsewhere"), std::string::npos);
    EXPECT_NE(peer.nextAnswer().find("\r\n\r\n/third"), std::string::npos);
    EXPECT_FALSE(peer.closedByServer());
}

TEST_F(HttpServerTest, AnAnswerLargerThanTheSocketTakesLeavesWholeToAPeerThatReadsLate) {
    RawConnection peer(port);
    ASSERT_TRUE(peer.send(get("/large") + get("/after")));
    std::this_thread::sleep_for(300ms);
    const std::string answer = peer.nextAnswer(30s);
    ASSERT_NE(answer.find("\r\n\r\n"), std::string::npos);
    EXPECT_TRUE(answer.substr(answer.find("\r\n\r\n") + 4) == largeBody());
    EXPECT_NE(peer.nextAnswer().find("\r\n\r\n/after"), std::string::npos);
}

TEST_F(HttpServerTest, APeerRefusedOnceIsClosedAfterItsAnswer) {
    RawConnection peer(port);
    ASSERT_TRUE(peer.send(get("/", false) + get("/", false) + get("/")));
    const std::string answers = peer.answer(5s);
    EXPECT_EQ(count(answers, "HTTP/1.1 "), 1) << answers;
    EXPECT_TRUE(answers.starts_with("HTTP/1.1 403"));
    EXPECT_TRUE(peer.closedByServer());
}

TEST_F(HttpServerTest, AnAnswerFromAnotherThreadTakesItsTurnWhilePeersFloodTheServer) {
    // Peers without the key pipeline requests as fast as they can without reading a byte, and
    // reconnect when cut, for far longer than an answer takes or until it has come: the io thread
    // never runs out of work meanwhile.
    const auto floodEnds = std::chrono::steady_clock::now() + 5s;
    std::atomic<bool> answered = false;
    const auto flooding = [&] { return !answered && std::chrono::steady_clock::now() < floodEnds; };
    std::vector<std::thread> attackers;
    std::string burst;
    for (int i = 0; i < 64; ++i) {
        burst += get("/", false);
    }
    for (int i = 0; i < 3; ++i) {
        attackers.emplace_back([&] {
            while (flooding()) {
                RawConnection peer(port);
                while (flooding() && peer.send(burst)) {
                }
            }
        });
    }
    std::this_thread::sleep_for(200ms);
    RawConnection user(port);
    ASSERT_TRUE(user.send(get("/from-another-thread")));
    const std::string answer = user.nextAnswer(20s);
    const bool duringTheAttack = std::chrono::steady_clock::now() < floodEnds;
    answered = true;
    for (auto& attacker : attackers) {
        attacker.join();
    }
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
    EXPECT_TRUE(duringTheAttack) << "the answer waited for the flood to end";
}

TEST_F(HttpServerTest, AFailingHandlerIsAnsweredAsAFailureAndTheServerGoesOn) {
    {
        RawConnection peer(port);
        ASSERT_TRUE(peer.send(get("/fails")));
        const std::string answer = peer.nextAnswer();
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 500")) << answer;
        EXPECT_NE(answer.find("Quillory could not finish that request"), std::string::npos);
        ASSERT_TRUE(peer.send(get("/after")));
        EXPECT_NE(peer.nextAnswer().find("\r\n\r\n/after"), std::string::npos);
    }
    {
        RawConnection peer(port);
        ASSERT_TRUE(peer.send(get("/screen-fails")));
        peer.answer(5s);
        EXPECT_TRUE(peer.closedByServer());
    }
    RawConnection peer(port);
    ASSERT_TRUE(peer.send(get("/still-here")));
    EXPECT_NE(peer.nextAnswer().find("\r\n\r\n/still-here"), std::string::npos);
}

TEST_F(HttpServerTest, WorkThatFailsCostsOnlyItsOwnAnswerAndTheRestOfItsBurstIsDone) {
    std::vector<std::unique_ptr<RawConnection>> peers;
    for (std::size_t i = 0; i < 3; ++i) {
        peers.push_back(std::make_unique<RawConnection>(port));
        ASSERT_TRUE(peers.back()->send(get("/kept")));
        ASSERT_EQ(keptReplies(i + 1).size(), i + 1);
    }
    const auto replies = keptReplies(3);
    StderrCapture terminal;
    // The io thread is kept busy while the rest is sent, so that it comes as one burst: a piece
    // that fails, an answer that cannot be sent (no 204 has a body), and two good answers.
    std::promise<void> sent;
    server.outlet()->post([all = sent.get_future().share()] { all.wait(); });
    server.outlet()->post([] { throw std::runtime_error("a piece of work failed"); });
    replies[0](web::answer(204, "a body", "text/plain"));
    replies[1](web::answer(200, "second", "text/plain"));
    replies[2](web::answer(200, "third", "text/plain"));
    sent.set_value();
    const std::string failed = peers[0]->nextAnswer(5s);
    EXPECT_TRUE(failed.starts_with("HTTP/1.1 500")) << failed;
    EXPECT_NE(failed.find("Quillory could not finish that request"), std::string::npos);
    EXPECT_NE(peers[1]->nextAnswer(5s).find("\r\n\r\nsecond"), std::string::npos);
    EXPECT_NE(peers[2]->nextAnswer(5s).find("\r\n\r\nthird"), std::string::npos);
    const std::string told = terminal.told();
    EXPECT_NE(told.find("a piece of work failed"), std::string::npos) << told;
    EXPECT_EQ(count(told, "Quillory could not"), 2) << told;
    ASSERT_TRUE(peers[0]->send(get("/after")));
    EXPECT_NE(peers[0]->nextAnswer().find("\r\n\r\n/after"), std::string::npos);
}

TEST_F(HttpServerTest, ASecondAnswerToOneRequestIsRefusedAndTheNextRequestGetsItsOwn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    RawConnection peer(port);
    ASSERT_TRUE(peer.send(get("/kept-first") + get("/kept-next")));
    keptReplies(1).front()(web::answer(200, "first", "text/plain"));
    EXPECT_NE(peer.nextAnswer().find("\r\n\r\nfirst"), std::string::npos);
    // The connection has gone on to the next request when the first is answered again.
    const auto replies = keptReplies(2);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_DEBUG_DEATH(replies[0](web::answer(200, "again", "text/plain")), "one answer a request");
    replies[1](web::answer(200, "next", "text/plain"));
    const std::string next = peer.nextAnswer();
    EXPECT_NE(next.find("\r\n\r\nnext"), std::string::npos) << next;
}

TEST_F(HttpServerTest, TheHeadLimitCountsEveryByteOfTheRequestLineAndHeaders) {
    const std::size_t limit = web::ServerLimits{}.maxHeadBytes;
    const auto padded = [](std::string line, std::string filler, std::size_t total) {
        std::string head = std::move(line);
        while (head.size() + filler.size() + 2 <= total) {
            head += filler;
        }
        return head;
    };
    const std::string host = "Host: 127.0.0.1\r\nX-Key: yes\r\n";
    const struct {
        const char* how;
        std::string head;
    } overLimit[] = {
        {"many empty headers", padded("GET / HTTP/1.1\r\n" + host, "X:\r\n", limit + 200)},
        {"a long request line and long headers",
         padded("GET /" + std::string(limit / 2, 'a') + " HTTP/1.1\r\n" + host,
                "X: " + std::string(100, 'b') + "\r\n", limit + 200)},
        {"one long header", "GET / HTTP/1.1\r\n" + host + "X: " + std::string(limit, 'c') + "\r\n"},
    };
    for (const auto& c : overLimit) {
        RawConnection peer(port);
        ASSERT_TRUE(peer.send(c.head + "\r\n"));
        EXPECT_TRUE(peer.answer(5s).starts_with("HTTP/1.1 431")) << c.how;
    }
    RawConnection peer(port);
    ASSERT_TRUE(peer.send(padded("GET / HTTP/1.1\r\n" + host, "X:\r\n", limit - 10) + "\r\n"));
    EXPECT_TRUE(peer.nextAnswer().starts_with("HTTP/1.1 200")) << "just under the limit";
}

// Four places at most.
class FewPlaces : public HttpServerTest {
  protected:
    FewPlaces() : HttpServerTest({.idleLimit = 30s, .maxConnections = 4}) {}
};

TEST_F(FewPlaces, PeersWithoutTheKeyMakeRoomOldestFirstAndKeyedOnesKeepTheirPlaces) {
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 4; ++i) {
        idle.push_back(std::make_unique<RawConnection>(port));
        std::this_thread::sleep_for(20ms);  // accepted in this order
    }
    idle.front()->answer(100ms);
    EXPECT_FALSE(idle.front()->closedByServer()) << "a peer was closed while places were left";
    RawConnection user(port);
    ASSERT_TRUE(user.send(get("/page")));
    EXPECT_TRUE(user.nextAnswer().starts_with("HTTP/1.1 200"));
    idle.front()->answer(2s);
    EXPECT_TRUE(idle.front()->closedByServer()) << "the oldest peer without the key made room";
    for (std::size_t i = 1; i < idle.size(); ++i) {
        idle[i]->answer(100ms);
        EXPECT_FALSE(idle[i]->closedByServer()) << "peer " << i << " was closed with the oldest";
    }

    // Once every place is held by a connection that showed the key, a new one is turned away.
    std::vector<std::unique_ptr<RawConnection>> keyed;
    for (int i = 0; i < 3; ++i) {
        keyed.push_back(std::make_unique<RawConnection>(port));
        ASSERT_TRUE(keyed.back()->send(get("/held")));
        EXPECT_TRUE(keyed.back()->nextAnswer().starts_with("HTTP/1.1 200"));
    }
    RawConnection turnedAway(port);
    turnedAway.answer(2s);
    EXPECT_TRUE(turnedAway.closedByServer());
    ASSERT_TRUE(user.send(get("/again")));
    EXPECT_TRUE(user.nextAnswer().starts_with("HTTP/1.1 200"));
}

// Where no port can be opened, the person hears why: a full range of ports and a full table of
// descriptors are mended differently.
TEST(HttpServerPort, APortThatCannotBeOpenedIsToldWithTheSystemsReason) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            refuseSyscall(SYS_socket, EMFILE, AF_INET);
            web::HttpServer server({}, {});
            try {
                server.bind();
            } catch (const std::runtime_error& error) {
                std::cerr << error.what();
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0),
        "^Quillory could not open a port on 127\\.0\\.0\\.1 for its window: Too many open "
        "files\\.$");
}

}  // namespace
}  // namespace quillory::testing
