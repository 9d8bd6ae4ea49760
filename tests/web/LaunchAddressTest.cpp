#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "LoopbackPair.h"
#include "SocketDump.h"
#include "support/StderrCapture.h"
#include "web/edge/LaunchAddress.h"

namespace quillory::testing {
namespace {

namespace http = boost::beast::http;
using Finding = web::PeerAccount::Finding;

const uid_t kOwn = ::geteuid();
// An account that is not this process's, which the kernel names as the owner of none of its
// sockets: it stands for the program's own where the tests look at another account's peer.
const uid_t kAnother = kOwn + 1;

constexpr std::string_view kStranger =
    "Another account on this machine tried to open Quillory's screen through the one-time address "
    "for your browser and was refused; your own browser can still open it.\n";
constexpr std::string_view kStrangerAfterUse =
    "Another account on this machine tried to open Quillory's screen through the one-time address "
    "your browser has already used, and was refused.\n";
constexpr std::string_view kHidden =
    "Quillory could not tell which account on this machine tried to open its screen through the "
    "one-time address for your browser, and refused it; the address Quillory printed here opens "
    "the screen.\n";
constexpr std::string_view kClosedInFront =
    "Quillory refused a visit to the one-time address for your browser, as a closed connection of "
    "another program stood in front of it and hid which account it came from; it was most likely "
    "your own browser, whose page may not load: open the address Quillory printed here in a new "
    "tab, and it opens the screen.\n";
constexpr std::string_view kHiddenAfterUse =
    "Quillory could not tell which account on this machine tried to open its screen through the "
    "one-time address your browser has already used, and refused it.\n";
constexpr std::string_view kReused =
    "Quillory's one-time address for your browser was opened a second time, so another program "
    "may have opened it first and may be using Quillory: end Quillory with Ctrl-C here and start "
    "it again.\n";

std::string unguardedSentence(std::string_view reason) {
    return "Quillory cannot learn which account opens the one-time address for your browser (" +
           std::string(reason) +
           "), so it does not keep other accounts on this machine from opening its screen through "
           "that address.";
}

// The kernel's answer for the program's account being `account`.
web::LaunchAddress::PeerQuestion kernelFor(uid_t account) {
    return [account](const web::ConnectionEnds& ends) { return web::peerAccount(ends, account); };
}

// Answers with `findings` in turn, one for each question, as the kernel would for a run of
// connections from several accounts, which a test not run as root cannot make.
web::LaunchAddress::PeerQuestion answering(std::vector<Finding> findings) {
    auto left = std::make_shared<std::deque<Finding>>(findings.begin(), findings.end());
    return [left](const web::ConnectionEnds&) {
        if (left->empty()) {
            ADD_FAILURE() << "asked more often than the test answers";
            return web::PeerAccount{Finding::Unknown, "unanswered"};
        }
        const Finding next = left->front();
        left->pop_front();
        return web::PeerAccount{next, {}};
    };
}

web::RequestHead getOf(const std::string& target) {
    web::RequestHead head;
    head.method(http::verb::get);
    head.target(target);
    return head;
}

// Whether `launch` refuses a GET of its own code from `ends`, and what the terminal heard.
struct Screened {
    bool refused;
    std::string told;
};
Screened screened(web::LaunchAddress& launch, const web::ConnectionEnds& ends) {
    StderrCapture terminal;
    const bool refused = launch.screen(getOf(launch.path()), ends).has_value();
    return {refused, terminal.told()};
}

// What the terminal heard over `gets` GETs of the launch code, each of which must be refused.
std::string toldOverRefusals(web::LaunchAddress& launch, std::size_t gets, const char* how) {
    std::string told;
    for (std::size_t asked = 0; asked < gets; ++asked) {
        const Screened get = screened(launch, {});
        EXPECT_TRUE(get.refused) << how << ", GET " << asked;
        told += get.told;
    }
    return told;
}

// Another account's GET is refused and told once, and leaves the code good for the person's own
// browser; the program's own account's goes on.
TEST(LaunchAddress, ItOpensForTheProgramsOwnAccountAloneAndTellsOfAnotherOnce) {
    LoopbackPair connection;
    web::LaunchAddress strangers("/key/", std::chrono::minutes(1), kernelFor(kAnother),
                                 std::nullopt);
    const Screened first = screened(strangers, connection.ends());
    const Screened again = screened(strangers, connection.ends());
    EXPECT_TRUE(first.refused);
    EXPECT_TRUE(again.refused);
    EXPECT_EQ(first.told + again.told, kStranger);
    EXPECT_EQ(strangers.answer(getOf(strangers.path())).result_int(), 303U);

    web::LaunchAddress own("/key/", std::chrono::minutes(1), kernelFor(kOwn), std::nullopt);
    const Screened mine = screened(own, connection.ends());
    EXPECT_FALSE(mine.refused);
    EXPECT_EQ(mine.told, "");
}

// A used code asked for again by the program's own account raises the alarm; by another account,
// it is told as that account's attempt, which asks nothing of the person; by a peer that has gone,
// nothing. Where accounts cannot be told apart from the start, any second GET raises the alarm:
// nothing else tells the person that something opened the screen first.
TEST(LaunchAddress, AUsedCodeAskedForAgainIsToldAsTheKernelNamesWhoAsked) {
    LoopbackPair gone;
    const web::ConnectionEnds goneEnds = gone.ends();
    ASSERT_TRUE(gone.closeClient());
    LoopbackPair connection;
    const struct {
        const char* who;
        uid_t account;
        web::ConnectionEnds ends;
        std::string_view told;
        std::optional<std::string> unguardedReason = std::nullopt;
    } cases[] = {
        {"own", kOwn, connection.ends(), kReused},
        {"another", kAnother, connection.ends(), kStrangerAfterUse},
        {"gone", kOwn, goneEnds, ""},
        {"anyone, where accounts cannot be told apart", kAnother, connection.ends(), kReused,
         "the start's reason"},
    };
    for (const auto& c : cases) {
        web::LaunchAddress launch("/key/", std::chrono::minutes(1), kernelFor(c.account),
                                  c.unguardedReason);
        EXPECT_EQ(launch.answer(getOf(launch.path())).result_int(), 303U) << c.who;
        const Screened first = screened(launch, c.ends);
        const Screened again = screened(launch, c.ends);
        EXPECT_TRUE(first.refused && again.refused) << c.who;
        EXPECT_EQ(first.told + again.told, c.told) << c.who;
    }
}

// Where the kernel cannot say who asks, the code opens the screen as it would without the
// question. The terminal hears once that other accounts are not kept out: with the GET, where the
// kernel could say at the start; where it could not, before the browser was opened (which the
// sentence `unguarded` holds is for), and not again.
TEST(LaunchAddress, WhereTheKernelCannotSayWhoAsksItOpensForTheFirstAndSaysSoOnce) {
    const web::ConnectionEnds unnamed{};
    const struct {
        const char* when;
        std::optional<std::string> unguardedReason;
        std::string toldWithTheGet;
    } cases[] = {
        {"with the GET", std::nullopt,
         unguardedSentence("the connection's ends could not be named") + "\n"},
        {"from the start", "the start's reason", ""},
    };
    for (const auto& c : cases) {
        web::LaunchAddress launch("/key/", std::chrono::minutes(1), kernelFor(kOwn),
                                  c.unguardedReason);
        EXPECT_EQ(launch.unguarded(), c.unguardedReason
                                          ? std::optional(unguardedSentence(*c.unguardedReason))
                                          : std::nullopt)
            << c.when;
        const Screened first = screened(launch, unnamed);
        const Screened again = screened(launch, unnamed);
        EXPECT_FALSE(first.refused || again.refused) << c.when;
        EXPECT_EQ(first.told + again.told, c.toldWithTheGet) << c.when;
        EXPECT_EQ(launch.answer(getOf(launch.path())).result_int(), 303U) << c.when;
    }
}

// A peer that closed its end before its GET was looked at gets nothing and uses nothing up: no
// answer could reach it, and the person's browser still comes after it.
TEST(LaunchAddress, APeerThatHasGoneUsesNothingUp) {
    LoopbackPair connection;
    const web::ConnectionEnds ends = connection.ends();
    ASSERT_TRUE(connection.closeClient());

    web::LaunchAddress launch("/key/", std::chrono::minutes(1), kernelFor(kOwn), std::nullopt);
    const Screened gone = screened(launch, ends);
    EXPECT_TRUE(gone.refused);
    EXPECT_EQ(gone.told, "");
    EXPECT_EQ(launch.answer(getOf(launch.path())).result_int(), 303U);
}

// A visitor bound to a device that closes at once after its GET stands before nobody, whichever
// account is the program's: it is refused and told nothing, the code stays good, and a later
// visit that a closed socket did hide is still told.
TEST(LaunchAddress, AVisitorThatClosedWithNobodyBehindItIsToldNothing) {
    for (const uid_t account : {kOwn, kAnother}) {
        LoopbackPair visitor({.device = "lo"});
        const web::ConnectionEnds ends = visitor.ends();
        ASSERT_TRUE(visitor.closeClient());
        if (socketsWithEnds(ends.peer, ends.server).empty()) {
            GTEST_SKIP() << kNoClosedSocketKept;
        }
        // The kernel judges the visitor; the browser that a closed socket hid comes after it.
        auto asked = std::make_shared<bool>(false);
        web::LaunchAddress launch(
            "/key/", std::chrono::minutes(1),
            [account, asked](const web::ConnectionEnds& at) {
                return std::exchange(*asked, true) ? web::PeerAccount{Finding::ClosedInFront, {}}
                                                   : web::peerAccount(at, account);
            },
            std::nullopt);
        const Screened visit = screened(launch, ends);
        EXPECT_TRUE(visit.refused) << account;
        EXPECT_EQ(visit.told, "") << account;
        const Screened hidden = screened(launch, {});
        EXPECT_TRUE(hidden.refused) << account;
        EXPECT_EQ(hidden.told, kClosedInFront) << account;
        EXPECT_EQ(launch.answer(getOf(launch.path())).result_int(), 303U) << account;
    }
}

// Where the kernel finds a closed socket bound to a device with the peer's ends but cannot say
// what stands behind it (out of descriptors or buffers, or silent), the visitor may be any
// account's: it is refused and the code left good, and the terminal hears once that the account
// could not be told, whichever account the program's is.
TEST(LaunchAddress, WhereTheKernelCannotSayWhatStandsBehindAClosedSocketTheVisitIsRefused) {
    LoopbackPair connection;
    for (const uid_t account : {kOwn, kAnother}) {
        auto asked = std::make_shared<int>(0);
        const web::TableQuestion secondUnanswered = [asked](const auto&, const auto&, unsigned) {
            if ((*asked)++ % 2 == 0) {
                return web::TableLookup{.socket = web::TableSocket{.own = {},
                                                                   .other = {},
                                                                   .state = TCP_FIN_WAIT2,
                                                                   .uid = 0,
                                                                   .inode = 0,
                                                                   .device = web::kLoopbackDevice},
                                        .failure = std::nullopt};
            }
            return web::TableLookup{.socket = std::nullopt,
                                    .failure = "the kernel's socket table did not answer"};
        };
        web::LaunchAddress launch(
            "/key/", std::chrono::minutes(1),
            [account, secondUnanswered](const web::ConnectionEnds& at) {
                return web::peerAccount(at, account, secondUnanswered);
            },
            std::nullopt);
        const Screened first = screened(launch, connection.ends());
        const Screened again = screened(launch, connection.ends());
        EXPECT_TRUE(first.refused && again.refused) << account;
        EXPECT_EQ(first.told + again.told, kHidden) << account;
        EXPECT_EQ(*asked, 4) << account << ": the second question was not asked";
        EXPECT_EQ(launch.answer(getOf(launch.path())).result_int(), 303U) << account;
    }
}

// Where the kernel finds with the peer's ends a socket that is not the peer, which account asks
// cannot be told: the GET is refused and the code left good, and the terminal hears so once, never
// that the person's browser can still open it when that may have been the browser. Where the
// socket in front is a closed one, the visit was most likely the person's browser, now waiting in
// vain, and the terminal says so. Each kind of refusal is told once, whichever came before.
TEST(LaunchAddress, APeerThatCannotBeSingledOutIsRefusedAndToldOfOnce) {
    const struct {
        const char* how;
        std::vector<Finding> askers;
        std::string told;
    } cases[] = {
        {"still connecting", {Finding::Hidden, Finding::Hidden}, std::string(kHidden)},
        {"closed in front",
         {Finding::ClosedInFront, Finding::ClosedInFront},
         std::string(kClosedInFront)},
        {"another account, then hidden",
         {Finding::Other, Finding::Hidden, Finding::Other},
         std::string(kStranger) + std::string(kHidden)},
        {"hidden, then another account",
         {Finding::Hidden, Finding::Other, Finding::Hidden},
         std::string(kHidden) + std::string(kStranger)},
        {"hidden, closed in front, another account",
         {Finding::Hidden, Finding::ClosedInFront, Finding::Other, Finding::Hidden},
         std::string(kHidden) + std::string(kClosedInFront) + std::string(kStranger)},
    };
    for (const auto& c : cases) {
        std::vector<Finding> findings = c.askers;
        findings.push_back(Finding::Own);
        web::LaunchAddress launch("/key/", std::chrono::minutes(1), answering(findings),
                                  std::nullopt);
        EXPECT_EQ(toldOverRefusals(launch, c.askers.size(), c.how), c.told) << c.how;
        const Screened own = screened(launch, {});
        EXPECT_FALSE(own.refused) << c.how;
        EXPECT_EQ(own.told, "") << c.how;
    }
}

// Each GET of the used code is told as the kernel names who asked, each kind of sentence once,
// whichever came before: another account's attempt keeps no later alarm from the person's own.
TEST(LaunchAddress, EachKindOfGetOfTheUsedCodeIsToldOnceWhateverCameBefore) {
    const struct {
        const char* how;
        std::vector<Finding> askers;
        std::string told;
    } cases[] = {
        {"another, then own",
         {Finding::Other, Finding::Other, Finding::Own, Finding::Own},
         std::string(kStrangerAfterUse) + std::string(kReused)},
        {"own, then another",
         {Finding::Own, Finding::Other, Finding::Own, Finding::Other},
         std::string(kReused) + std::string(kStrangerAfterUse)},
        {"hidden among them",
         {Finding::Hidden, Finding::Other, Finding::Hidden, Finding::Own},
         std::string(kHiddenAfterUse) + std::string(kStrangerAfterUse) + std::string(kReused)},
        {"closed in front, as hidden",
         {Finding::ClosedInFront, Finding::Own, Finding::Hidden},
         std::string(kHiddenAfterUse) + std::string(kReused)},
        {"hidden after both others",
         {Finding::Other, Finding::Own, Finding::Hidden},
         std::string(kStrangerAfterUse) + std::string(kReused) + std::string(kHiddenAfterUse)},
    };
    for (const auto& c : cases) {
        web::LaunchAddress launch("/key/", std::chrono::minutes(1), answering(c.askers),
                                  std::nullopt);
        EXPECT_EQ(launch.answer(getOf(launch.path())).result_int(), 303U) << c.how;
        EXPECT_EQ(toldOverRefusals(launch, c.askers.size(), c.how), c.told) << c.how;
    }
}

}  // namespace
}  // namespace quillory::testing
