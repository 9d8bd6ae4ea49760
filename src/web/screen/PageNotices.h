#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "ui/Notices.h"
#include "web/screen/JsonText.h"
#include "web/screen/PageAddresses.h"

namespace quillory::web {

// The notices (print, beep, pause, message) that each browser page is yet to carry out, by the
// name the page gives itself. A notice goes to the page whose events raised it; one the program
// raised by itself goes to the page last used (before any was used, to the first that asks). Every
// answer to that page carries it, numbered, until the page says it has carried it out, so an
// answer lost on its way loses none. A page unheard for long has been closed or reloaded: its
// notices go to the next page that asks. Lives on the user-interface thread.
class PageNotices {
  public:
    using Clock = std::chrono::steady_clock;
    // Longer than any open page goes without asking, even a browser's background tab.
    static constexpr std::chrono::seconds kPageGoneAfter{90};
    // The most notices kept for pages that do not take them; the oldest go first.
    static constexpr std::size_t kMostKept = 64;

    // Keeps the copy of a page to be printed, to be served as `type`, and returns its address.
    using KeepPrintCopy = std::function<std::string(std::string bytes, std::string type)>;

    PageNotices(ui::Notices& raised, const PageAddresses& pages, KeepPrintCopy keepPrintCopy);

    // `page` asks, having carried out its notices up to the number `carriedOut`: those are
    // forgotten, and the notices the program raised by itself since the last request are handed
    // out.
    void heard(const std::string& page, long long carriedOut, Clock::time_point now);
    // The notices raised by the events `page` sent go to it, the page last used.
    void takeRaisedBy(const std::string& page);
    // The page's notices yet to be carried out, as a JSON list, each with its number, in the order
    // they were raised.
    void write(const std::string& page, JsonText& out) const;

  private:
    struct Kept {
        long long number;
        std::string page;
        ui::Notice notice;
        std::string printAddress;  // where a print's copy is served
    };
    // Keeps the notices the program raised since the last call for `page`, numbered.
    void address(const std::string& page);
    static void writeNotice(JsonText& out, const Kept& kept);

    ui::Notices& raised_;
    const PageAddresses& pages_;
    KeepPrintCopy keepPrintCopy_;
    std::deque<Kept> kept_;  // in the order of their numbers
    std::map<std::string, Clock::time_point> lastHeard_;
    std::string lastUsed_;
    long long lastNumber_ = 0;
};

}  // namespace quillory::web
