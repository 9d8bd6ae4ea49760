/*
 * Numbers every notice the program raises and keeps it in one queue, with the page it is meant
 * for, until that page reports having carried it out. heard() first forgets stale pages and
 * finished notices, then hands the notices of pages no longer heard to the asking page, then takes
 * in newly raised ones. write() emits one page's share. All numbers come from one counter, so the
 * queue stays in number order across pages.
 */
#include "web/screen/PageNotices.h"

#include <algorithm>
#include <utility>

#include "web/screen/Encoding.h"

namespace quillory::web {

PageNotices::PageNotices(ui::Notices& raised, const PageAddresses& pages,
                         KeepPrintCopy keepPrintCopy)
    : raised_(raised), pages_(pages), keepPrintCopy_(std::move(keepPrintCopy)) {}

void PageNotices::heard(const std::string& page, long long carriedOut, Clock::time_point now) {
    lastHeard_[page] = now;
    // The asking page was just stamped with now, so it never drops here; any other page silent for
    // more than kPageGoneAfter does.
    std::erase_if(lastHeard_,
                  [&](const auto& heard) { return now - heard.second > kPageGoneAfter; });
    std::erase_if(kept_,
                  [&](const Kept& kept) { return kept.page == page && kept.number <= carriedOut; });
    // The notices of a page that is gone go to this one, after those it has, as if raised now.
    const auto orphans = std::stable_partition(kept_.begin(), kept_.end(), [&](const Kept& kept) {
        return lastHeard_.contains(kept.page);
    });
    for (auto orphan = orphans; orphan != kept_.end(); ++orphan) {
        orphan->number = ++lastNumber_;
        orphan->page = page;
    }
    // Notices raised without any page's events go to the last page used while it is still heard,
    // otherwise to the page asking.
    address(lastHeard_.contains(lastUsed_) ? lastUsed_ : page);
}

void PageNotices::takeRaisedBy(const std::string& page) {
    lastUsed_ = page;
    address(page);
}

void PageNotices::address(const std::string& page) {
    for (ui::Notice& notice : raised_.takeAll()) {
        std::string printAddress;
        if (notice.kind == ui::Notice::Kind::Print) {
            // Only the program's own pages are printed.
            if (!pages_.addressOfPath(notice.page)) {
                continue;
            }
            // The page's bytes are moved into the keeper, which returns the address its copy is
            // served at; the type comes from the page file's extension.
            printAddress =
                keepPrintCopy_(std::move(notice.copy), PageAddresses::contentType(notice.page));
        }
        kept_.push_back({++lastNumber_, page, std::move(notice), std::move(printAddress)});
    }
    // The trimming ignores which page a notice belongs to: with 65 kept, the front one, the lowest
    // number, is dropped.
    while (kept_.size() > kMostKept) {
        kept_.pop_front();
    }
}

void PageNotices::write(const std::string& page, JsonText& out) const {
    out.beginArray();
    for (const Kept& kept : kept_) {
        if (kept.page == page) {
            writeNotice(out, kept);
        }
    }
    out.endArray();
}

void PageNotices::writeNotice(JsonText& out, const Kept& kept) {
    const ui::Notice& notice = kept.notice;
    out.beginObject().key("number").value(kept.number).key("kind");
    switch (notice.kind) {
        case ui::Notice::Kind::Print:
            out.value("print").key("page").value(kept.printAddress);
            break;
        case ui::Notice::Kind::Beep:
            out.value("beep");
            break;
        case ui::Notice::Kind::Pause:
            out.value("pause").key("milliseconds").value(int{notice.milliseconds});
            break;
        case ui::Notice::Kind::Message:
            out.value("message");
            out.key("text").value(displayText(notice.text));
            out.key("title").value(displayText(notice.title));
            break;
    }
    out.endObject();
}

}  // namespace quillory::web
