/*
 * Stands in front of the HTTP server. screen() judges each request from its head and connection
 * ends, returning an answer only to refuse it, and route() answers the request once it is read.
 * Addresses under a launch path go to the LaunchAddress holding them, under launchesLock_. Every
 * other address must lie behind the access key, and addressOf then maps it to a ServedFiles answer
 * or to ScreenExchange. bind() must run before any request is handled, since it sets access_,
 * whoAsks_ and the first launch that screen() and route() use.
 */
#include "web/edge/WebServer.h"

#include <unistd.h>

#include <string>
#include <utility>

#include "web/edge/KeyRefusal.h"
#include "web/edge/PeerAccount.h"
#include "web/http/HttpAnswers.h"

namespace quillory::web {

namespace http = boost::beast::http;

namespace {

// What an address behind the key names, and the part of it that says which one.
enum class Served { Page, Asset, File, PrintCopy, State, Events };
// name views into the path given to addressOf, so it is valid only while that string lives; in
// route that is until the switch ends.
struct Address {
    Served served;
    std::string_view name;
};

// The empty path is the page. Assets and files need a name after their prefix, so "assets/" alone
// is 404. "printed/" alone gives PrintCopy with an empty number, which printCopy turns into 404.
std::optional<Address> addressOf(std::string_view path) {
    constexpr std::string_view kAssets = "assets/";
    const auto after = [&](std::string_view prefix) { return path.substr(prefix.size()); };
    if (path.empty()) {
        return Address{Served::Page, path};
    }
    if (path.starts_with(kAssets) && path.size() > kAssets.size()) {
        return Address{Served::Asset, after(kAssets)};
    }
    if (path.starts_with(PageFolder::kAddressPrefix) &&
        path.size() > PageFolder::kAddressPrefix.size()) {
        return Address{Served::File, after(PageFolder::kAddressPrefix)};
    }
    if (path.starts_with(PrintCopies::kAddressPrefix)) {
        return Address{Served::PrintCopy, after(PrintCopies::kAddressPrefix)};
    }
    if (path == "api/state") {
        return Address{Served::State, path};
    }
    if (path == "api/events") {
        return Address{Served::Events, path};
    }
    return std::nullopt;
}

// Each address takes one method: the events come by POST, everything else is read by GET, and so
// by HEAD too, which asks for the same answer without its body (the connection leaves it out).
http::verb methodOf(Served served) {
    return served == Served::Events ? http::verb::post : http::verb::get;
}

// GET takes GET and HEAD; POST takes only POST.
bool takes(http::verb allowed, http::verb method) {
    return method == allowed || (allowed == http::verb::get && method == http::verb::head);
}

// For GET this says "only GET and HEAD" with Allow "GET, HEAD"; for POST, Allow is "POST" alone.
Response methodRefusal(http::verb allowed) {
    const std::string name(http::to_string(allowed));
    const bool read = allowed == http::verb::get;
    Response refusal = textAnswer(
        405, "This address takes only " + name + (read ? " and HEAD" : "") + " requests.");
    refusal.set(http::field::allow, read ? name + ", HEAD" : name);
    return refusal;
}

// The printed address with its last "/" dropped leads to the page, its query kept.
Response toThePage(std::string_view target, std::size_t keyEnd) {
    // keyEnd counts the leading "/" and the key. With key "abc", the target "/abc?x=1" and keyEnd
    // 4 give the Location "/abc/?x=1".
    Response moved =
        textAnswer(308, "Quillory's page is at this address with a \"/\" after the key.");
    moved.set(http::field::location,
              std::string(target.substr(0, keyEnd)) + "/" + std::string(target.substr(keyEnd)));
    return moved;
}

}  // namespace

// The handlers capture this and read access_, which only bind() sets. The print-copy callback
// stores ScreenExchange's copies in printCopies_.
WebServer::WebServer(ui::Application& app, ui::Notices& notices, const ui::FolderHandle& htmlFolder,
                     const ServerLimits& limits)
    : limits_(limits),
      pages_(htmlFolder),
      http_(limits_, HttpHandler{
                         [this](const RequestHead& head, const ConnectionEnds& ends) {
                             return screen(head, ends);
                         },
                         [this](Request request, Reply reply) { route(std::move(request), reply); },
                     }),
      handOff_(app, http_, limits_.patience),
      exchange_(
          app, pages_,
          [this](std::string bytes, std::string type) {
              return printCopies_.keep(std::move(bytes), std::move(type));
          },
          notices, handOff_, limits_) {}

WebServer::~WebServer() {
    stop();
}

int WebServer::bind() {
    const int port = http_.bind();
    // The port is known only once the server is bound, so access_ is made here from it.
    access_.emplace(port);
    // Asked before the io thread starts, and so before anyone can know where to connect.
    const uid_t account = ::geteuid();
    // The uid is captured by value; every launch made later receives this same function.
    whoAsks_ = [account](const ConnectionEnds& ends) { return peerAccount(ends, account); };
    unguardedReason_ = whyAccountsCannotBeTold(http_.listening(), account);
    firstLaunchPath_ = freshLaunchPath();
    // front() is the launch just made, provided no launch was made before bind.
    unguarded_ = launches_.front().unguarded();
    return port;
}

// Holds at most 16 launches: making the 17th drops the oldest, whose path then gets keyRefusal.
std::string WebServer::freshLaunchPath() {
    constexpr std::size_t kLaunchesKept = 16;
    const std::lock_guard held(launchesLock_);
    if (launches_.size() == kLaunchesKept) {
        launches_.pop_front();
    }
    return launches_
        .emplace_back(access_->pagePath(), limits_.launchLifetime, whoAsks_, unguardedReason_)
        .path();
}

// A linear search over at most 16 launches. Its callers hold launchesLock_ while they use the
// pointer it returns.
LaunchAddress* WebServer::launchHolding(std::string_view target) {
    for (LaunchAddress& launch : launches_) {
        if (launch.holds(target)) {
            return &launch;
        }
    }
    return nullptr;
}

std::optional<RequestTarget> WebServer::behindKey(const RequestHead& head) const {
    const auto inside = access_->behindKey(head.target());
    if (!inside) {
        return std::nullopt;
    }
    return RequestTarget(*inside);
}

// nullopt lets the request through to route. A key without its trailing slash passes too, so route
// can redirect it.
std::optional<Response> WebServer::screen(const RequestHead& head, const ConnectionEnds& ends) {
    if (!access_->hostAllowed(head)) {
        return textAnswer(403, "This server answers only to 127.0.0.1 and localhost.");
    }
    if (LaunchAddress::names(head.target())) {
        // The lock is held because freshLaunchPath may change launches_ at the same time.
        const std::lock_guard held(launchesLock_);
        LaunchAddress* launch = launchHolding(head.target());
        return launch != nullptr ? launch->screen(head, ends) : keyRefusal(head);
    }
    const auto target = behindKey(head);
    if (!target) {
        return access_->keyWithoutSlash(head.target()) ? std::nullopt
                                                       : std::optional(keyRefusal(head));
    }
    // Only api/ addresses require a same-origin request; the page and its files pass without that
    // check.
    if (target->path().value_or("").starts_with("api/") && !access_->sameOrigin(head)) {
        return textAnswer(403, "Only Quillory's own page may drive it.");
    }
    return std::nullopt;
}

void WebServer::route(Request request, const Reply& reply) {
    if (LaunchAddress::names(request.target())) {
        std::unique_lock held(launchesLock_);
        LaunchAddress* launch = launchHolding(request.target());
        // The answer is made under the lock, which is released before reply so that sending does
        // not hold it.
        Response answer = launch != nullptr ? launch->answer(request) : keyRefusal(request);
        held.unlock();
        return reply(std::move(answer));
    }
    const auto target = behindKey(request);
    if (!target) {
        if (!access_->keyWithoutSlash(request.target())) {
            reply(keyRefusal(request));  // the screen has refused it already
        } else if (!takes(http::verb::get, request.method())) {
            reply(methodRefusal(http::verb::get));
        } else {
            // The + 1 is the "/" in front of the key.
            reply(toThePage(request.target(), access_->key().size() + 1));
        }
        return;
    }
    // A path with a broken escape names nothing here, not the page.
    const std::string path = target->path().value_or("/");
    const auto address = addressOf(path);
    if (!address) {
        reply(notFound());
        return;
    }
    // The method is checked only for a known address, so an unknown path gets 404 whatever its
    // method.
    if (!takes(methodOf(address->served), request.method())) {
        reply(methodRefusal(methodOf(address->served)));
        return;
    }
    switch (address->served) {
        case Served::Page:
            return reply(files_.page());
        case Served::Asset:
            return reply(files_.asset(address->name));
        case Served::File:
            return reply(files_.file(address->name));
        case Served::PrintCopy:
            return reply(files_.printCopy(address->name));
        // State and Events do not reply here; ScreenExchange replies later through the hand-off.
        case Served::State:
            return exchange_.sendState(request, reply);
        case Served::Events:
            return exchange_.takeEvents(request, reply);
    }
}

}  // namespace quillory::web
