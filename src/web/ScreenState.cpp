#include "web/ScreenState.h"

#include <array>
#include <cstdio>
#include <optional>

#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/Frame.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Line.h"
#include "ui/OptionButton.h"
#include "ui/PictureBox.h"
#include "ui/Shape.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/WebBrowser.h"
#include "web/Encoding.h"

namespace quillory::web {

namespace {

std::string colourText(ui::Colour colour) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%06X", colour & 0xFFFFFFU);
    return text.data();
}

std::optional<std::string> optionalColour(std::optional<ui::Colour> colour) {
    return colour ? std::optional(colourText(*colour)) : std::nullopt;
}

const char* kindName(ui::ControlKind kind) {
    switch (kind) {
        case ui::ControlKind::Label:
            return "label";
        case ui::ControlKind::CommandButton:
            return "button";
        case ui::ControlKind::CheckBox:
            return "checkbox";
        case ui::ControlKind::OptionButton:
            return "option";
        case ui::ControlKind::ComboBox:
            return "combo";
        case ui::ControlKind::TextBox:
            return "text";
        case ui::ControlKind::Frame:
            return "frame";
        case ui::ControlKind::Image:
            return "image";
        case ui::ControlKind::Line:
            return "line";
        case ui::ControlKind::Shape:
            return "shape";
        case ui::ControlKind::TabControl:
            return "tabs";
        case ui::ControlKind::WebBrowser:
            return "browser";
        case ui::ControlKind::PictureBox:
            return "picture";
    }
    return "unknown";
}

const char* alignmentName(ui::Alignment alignment) {
    switch (alignment) {
        case ui::Alignment::Left:
            return "left";
        case ui::Alignment::Right:
            return "right";
        case ui::Alignment::Centre:
            return "centre";
    }
    return "left";
}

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

const char* figureName(ui::Shape::Figure figure) {
    switch (figure) {
        case ui::Shape::Figure::Rectangle:
            return "rectangle";
        case ui::Shape::Figure::Square:
            return "square";
        case ui::Shape::Figure::Oval:
            return "oval";
        case ui::Shape::Figure::Circle:
            return "circle";
        case ui::Shape::Figure::RoundedRectangle:
            return "rounded-rectangle";
        case ui::Shape::Figure::RoundedSquare:
            return "rounded-square";
    }
    return "rectangle";
}

void writeDots(JsonText& out, const ui::PictureBox& box, std::size_t first) {
    out.beginArray();
    const auto& all = box.dots();
    for (std::size_t i = first; i < all.size(); ++i) {
        const auto& dot = all[i];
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
    out.key("kind").value(kindName(control.kind()));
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
    switch (control.kind()) {
        case ui::ControlKind::Label: {
            const auto& label = static_cast<const ui::Label&>(control);
            out.key("caption").value(displayText(label.caption()));
            out.key("alignment").value(alignmentName(label.alignment()));
            out.key("transparent").value(label.transparent());
            out.key("autoSize").value(label.autoSize());
            break;
        }
        case ui::ControlKind::CommandButton:
            out.key("caption").value(
                displayText(static_cast<const ui::CommandButton&>(control).caption()));
            break;
        case ui::ControlKind::CheckBox: {
            const auto& box = static_cast<const ui::CheckBox&>(control);
            out.key("caption").value(displayText(box.caption()));
            out.key("value").value(box.value());
            break;
        }
        case ui::ControlKind::OptionButton: {
            const auto& option = static_cast<const ui::OptionButton&>(control);
            out.key("caption").value(displayText(option.caption()));
            out.key("value").value(option.value());
            break;
        }
        case ui::ControlKind::ComboBox: {
            const auto& combo = static_cast<const ui::ComboBox&>(control);
            out.key("items").beginArray();
            for (const auto& item : combo.items()) {
                out.value(displayText(item));
            }
            out.endArray();
            out.key("index").value(combo.listIndex());
            break;
        }
        case ui::ControlKind::TextBox: {
            const auto& box = static_cast<const ui::TextBox&>(control);
            out.key("text").value(editableText(box.text()));
            out.key("alignment").value(alignmentName(box.alignment()));
            out.key("maxLength").value(box.maxLength());
            break;
        }
        case ui::ControlKind::Frame: {
            const auto& frame = static_cast<const ui::Frame&>(control);
            out.key("caption").value(displayText(frame.caption()));
            out.key("bordered").value(frame.bordered());
            break;
        }
        case ui::ControlKind::Image:
            out.key("picture").value(
                pages_.addressOfName(static_cast<const ui::Image&>(control).picture()));
            break;
        case ui::ControlKind::Line: {
            const auto& line = static_cast<const ui::Line&>(control);
            const auto& ends = line.ends();
            out.key("ends").beginArray().value(ends.x1).value(ends.y1).value(ends.x2).value(
                ends.y2);
            out.endArray();
            out.key("borderWidth").value(line.borderWidth());
            break;
        }
        case ui::ControlKind::Shape: {
            const auto& shape = static_cast<const ui::Shape&>(control);
            out.key("figure").value(figureName(shape.figure()));
            out.key("fill").value(optionalColour(shape.fillColour()));
            out.key("borderWidth").value(shape.borderWidth());
            break;
        }
        case ui::ControlKind::TabControl: {
            const auto& tabs = static_cast<const ui::TabControl&>(control);
            out.key("captions").beginArray();
            for (int tab = 0; tab < ui::TabControl::tabCount; ++tab) {
                out.value(displayText(tabs.tabCaption(tab)));
            }
            out.endArray();
            out.key("current").value(tabs.currentTab());
            break;
        }
        case ui::ControlKind::WebBrowser: {
            const auto& view = static_cast<const ui::WebBrowser&>(control);
            out.key("page").value(view.location() ? pages_.addressOfPath(*view.location())
                                                  : std::nullopt);
            out.key("loads").value(view.loadCount());
            break;
        }
        case ui::ControlKind::PictureBox:
            out.key("drawWidth").value(static_cast<const ui::PictureBox&>(control).drawWidth());
            break;
    }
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
            described.drawings[control] = {box.erasures(), box.dots().size()};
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
            const std::size_t first = reset ? 0 : drawn.dots;
            if (reset || first != box.dots().size()) {
                drawings.key(editableText(box.name())).beginObject();
                drawings.key("reset").value(reset).key("dots");
                writeDots(drawings, box, first);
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
