#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "web/http/ServerLimits.h"

namespace quillory::web {

// The page's module of that name, among its assets.
inline constexpr std::string_view kPageSettingsName = "settings.js";

// How often an idle page asks for the screen's changes.
inline constexpr std::chrono::milliseconds kPagePollInterval{1000};

// The pages of the folder "html" hold no script, and whatever a file there holds must run none in
// the screen's origin, shown in a view or opened by its address: the folder's files may have come
// from elsewhere. They are served in a sandbox, and the screen's frames that show them are
// sandboxes of the same kind. Each keeps the page's origin, so that the screen can set the page in
// its font (frames.js). A page's links open their sites in tabs of their own, as a person opens
// them; a copy for printing lets the screen print it.
inline constexpr std::string_view kPageSandbox =
    "allow-same-origin allow-popups allow-popups-to-escape-sandbox";
inline constexpr std::string_view kPrintCopySandbox = "allow-same-origin allow-modals";

// The page's module "settings.js": the program's own figures that the page must agree with
// (twips to a pixel, the default button face, the most events one request may carry, how often
// it asks for changes, the longest a request of it waits for the windows before it is answered
// that they are busy, the sandboxes of the frames that show pages), written from the constants
// the program uses so that the page, and the tests that wait as it waits, never hold a copy.
std::string pageSettingsModule(const ServerLimits& limits);

}  // namespace quillory::web
