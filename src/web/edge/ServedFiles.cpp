#include "web/edge/ServedFiles.h"

#include <string>
#include <string_view>
#include <utility>

#include "web/edge/PageSettings.h"
#include "web/edge/WebAssets.h"
#include "web/http/HttpAnswers.h"

namespace quillory::web {

namespace {

// Every page the front end makes itself may be shown only as the top page, never in a frame.
constexpr const char* kOwnPagePolicy =
    "default-src 'self'; img-src 'self' data:; frame-ancestors 'none'";

// The policy of a page of the folder "html" or a copy for printing, in its sandbox
// (PageSettings.h), which the screen's frames that show it name too. Script is forbidden besides,
// for a browser that would not know the sandbox.
std::string framedPagePolicy(std::string_view sandbox) {
    return "sandbox " + std::string(sandbox) + "; script-src 'none'; frame-ancestors 'self'";
}

// A picture opened on its own runs no script either, and takes nothing from elsewhere.
constexpr const char* kPicturePolicy =
    "default-src 'none'; style-src 'unsafe-inline'; frame-ancestors 'self'";

}  // namespace

Response notFound() {
    return textAnswer(404, "Not found.");
}

ServedFiles::ServedFiles(const PageFolder& pages, const PrintCopies& printCopies,
                         const ServerLimits& limits)
    : pages_(pages), printCopies_(printCopies), limits_(limits) {}

Response ServedFiles::page() const {
    const auto page = webAsset("index.html");
    Response response = answer(200, std::string(page->body), page->type);
    response.set("Content-Security-Policy", kOwnPagePolicy);
    return response;
}

Response ServedFiles::asset(std::string_view name) const {
    if (name == kPageSettingsName) {
        return answer(200, pageSettingsModule(limits_), kScriptType);
    }
    const auto asset = webAsset(name);
    if (!asset) {
        return notFound();
    }
    Response response = answer(200, std::string(asset->body), asset->type);
    if (asset->type.starts_with("text/html")) {
        response.set("Content-Security-Policy", kOwnPagePolicy);
    }
    return response;
}

Response ServedFiles::file(std::string_view relative) const {
    auto file = pages_.serve(relative);
    if (!file) {
        return notFound();
    }
    const bool picture = file->type.starts_with("image/");
    Response response = answer(200, std::move(file->bytes), file->type);
    response.set("Content-Security-Policy",
                 picture ? std::string(kPicturePolicy) : framedPagePolicy(kPageSandbox));
    return response;
}

Response ServedFiles::printCopy(std::string_view number) const {
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) {
        return notFound();
    }
    auto copy = printCopies_.find(number);
    if (!copy) {
        return textAnswer(404, "That print is over; ask for it again.");
    }
    Response response = answer(200, std::move(copy->bytes), copy->type);
    response.set("Content-Security-Policy", framedPagePolicy(kPrintCopySandbox));
    return response;
}

}  // namespace quillory::web
