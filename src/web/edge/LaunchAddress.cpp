#include "web/edge/LaunchAddress.h"

#include <unistd.h>

#include <iostream>

#include "web/edge/KeyRefusal.h"
#include "web/edge/PeerAccount.h"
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

// Says once, on the terminal, what the person should know.
void tellOnce(bool& told, std::string_view sentence) {
    if (!told) {
        told = true;
        std::cerr << sentence << std::endl;
    }
}

}  // namespace

LaunchAddress::LaunchAddress(std::string keyPath, std::chrono::milliseconds lifetime)
    : keyPath_(std::move(keyPath)),
      code_(drawSecret(kCodeBits)),
      path_(std::string(kPrefix) + code_),
      deadline_(std::chrono::steady_clock::now() + lifetime) {}

bool LaunchAddress::names(std::string_view target) {
    return target.starts_with(kPrefix);
}

LaunchAddress::Standing LaunchAddress::standing(std::string_view target) const {
    if (!names(target) || !sameSecret(target.substr(kPrefix.size()), code_)) {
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
    if (found != Standing::Good || head.method() != http::verb::get) {
        return refusal(head, found);
    }
    if (!opensFor(ends)) {
        return keyRefusal(head);
    }
    return std::nullopt;
}

bool LaunchAddress::opensFor(const ConnectionEnds& ends) {
    const PeerAccount account = peerAccount(ends);
    switch (account.finding) {
        case PeerAccount::Finding::Owner:
            if (account.uid == ::geteuid()) {
                return true;
            }
            tellOnce(strangerTold_, kStranger);
            return false;
        case PeerAccount::Finding::Gone:
            return false;  // whoever asked has closed the connection: no answer reaches it
        case PeerAccount::Finding::Unknown:
            break;
    }
    tellOnce(unguardedTold_,
             "Quillory could not learn which account is opening the one-time address for your "
             "browser (" +
                 account.reason +
                 "), so it does not keep other accounts on this machine from opening its screen "
                 "through that address.");
    return true;
}

Response LaunchAddress::answer(const RequestHead& request) {
    // The code may have been used, or have run out, since the request's head came.
    const Standing found = standing(request.target());
    if (found != Standing::Good) {
        return refusal(request, found);
    }
    used_ = true;
    Response onward = textAnswer(303, "Quillory's screen is at the address this leads to.");
    onward.set(http::field::location, keyPath_);
    return onward;
}

Response LaunchAddress::refusal(const RequestHead& head, Standing found) {
    if (head.method() == http::verb::get && found == Standing::Used) {
        tellOnce(reuseTold_, kReused);
    }
    return keyRefusal(head);
}

}  // namespace quillory::web
