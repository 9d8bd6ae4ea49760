#include "web/edge/ServedFiles.h"

#include <string>
#include <utility>

#include "web/edge/PageSettings.h"
#include "web/edge/WebAssets.h"
#include "web/http/HttpAnswers.h"

namespace quillory::web {

namespace {

// Every page the front end makes itself may be shown only as the top page, never in a frame.
constexpr const char* kOwnPagePolicy =
    "default-src 'self'; img-src 'self' data:; frame-ancestors 'none'";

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
    // The pages are the program's own, but a picture opened on its own runs no script.
    const bool picture = file->type.starts_with("image/");
    Response response = answer(200, std::move(file->bytes), file->type);
    response.set("Content-Security-Policy",
                 picture ? "default-src 'none'; style-src 'unsafe-inline'; frame-ancestors 'self'"
                         : "frame-ancestors 'self'");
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
    response.set("Content-Security-Policy", "frame-ancestors 'self'");
    return response;
}

}  // namespace quillory::web
