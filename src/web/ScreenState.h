#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/Notices.h"
#include "web/JsonText.h"
#include "web/PageFolder.h"
#include "web/PrintCopies.h"

namespace quillory::web {

// What the browser must draw: every window on screen with all its controls, as JSON text. It
// remembers what it last described, so that a browser that saw that can be sent only what changed
// since. Lives on the user-interface thread: every call reads the windows.
class ScreenState {
  public:
    ScreenState(ui::Application& app, ui::Notices& notices, const PageFolder& pages,
                PrintCopies& printCopies);

    // The screen as it is now. When `seenVersion` is the version last described, only what
    // changed since ("full": false); otherwise everything ("full": true). Pending notices (print,
    // beep, pause, message) go with it, in the order they were asked for; a print names the
    // address of its page's copy.
    std::string changesSince(long long seenVersion);

  private:
    struct Drawing {
        int erasures = 0;
        std::uint64_t lastSerial = 0;
    };
    struct Described {
        std::string window;                 // the window's own properties
        std::vector<std::string> controls;  // in the window's order of controls
        std::map<const ui::Control*, Drawing> drawings;
    };

    Described describeWindow(const ui::Form& form) const;
    std::string describeControl(const ui::Control& control) const;
    void writeNotices(JsonText& out);

    ui::Application& app_;
    ui::Notices& notices_;
    const PageFolder& pages_;
    PrintCopies& printCopies_;
    long long version_ = 0;
    std::vector<std::string> order_;
    std::map<std::string, Described> windows_;
};

}  // namespace quillory::web
