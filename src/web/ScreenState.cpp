#include "web/ScreenState.h"

#include "ui/PictureBox.h"
#include "web/ColourText.h"
#include "web/ControlKinds.h"
#include "web/Encoding.h"

namespace quillory::web {

namespace {

const char* borderName(ui::BorderStyle border) {
    switch (border) {
        case ui::BorderStyle::None:
            return "none";
        case ui::BorderStyle::FixedSingle:
            return "fixed";
        case ui::BorderStyle::Sizable:
            return "sizable";
        case ui::BorderStyle::FixedDialog:
            return "dialog";
    }
    return "sizable";
}

void writeDots(JsonText& out, const std::vector<ui::Drawing::Dot>& dots) {
    out.beginArray();
    for (const auto& dot : dots) {
        out.beginArray()
            .value(static_cast<double>(dot.x))
            .value(static_cast<double>(dot.y))
            .value(dot.width)
            .value(colourText(dot.colour))
            .endArray();
    }
    out.endArray();
}

}  // namespace

ScreenState::ScreenState(ui::Application& app, ui::Notices& notices, const PageFolder& pages,
                         PrintCopies& printCopies)
    : app_(app), notices_(notices), pages_(pages), printCopies_(printCopies) {}

std::string ScreenState::describeControl(const ui::Control& control) const {
    const ui::Font& font = control.font();
    JsonText out;
    out.beginObject();
    out.key("name").value(editableText(control.name()));
    const KindHandling& kind = kindHandling(control.kind());
    out.key("kind").value(kind.name);
    out.key("container");
    if (control.container() != nullptr) {
        out.value(editableText(control.container()->name()));
    } else {
        out.null();
    }
    out.key("tab").value(control.tab());
    out.key("left").value(control.left());
    out.key("top").value(control.top());
    out.key("width").value(control.width());
    out.key("height").value(control.height());
    out.key("visible").value(control.effectivelyVisible());
    out.key("enabled").value(control.effectivelyEnabled());
    out.key("focused").value(control.hasFocus());
    out.key("font").beginObject();
    out.key("name").value(displayText(font.name));
    out.key("size").value(font.size);
    out.key("bold").value(font.bold);
    out.key("italic").value(font.italic);
    out.key("underline").value(font.underline);
    out.endObject();
    out.key("fore").value(optionalColour(control.foreColour()));
    out.key("back").value(optionalColour(control.backColour()));
    kind.describe(control, pages_, out);
    out.endObject();
    return out.take();
}

ScreenState::Described ScreenState::describeWindow(const ui::Form& form) const {
    Described described;
    JsonText window;
    window.beginObject();
    window.key("caption").value(displayText(form.caption()));
    window.key("left").value(form.left());
    window.key("top").value(form.top());
    window.key("width").value(form.width());
    window.key("height").value(form.height());
    window.key("border").value(borderName(form.borderStyle()));
    window.key("closeBox").value(form.hasCloseBox());
    window.key("centred").value(form.centred());
    window.key("back").value(colourText(form.backColour()));
    window.key("picture").value(pages_.addressOfName(form.picture()));
    window.endObject();
    described.window = window.take();
    described.controls.reserve(form.controls().size());
    for (const ui::Control* control : form.controls()) {
        described.controls.push_back(describeControl(*control));
        if (control->kind() == ui::ControlKind::PictureBox) {
            const auto& box = static_cast<const ui::PictureBox&>(*control);
            described.drawings[control] = {box.erasures(), box.drawing().lastSerial()};
        }
    }
    return described;
}

std::string ScreenState::changesSince(long long seenVersion) {
    const bool full = seenVersion != version_;
    std::vector<std::string> order;
    std::map<std::string, Described> windows;
    JsonText changed;
    changed.beginObject();
    bool anything = full;

    for (const ui::Form* form : app_.zOrder()) {
        order.push_back(form->name());
        Described now = describeWindow(*form);
        const auto before = full ? windows_.end() : windows_.find(form->name());
        const bool fresh = before == windows_.end();
        JsonText change;
        change.beginObject();
        bool changes = false;
        if (fresh || before->second.window != now.window) {
            change.key("window").raw(now.window);
            changes = true;
        }
        JsonText controls;
        controls.beginArray();
        bool anyControl = false;
        JsonText drawings;
        drawings.beginObject();
        bool anyDrawing = false;
        const auto& all = form->controls();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (fresh || before->second.controls[i] != now.controls[i]) {
                controls.raw(now.controls[i]);
                anyControl = true;
            }
            if (all[i]->kind() != ui::ControlKind::PictureBox) {
                continue;
            }
            const auto& box = static_cast<const ui::PictureBox&>(*all[i]);
            const Drawing drawn = fresh ? Drawing{} : before->second.drawings.at(all[i]);
            const bool reset = fresh || drawn.erasures != box.erasures();
            const std::uint64_t since = reset ? 0 : drawn.lastSerial;
            if (reset || since != box.drawing().lastSerial()) {
                drawings.key(editableText(box.name())).beginObject();
                drawings.key("reset").value(reset).key("dots");
                writeDots(drawings, box.drawing().dotsSince(since));
                drawings.endObject();
                anyDrawing = true;
            }
        }
        if (anyControl) {
            change.key("controls").raw(controls.endArray().text());
            changes = true;
        }
        if (anyDrawing) {
            change.key("drawings").raw(drawings.endObject().text());
            changes = true;
        }
        if (changes) {
            changed.key(editableText(form->name())).raw(change.endObject().text());
            anything = true;
        }
        windows.emplace(form->name(), std::move(now));
    }
    changed.endObject();
    anything = anything || order != order_;
    if (anything) {
        ++version_;
    }
    order_ = std::move(order);
    windows_ = std::move(windows);

    JsonText out;
    out.beginObject();
    out.key("version").value(version_);
    out.key("full").value(full);
    out.key("order").beginArray();
    for (const auto& name : order_) {
        out.value(editableText(name));
    }
    out.endArray();
    out.key("active");
    if (const ui::Form* active = app_.activeForm()) {
        out.value(editableText(active->name()));
    } else {
        out.null();
    }
    out.key("windows").raw(changed.text());
    out.key("notices");
    writeNotices(out);
    out.endObject();
    return out.take();
}

void ScreenState::writeNotices(JsonText& out) {
    out.beginArray();
    for (ui::Notice& notice : notices_.takeAll()) {
        switch (notice.kind) {
            case ui::Notice::Kind::Print:
                // Only the program's own pages are printed.
                if (pages_.addressOfPath(notice.page)) {
                    const std::string address = printCopies_.keep(
                        std::move(notice.copy), PageFolder::contentType(notice.page));
                    out.beginObject().key("kind").value("print").key("page").value(address);
                    out.endObject();
                }
                break;
            case ui::Notice::Kind::Beep:
                out.beginObject().key("kind").value("beep").endObject();
                break;
            case ui::Notice::Kind::Pause:
                out.beginObject().key("kind").value("pause");
                out.key("milliseconds").value(int{notice.milliseconds});
                out.endObject();
                break;
            case ui::Notice::Kind::Message:
                out.beginObject().key("kind").value("message");
                out.key("text").value(displayText(notice.text));
                out.key("title").value(displayText(notice.title));
                out.endObject();
                break;
        }
    }
    out.endArray();
}

}  // namespace quillory::web
