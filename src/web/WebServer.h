#pragma once

#include <httplib.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "ui/Application.h"
#include "ui/Notices.h"
#include "web/Access.h"
#include "web/BoundedHttpServer.h"
#include "web/PageFolder.h"
#include "web/PrintCopies.h"
#include "web/ScreenState.h"
#include "web/ServerLimits.h"

namespace quillory::web {

// The HTTP side of the front end: who may ask (Access), what is served and how an event
// travels to the user-interface thread and its changes come back.
//   GET  /?token=...       sets the token's cookie and sends the browser on to /
//   GET  /                 the page; GET /assets/... its script and style
//   GET  /html/...         the files of the folder "html"
//   GET  /printed/N        the copy of a page the program asked to print
//   GET  /api/state?version=N        the changes since version N (everything for another N)
//   POST /api/events {version, events: [...]}   carries the events out, then as /api/state
// A program that has ended answers {"ended": true}; one whose windows are too busy to take a
// request up in time answers 503.
class WebServer {
  public:
    WebServer(ui::Application& app, ui::Notices& notices, const std::filesystem::path& htmlFolder,
              const ServerLimits& limits);

    // Binds 127.0.0.1 on a free port; returns it.
    int bind();
    // Serves until stop(); runs on a thread of the caller's.
    void serve();
    bool running() const { return http_.is_running(); }
    void stop() { http_.stop(); }

    const Access& access() const { return *access_; }

  private:
    void setUpRoutes();
    httplib::Server::HandlerResponse screen(const httplib::Request& request,
                                            httplib::Response& response);
    bool refuseUnboundedBody(const httplib::Request& request, httplib::Response& response);
    void sendPage(const httplib::Request& request, httplib::Response& response);
    void sendAsset(const httplib::Request& request, httplib::Response& response);
    void sendFile(const httplib::Request& request, httplib::Response& response);
    void sendPrintCopy(const httplib::Request& request, httplib::Response& response);
    void sendState(const httplib::Request& request, httplib::Response& response);
    void takeEvents(const httplib::Request& request, httplib::Response& response);
    // Runs `work` on the user-interface thread; answers "ended" when the program is over.
    void answerFromLoop(httplib::Response& response,
                        const std::function<std::optional<std::string>()>& work);

    ui::Application& app_;
    PageFolder pages_;
    PrintCopies printCopies_;
    ScreenState screen_;  // only ever used on the user-interface thread
    ServerLimits limits_;
    std::optional<Access> access_;
    BoundedHttpServer http_;
};

}  // namespace quillory::web
