#include "ui/WebBrowser.h"

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Services.h"

namespace quillory::ui {

void WebBrowser::navigate(std::filesystem::path page) {
    form().app().post([this, page = std::move(page)] {
        location_ = page;
        loadPage(Load::Kind::Navigate);
    });
}

void WebBrowser::refresh() {
    form().app().post([this] {
        if (location_) {
            loadPage(Load::Kind::Refresh);
        }
    });
}

void WebBrowser::loadPage(Load::Kind kind) {
    history_.push_back({kind, *location_});
    shownPage_ = copyOfPage(*location_);
}

}  // namespace quillory::ui
