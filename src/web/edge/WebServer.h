#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>

#include "ui/Application.h"
#include "ui/Notices.h"
#include "web/edge/Access.h"
#include "web/edge/LaunchAddress.h"
#include "web/edge/PageFolder.h"
#include "web/edge/PrintCopies.h"
#include "web/edge/ScreenExchange.h"
#include "web/edge/ServedFiles.h"
#include "web/edge/UiHandOff.h"
#include "web/http/HttpServer.h"
#include "web/http/HttpTypes.h"
#include "web/http/RequestTarget.h"
#include "web/http/ServerLimits.h"

namespace quillory::web {

// The HTTP side of the front end: who may ask (Access) and where each request goes, to the
// files served (ServedFiles) or to the windows (ScreenExchange, through UiHandOff). Every address
// but the one the browser is opened on begins with this run's key, "/<key>/", the address the
// program prints; the page and the program name everything else relative to it, so that it stays
// behind the key:
//   GET  /<key>/            the page; GET /<key>/assets/... its script and style, and
//                           /<key>/assets/settings.js the program's figures that the page uses
//   GET  /<key>/html/...    the files of the folder "html"
//   GET  /<key>/printed/N   the copy of a page the program asked to print
//   GET  /<key>/api/state?version=N&page=P&noticed=K   the changes since version N (everything
//        for another N), and the notices for the page named P after the number K (see
//        PageNotices)
//   POST /<key>/api/events {version, page, noticed, events: [...]}   carries the events out,
//        then as api/state; "page" is the name the browser tab gives itself, which a mouse
//        event also carries, so that a stroke on a picture box in one tab is neither continued
//        nor ended by another (see PenHolds)
//   GET  /<key>              the printed address without its last "/": 308 to /<key>/
//   GET  /launch/<code>      the address the browser is opened on, with a code of its own in
//        place of the key: its first GET within the launch lifetime (ServerLimits) from the
//        program's own account is answered 303 to /<key>/; from then on, and for any other code,
//        method or account, it is refused as an address without the key (see LaunchAddress).
//        Each second start of the program by the same person gets a launch address of its own,
//        judged as the first.
//   HEAD wherever GET (but /launch/<code>): the head of GET's answer alone
// The answers the page relies on:
//   200 {"ended": true}  the program has ended, and only then;
//   403  a request without this run's key (as after the program was started again: the page
//        must be opened from the address the program printed; see KeyRefusal), from another
//        site, or naming another host;
//   400, 411, 413, 415, 431  a request the program will not read: malformed, framed badly, too
//        large or of the wrong type;
//   404  an address behind the key that names nothing; 405 with Allow, one that names something
//        but not for the request's method;
//   500  the program failed while answering; the body is its sentence, the reason went to its
//        standard error, and it goes on running;
//   503 with Retry-After  the windows were too busy to take the request up in time; it was not
//        carried out.
// Every refusal or failure carries the program's own sentence as plain text, but for the page a
// browser's tab gets without the key. No answer sets a cookie, and none names the page it
// answers to another (Referrer-Policy), so the key leaves the program only in the address it
// printed.
class WebServer {
  public:
    WebServer(ui::Application& app, ui::Notices& notices, const ui::FolderHandle& htmlFolder,
              const ServerLimits& limits);
    // Stops serving first: the io thread routes into every part below.
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    // Binds 127.0.0.1 on a free port; returns it.
    int bind();
    // Serves from a thread of its own until stop().
    void start() { http_.start(); }
    void stop() { http_.stop(); }

    const Access& access() const { return *access_; }
    // The address to open the browser on, "/launch/<code>", behind the server's origin.
    const std::string& launchPath() const { return firstLaunchPath_; }
    // A new launch address, for a second start of the program: good for its own one use within
    // the launch lifetime, as the first is. After bind(); any thread.
    std::string freshLaunchPath();
    // Why the launch address cannot keep other accounts out, as a sentence; see LaunchAddress.
    // Nothing before bind().
    const std::optional<std::string>& launchUnguarded() const { return unguarded_; }
    // A page asked for the screen or sent events no longer than `span` ago.
    bool pageAskedWithin(std::chrono::milliseconds span) const {
        return exchange_.pageAskedWithin(span);
    }

  private:
    std::optional<Response> screen(const RequestHead& head, const ConnectionEnds& ends);
    // The request's target as the page names it, behind the key; nothing without this run's key.
    std::optional<RequestTarget> behindKey(const RequestHead& head) const;
    void route(Request request, const Reply& reply);

    ServerLimits limits_;
    PageFolder pages_;
    PrintCopies printCopies_;
    ServedFiles files_{pages_, printCopies_, limits_};
    std::optional<Access> access_;
    // The launch address that `target` names, if it is one given out; with launchesLock_ held.
    LaunchAddress* launchHolding(std::string_view target);

    // The launch addresses given out, the newest last, no more than a few of them: one that
    // falls off would have run out long before in any person's use.
    std::mutex launchesLock_;
    std::deque<LaunchAddress> launches_;
    std::string firstLaunchPath_;
    std::optional<std::string> unguarded_;
    LaunchAddress::PeerQuestion whoAsks_;
    std::optional<std::string> unguardedReason_;
    HttpServer http_;
    UiHandOff handOff_;
    ScreenExchange exchange_;
};

}  // namespace quillory::web
