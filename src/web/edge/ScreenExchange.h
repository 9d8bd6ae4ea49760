#pragma once

#include <atomic>
#include <chrono>
#include <string>

#include "ui/Application.h"
#include "ui/Notices.h"
#include "web/edge/UiHandOff.h"
#include "web/http/HttpHandler.h"
#include "web/http/HttpTypes.h"
#include "web/http/ServerLimits.h"
#include "web/screen/JsonText.h"
#include "web/screen/PageAddresses.h"
#include "web/screen/PageNotices.h"
#include "web/screen/PenHolds.h"
#include "web/screen/ScreenState.h"

namespace quillory::web {

// The page's two questions of the windows: what changed since the version it has (api/state),
// and "carry out these events, then tell me what changed" (api/events). Each is answered on the
// user-interface thread, with the notices the asking page is yet to carry out.
class ScreenExchange {
  public:
    ScreenExchange(ui::Application& app, const PageAddresses& pages,
                   PageNotices::KeepPrintCopy keepPrintCopy, ui::Notices& notices,
                   UiHandOff& handOff, const ServerLimits& limits);

    void sendState(const Request& request, const Reply& reply);
    void takeEvents(const Request& request, const Reply& reply);

    // A page asked for the screen or sent events no longer than `span` ago.
    bool pageAskedWithin(std::chrono::milliseconds span) const;

  private:
    // The screen's changes since `seen` and the page's notices, into the object `out` has begun.
    void writeAnswer(JsonText& out, long long seen, const std::string& page);
    void notePageRequest();

    ui::Application& app_;
    UiHandOff& handOff_;
    const ServerLimits& limits_;
    ScreenState screen_;   // only ever used on the user-interface thread
    PageNotices notices_;  // likewise
    PenHolds pens_;        // likewise
    // When a page last asked, on the steady clock.
    std::atomic<std::chrono::steady_clock::rep> lastPageRequest_{0};
};

}  // namespace quillory::web
