#include "web/edge/LaunchAddress.h"

#include <iostream>

#include "web/edge/KeyRefusal.h"
#include "web/edge/Secrets.h"
#include "web/http/HttpAnswers.h"

namespace quillory::web {

namespace http = boost::beast::http;

namespace {

constexpr std::string_view kPrefix = "/launch/";
constexpr std::size_t kCodeBits = 128;

constexpr std::string_view kReused =
    "Quillory's one-time address for your browser was opened a second time, so another program "
    "may have opened it first and may be using Quillory: end Quillory with Ctrl-C here and start "
    "it again.";
constexpr std::string_view kStranger =
    "Another account on this machine tried to open Quillory's screen through the one-time address "
    "for your browser and was refused; your own browser can still open it.";
constexpr std::string_view kStrangerAfterUse =
    "Another account on this machine tried to open Quillory's screen through the one-time address "
    "your browser has already used, and was refused.";
constexpr std::string_view kHidden =
    "Quillory could not tell which account on this machine tried to open its screen through the "
    "one-time address for your browser, and refused it; the address Quillory printed here opens "
    "the screen.";
constexpr std::string_view kClosedInFront =
    "Quillory refused a visit to the one-time address for your browser, as a closed connection of "
    "another program stood in front of it and hid which account it came from; it was most likely "
    "your own browser, whose page may not load: open the address Quillory printed here in a new "
    "tab, and it opens the screen.";
constexpr std::string_view kHiddenAfterUse =
    "Quillory could not tell which account on this machine tried to open its screen through the "
    "one-time address your browser has already used, and refused it.";

std::string unguardedSentence(const std::string& reason) {
    return "Quillory cannot learn which account opens the one-time address for your browser (" +
           reason +
           "), so it does not keep other accounts on this machine from opening its screen through "
           "that address.";
}

// Says once, on the terminal, what the person should know.
void tellOnce(bool& told, std::string_view sentence) {
    if (!told) {
        told = true;
        std::cerr << sentence << std::endl;
    }
}

}  // namespace

LaunchAddress::LaunchAddress(std::string keyPath, std::chrono::milliseconds lifetime,
                             PeerQuestion whoAsks,
                             const std::optional<std::string>& unguardedReason)
    : keyPath_(std::move(keyPath)),
      code_(drawSecret(kCodeBits)),
      path_(std::string(kPrefix) + code_),
      deadline_(std::chrono::steady_clock::now() + lifetime),
      whoAsks_(std::move(whoAsks)) {
    if (unguardedReason) {
        unguarded_ = unguardedSentence(*unguardedReason);
    }
}

bool LaunchAddress::names(std::string_view target) {
    return target.starts_with(kPrefix);
}

bool LaunchAddress::holds(std::string_view target) const {
    return names(target) && sameSecret(target.substr(kPrefix.size()), code_);
}

LaunchAddress::Standing LaunchAddress::standing(std::string_view target) const {
    if (!holds(target)) {
        return Standing::Nothing;
    }
    if (used_) {
        return Standing::Used;
    }
    return std::chrono::steady_clock::now() < deadline_ ? Standing::Good : Standing::Nothing;
}

std::optional<Response> LaunchAddress::screen(const RequestHead& head, const ConnectionEnds& ends) {
    // Whatever opens nothing is refused before anything more is read, its peer counted among
    // those that never showed the key: only a GET of the good code from the program's own
    // account goes on, so that no one else holds a connection open on the strength of the code.
    const Standing found = standing(head.target());
    const bool get = head.method() == http::verb::get;
    if (get && found == Standing::Good && opensFor(ends)) {
        return std::nullopt;
    }
    if (get && found == Standing::Used) {
        tellOfReuse(ends);
    }
    return keyRefusal(head);
}

bool LaunchAddress::opensFor(const ConnectionEnds& ends) {
    if (unguarded_) {
        return true;  // the terminal heard so before the browser was opened
    }
    const PeerAccount peer = whoAsks_(ends);
    switch (peer.finding) {
        case PeerAccount::Finding::Own:
            return true;
        case PeerAccount::Finding::Other:
            tellOnce(strangerTold_, kStranger);
            return false;
        case PeerAccount::Finding::Hidden:
            tellOnce(hiddenTold_, kHidden);
            return false;
        case PeerAccount::Finding::ClosedInFront:
            // The kernel hands the closed socket the refusal too, so a browser that asked waits
            // in vain: the person must hear that it was most likely theirs, and what to do.
            tellOnce(closedInFrontTold_, kClosedInFront);
            return false;
        case PeerAccount::Finding::Gone:
            return false;  // whoever asked has closed the connection: no answer reaches it
        case PeerAccount::Finding::Unknown:
            break;
    }
    tellOnce(unguardedTold_, unguardedSentence(peer.reason));
    return true;
}

void LaunchAddress::tellOfReuse(const ConnectionEnds& ends) {
    // Another account that asks for the used code tells of nothing the person has to mend; an
    // alarm then would only have them start again and put a fresh code on a command line.
    if (strangerTold_ && reuseTold_ && hiddenTold_) {
        return;  // nothing is left to tell
    }
    switch (unguarded_ ? PeerAccount::Finding::Unknown : whoAsks_(ends).finding) {
        case PeerAccount::Finding::Other:
            tellOnce(strangerTold_, kStrangerAfterUse);
            return;
        case PeerAccount::Finding::Hidden:
        case PeerAccount::Finding::ClosedInFront:
            tellOnce(hiddenTold_, kHiddenAfterUse);
            return;
        case PeerAccount::Finding::Gone:
            return;
        case PeerAccount::Finding::Own:
        case PeerAccount::Finding::Unknown:
            tellOnce(reuseTold_, kReused);
            return;
    }
}

Response LaunchAddress::answer(const RequestHead& request) {
    // The code may have been used, or have run out, since the request's head came. Only a GET
    // that `screen` let through for the program's own account gets here.
    const Standing found = standing(request.target());
    if (found != Standing::Good) {
        if (found == Standing::Used) {
            tellOnce(reuseTold_, kReused);
        }
        return keyRefusal(request);
    }
    used_ = true;
    Response onward = textAnswer(303, "Quillory's screen is at the address this leads to.");
    onward.set(http::field::location, keyPath_);
    return onward;
}

}  // namespace quillory::web
