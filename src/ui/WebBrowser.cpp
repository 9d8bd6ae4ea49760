#include "ui/WebBrowser.h"

#include "ui/Application.h"
#include "ui/Form.h"

namespace quillory::ui {

void WebBrowser::navigate(FolderFile page) {
    ++queuedLoads_;
    form().app().post([this, page = std::move(page)] {
        --queuedLoads_;
        page_ = page;
        ++navigations_;
        markChanged();
        loadPage();
    });
}

void WebBrowser::refresh() {
    ++queuedLoads_;
    form().app().post([this] {
        --queuedLoads_;
        if (page_) {
            ++refreshes_;
            markChanged();
            loadPage();
        }
    });
}

void WebBrowser::loadPage() {
    // A load overtaken by another of the same view reads nothing, as a browser drops a
    // navigation the next one replaces: the page is read once, by the last.
    if (queuedLoads_ != 0) {
        return;
    }
    form().app().afterAction([this] { readPage(); });
}

void WebBrowser::readPage() {
    FileContents contents = page_->read();
    if (!contents.read()) {
        shownPage_.reset();
        loadFailure_ = "The page \"" + page_->path().filename().string() +
                       "\" cannot be shown: " + contents.failure + ".";
        return;
    }
    loadFailure_.clear();
    shownPage_ = std::move(contents.bytes);
}

}  // namespace quillory::ui
