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

// The page's module "settings.js": the program's own figures that the page must agree with
// (twips to a pixel, the default button face, the most events one request may carry, how often
// it asks for changes), written from the constants the program uses so that the page never holds
// a copy.
std::string pageSettingsModule(const ServerLimits& limits);

}  // namespace quillory::web
