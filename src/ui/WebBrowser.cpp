#include "ui/WebBrowser.h"

#include <fstream>
#include <iterator>

#include "ui/Application.h"
#include "ui/Form.h"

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
    std::ifstream file(*location_, std::ios::binary);
    if (!file) {
        shownPage_.reset();
        return;
    }
    shownPage_.emplace(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace quillory::ui
