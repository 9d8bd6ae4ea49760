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

using nlohmann::json;

namespace {

std::string colourText(ui::Colour colour) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%06X", colour & 0xFFFFFFU);
    return text.data();
}

json optionalColour(std::optional<ui::Colour> colour) {
    return colour ? json(colourText(*colour)) : json(nullptr);
}

json optionalText(const std::optional<std::string>& text) {
    return text ? json(*text) : json(nullptr);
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

json dotsFrom(const ui::PictureBox& box, std::size_t first) {
    json dots = json::array();
    const auto& all = box.dots();
    for (std::size_t i = first; i < all.size(); ++i) {
        const auto& dot = all[i];
        dots.push_back(json::array({dot.x, dot.y, dot.width, colourText(dot.colour)}));
    }
    return dots;
}

}  // namespace

ScreenState::ScreenState(ui::Application& app, ui::Notices& notices, const PageFolder& pages)
    : app_(app), notices_(notices), pages_(pages) {}

json ScreenState::describeControl(const ui::Control& control) const {
    const ui::Font& font = control.font();
    json out = {
        {"name", editableText(control.name())},
        {"kind", kindName(control.kind())},
        {"container",
         control.container() ? json(editableText(control.container()->name())) : json(nullptr)},
        {"tab", control.tab()},
        {"left", control.left()},
        {"top", control.top()},
        {"width", control.width()},
        {"height", control.height()},
        {"visible", control.effectivelyVisible()},
        {"enabled", control.effectivelyEnabled()},
        {"focused", control.hasFocus()},
        {"font",
         {{"name", displayText(font.name)},
          {"size", font.size},
          {"bold", font.bold},
          {"italic", font.italic},
          {"underline", font.underline}}},
        {"fore", optionalColour(control.foreColour())},
        {"back", optionalColour(control.backColour())},
    };
    switch (control.kind()) {
        case ui::ControlKind::Label: {
            const auto& label = static_cast<const ui::Label&>(control);
            out["caption"] = displayText(label.caption());
            out["alignment"] = alignmentName(label.alignment());
            out["transparent"] = label.transparent();
            break;
        }
        case ui::ControlKind::CommandButton:
            out["caption"] = displayText(static_cast<const ui::CommandButton&>(control).caption());
            break;
        case ui::ControlKind::CheckBox: {
            const auto& box = static_cast<const ui::CheckBox&>(control);
            out["caption"] = displayText(box.caption());
            out["value"] = box.value();
            break;
        }
        case ui::ControlKind::OptionButton: {
            const auto& option = static_cast<const ui::OptionButton&>(control);
            out["caption"] = displayText(option.caption());
            out["value"] = option.value();
            break;
        }
        case ui::ControlKind::ComboBox: {
            const auto& combo = static_cast<const ui::ComboBox&>(control);
            json items = json::array();
            for (const auto& item : combo.items()) {
                items.push_back(displayText(item));
            }
            out["items"] = std::move(items);
            out["index"] = combo.listIndex();
            break;
        }
        case ui::ControlKind::TextBox: {
            const auto& box = static_cast<const ui::TextBox&>(control);
            out["text"] = editableText(box.text());
            out["alignment"] = alignmentName(box.alignment());
            out["maxLength"] = box.maxLength();
            break;
        }
        case ui::ControlKind::Frame: {
            const auto& frame = static_cast<const ui::Frame&>(control);
            out["caption"] = displayText(frame.caption());
            out["bordered"] = frame.bordered();
            break;
        }
        case ui::ControlKind::Image:
            out["picture"] = optionalText(
                pages_.addressOfName(static_cast<const ui::Image&>(control).picture()));
            break;
        case ui::ControlKind::Line: {
            const auto& line = static_cast<const ui::Line&>(control);
            const auto& ends = line.ends();
            out["ends"] = {ends.x1, ends.y1, ends.x2, ends.y2};
            out["borderWidth"] = line.borderWidth();
            break;
        }
        case ui::ControlKind::Shape: {
            const auto& shape = static_cast<const ui::Shape&>(control);
            out["figure"] = figureName(shape.figure());
            out["fill"] = optionalColour(shape.fillColour());
            out["borderWidth"] = shape.borderWidth();
            break;
        }
        case ui::ControlKind::TabControl: {
            const auto& tabs = static_cast<const ui::TabControl&>(control);
            json captions = json::array();
            for (int tab = 0; tab < ui::TabControl::tabCount; ++tab) {
                captions.push_back(displayText(tabs.tabCaption(tab)));
            }
            out["captions"] = std::move(captions);
            out["current"] = tabs.currentTab();
            break;
        }
        case ui::ControlKind::WebBrowser: {
            const auto& view = static_cast<const ui::WebBrowser&>(control);
            out["page"] = view.location() ? optionalText(pages_.addressOfPath(*view.location()))
                                          : json(nullptr);
            out["loads"] = view.loadCount();
            break;
        }
        case ui::ControlKind::PictureBox:
            out["drawWidth"] = static_cast<const ui::PictureBox&>(control).drawWidth();
            break;
    }
    return out;
}

