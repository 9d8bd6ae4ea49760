#pragma once

#include <chrono>
#include <functional>

#include "ui/Application.h"
#include "web/http/HttpHandler.h"
#include "web/http/HttpServer.h"
#include "web/http/HttpTypes.h"

namespace quillory::web {

// The answer to a request made once the program has ended, and only then.
Response endedAnswer();

// The way a request's work reaches the user-interface thread and its answer comes back: the
// work is offered to the windows' message loop, and its answer goes to the io thread as one
// handler queued with the network's own work.
class UiHandOff {
  public:
    UiHandOff(ui::Application& app, HttpServer& http, std::chrono::milliseconds patience);

    // Hands `work` to the user-interface thread and answers with what it returns; answers
    // "ended" when the program is over, 503 when the windows are too busy to take it up within
    // the patience, 500 when the work fails.
    void answer(const Reply& reply, std::function<Response()> work);

  private:
    ui::Application& app_;
    HttpServer& http_;
    std::chrono::milliseconds patience_;
};

}  // namespace quillory::web
