#include "ui/WebBrowser.h"

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Services.h"

namespace quillory::ui {

void WebBrowser::navigate(std::filesystem::path page) {
    ++queuedLoads_;
    form().app().post([this, page = std::move(page)] {
        --queuedLoads_;
        location_ = page;
        loadPage(Load::Kind::Navigate);
    });
}

void WebBrowser::refresh() {
    ++queuedLoads_;
    form().app().post([this] {
        --queuedLoads_;
        if (location_) {
            loadPage(Load::Kind::Refresh);
        }
    });
}

void WebBrowser::loadPage(Load::Kind kind) {
    history_.push_back({kind, *location_});
    // A load overtaken by another of the same view reads nothing, as a browser drops a
    // navigation the next one replaces: the page is read once, by the last.
    if (queuedLoads_ == 0) {
        shownPage_ = copyOfPage(*location_);
    }
}

}  // namespace quillory::ui