ScreenState::Described ScreenState::describeWindow(const ui::Form& form) const {
    Described described;
    described.window = {
        {"caption", displayText(form.caption())},
        {"left", form.left()},
        {"top", form.top()},
        {"width", form.width()},
        {"height", form.height()},
        {"border", borderName(form.borderStyle())},
        {"closeBox", form.hasCloseBox()},
        {"centred", form.centred()},
        {"back", colourText(form.backColour())},
        {"picture", optionalText(pages_.addressOfName(form.picture()))},
    };
    for (const ui::Control* control : form.controls()) {
        described.controls[control->name()] = describeControl(*control);
        if (control->kind() == ui::ControlKind::PictureBox) {
            const auto& box = static_cast<const ui::PictureBox&>(*control);
            described.drawings[control->name()] = {box.erasures(), box.dots().size()};
        }
    }
    return described;
}

json ScreenState::changesSince(long long seenVersion) {
    const bool full = seenVersion != version_;
    std::vector<std::string> order;
    std::map<std::string, Described> windows;
    json changed = json::object();
    bool anything = full;

    for (const ui::Form* form : app_.zOrder()) {
        order.push_back(form->name());
        Described now = describeWindow(*form);
        const auto before = full ? windows_.end() : windows_.find(form->name());
        const bool fresh = before == windows_.end();
        json change = json::object();
        if (fresh || before->second.window != now.window) {
            change["window"] = now.window;
        }
        json controls = json::array();
        json drawings = json::object();
        for (const ui::Control* control : form->controls()) {
            const std::string& name = control->name();
            if (fresh || before->second.controls.at(name) != now.controls.at(name)) {
                controls.push_back(now.controls.at(name));
            }
            if (control->kind() != ui::ControlKind::PictureBox) {
                continue;
            }
            const auto& box = static_cast<const ui::PictureBox&>(*control);
            const Drawing drawn = fresh ? Drawing{} : before->second.drawings.at(name);
            const bool reset = fresh || drawn.erasures != box.erasures();
            const std::size_t first = reset ? 0 : drawn.dots;
            if (reset || first != box.dots().size()) {
                drawings[editableText(name)] = {{"reset", reset}, {"dots", dotsFrom(box, first)}};
            }
        }
        if (!controls.empty()) {
            change["controls"] = std::move(controls);
        }
        if (!drawings.empty()) {
            change["drawings"] = std::move(drawings);
        }
        if (!change.empty()) {
            changed[editableText(form->name())] = std::move(change);
            anything = true;
        }
        windows.emplace(form->name(), std::move(now));
    }
    anything = anything || order != order_;
    const ui::Form* active = app_.activeForm();
    json activeName = active ? json(editableText(active->name())) : json(nullptr);

    if (anything) {
        ++version_;
    }
    order_ = std::move(order);
    windows_ = std::move(windows);

    json orderNames = json::array();
    for (const auto& name : order_) {
        orderNames.push_back(editableText(name));
    }
    return {{"version", version_},  {"full", full},       {"order", std::move(orderNames)},
            {"active", activeName}, {"windows", changed}, {"notices", notices()}};
}

json ScreenState::notices() {
    json out = json::array();
    for (const ui::Notice& notice : notices_.takeAll()) {
        switch (notice.kind) {
            case ui::Notice::Kind::Print:
                if (const auto address = pages_.addressOfPath(notice.page)) {
                    out.push_back({{"kind", "print"}, {"page", *address}});
                }
                break;
            case ui::Notice::Kind::Beep:
                out.push_back({{"kind", "beep"}});
                break;
            case ui::Notice::Kind::Message:
                out.push_back({{"kind", "message"},
                               {"text", displayText(notice.text)},
                               {"title", displayText(notice.title)}});
                break;
        }
    }
    return out;
}

}  // namespace quillory::web
