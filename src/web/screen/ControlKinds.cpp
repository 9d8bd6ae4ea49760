#include "web/screen/ControlKinds.h"

#include <array>
#include <cstddef>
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
#include "web/screen/ColourText.h"
#include "web/screen/Encoding.h"

namespace quillory::web {

namespace {

using Type = UserEvent::Type;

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

// What each kind shows.

void describe(const ui::Label& label, const PageAddresses& /*pages*/, JsonText& out) {
    out.key("caption").value(displayText(label.caption()));
    out.key("alignment").value(alignmentName(label.alignment()));
    out.key("transparent").value(label.transparent());
    out.key("autoSize").value(label.autoSize());
}

void describe(const ui::CommandButton& button, const PageAddresses& /*pages*/, JsonText& out) {
    out.key("caption").value(displayText(button.caption()));
}

void describe(const ui::CheckBox& box, const PageAddresses& /*pages*/, JsonText& out) {
    out.key("caption").value(displayText(box.caption()));
    out.key("value").value(box.value());
}

void describe(const ui::OptionButton& option, const PageAddresses& /*pages*/, JsonText& out) {
    out.key("caption").value(displayText(option.caption()));
    out.key("value").value(option.value());
}

void describe(const ui::ComboBox& combo, const PageAddresses& /*pages*/, JsonText& out) {
    out.key("items").beginArray();
    for (const auto& item : combo.items()) {
        out.value(displayText(item));
    }
    out.endArray();
    out.key("index").value(combo.listIndex());
}

void describe(const ui::TextBox& box, const PageAddresses& /*pages*/, JsonText& out) {
    out.key("text").value(editableText(box.text()));
    out.key("alignment").value(alignmentName(box.alignment()));
}

void describe(const ui::Frame& frame, const PageAddresses& /*pages*/, JsonText& out) {
    out.key("caption").value(displayText(frame.caption()));
    out.key("bordered").value(frame.bordered());
}

void describe(const ui::Image& image, const PageAddresses& pages, JsonText& out) {
    out.key("picture").value(pages.addressOfName(image.picture()));
}

void describe(const ui::Line& line, const PageAddresses& /*pages*/, JsonText& out) {
    const auto& ends = line.ends();
    out.key("ends").beginArray().value(ends.x1).value(ends.y1).value(ends.x2).value(ends.y2);
    out.endArray();
    out.key("borderWidth").value(line.borderWidth());
}

void describe(const ui::Shape& shape, const PageAddresses& /*pages*/, JsonText& out) {
    out.key("figure").value(figureName(shape.figure()));
    out.key("fill").value(optionalColour(shape.fillColour()));
    out.key("borderWidth").value(shape.borderWidth());
}

void describe(const ui::TabControl& tabs, const PageAddresses& /*pages*/, JsonText& out) {
    out.key("captions").beginArray();
    for (int tab = 0; tab < ui::kTabCount; ++tab) {
        out.value(displayText(tabs.tabCaption(tab)));
    }
    out.endArray();
    out.key("current").value(tabs.currentTab());
}

void describe(const ui::WebBrowser& view, const PageAddresses& pages, JsonText& out) {
    out.key("page").value(view.location() ? pages.addressOfPath(*view.location()) : std::nullopt);
    out.key("loads").value(view.loadCount());
}

void describe(const ui::PictureBox& box, const PageAddresses& /*pages*/, JsonText& out) {
    out.key("drawWidth").value(box.drawWidth());
}

// Which events each kind takes.

bool clickOnly(ui::Control& control, const UserEvent& event, PenHolds& /*pens*/) {
    if (event.type != Type::Click) {
        return false;
    }
    control.userClick();
    return true;
}

bool noEvents(ui::Control& /*control*/, const UserEvent& /*event*/, PenHolds& /*pens*/) {
    return false;
}

bool apply(ui::ComboBox& combo, const UserEvent& event, PenHolds& /*pens*/) {
    if (event.type != Type::Choose || event.index < 0 || event.index >= combo.listCount()) {
        return false;
    }
    combo.userChoose(event.index);
    return true;
}

bool apply(ui::TextBox& box, const UserEvent& event, PenHolds& /*pens*/) {
    if (event.type != Type::TypeText) {
        return false;
    }
    box.userType(event.text);
    return true;
}

bool apply(ui::TabControl& tabs, const UserEvent& event, PenHolds& /*pens*/) {
    if (event.type != Type::SelectTab || event.index < 0 || event.index >= ui::kTabCount) {
        return false;
    }
    tabs.userSelectTab(event.index);
    return true;
}

bool apply(ui::PictureBox& box, const UserEvent& event, PenHolds& pens) {
    return pens.apply(box, event);
}

// One row: the kind's class, its name on the page and how it takes events (its own apply(), or
// one of the shared rules above).
template <typename Kind>
constexpr KindHandling row(ui::ControlKind kind, std::string_view name,
                           bool (*applyRule)(ui::Control&, const UserEvent&, PenHolds&)) {
    return {kind, name,
            [](const ui::Control& control, const PageAddresses& pages, JsonText& out) {
                describe(static_cast<const Kind&>(control), pages, out);
            },
            applyRule};
}

template <typename Kind>
constexpr KindHandling row(ui::ControlKind kind, std::string_view name) {
    return row<Kind>(kind, name, [](ui::Control& control, const UserEvent& event, PenHolds& pens) {
        return apply(static_cast<Kind&>(control), event, pens);
    });
}

using ui::ControlKind;

// Every kind's row. A kind of the window layer without one fails to compile, whatever the build's
// warnings: the switch must name them all.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr std::optional<KindHandling> rowOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return row<ui::Label>(kind, "label", clickOnly);
        case ControlKind::CommandButton:
            return row<ui::CommandButton>(kind, "button", clickOnly);
        case ControlKind::CheckBox:
            return row<ui::CheckBox>(kind, "checkbox", clickOnly);
        case ControlKind::OptionButton:
            return row<ui::OptionButton>(kind, "option", clickOnly);
        case ControlKind::ComboBox:
            return row<ui::ComboBox>(kind, "combo");
        case ControlKind::TextBox:
            return row<ui::TextBox>(kind, "text");
        case ControlKind::Frame:
            return row<ui::Frame>(kind, "frame", noEvents);
        case ControlKind::Image:
            return row<ui::Image>(kind, "image", clickOnly);
        case ControlKind::Line:
            return row<ui::Line>(kind, "line", noEvents);
        case ControlKind::Shape:
            return row<ui::Shape>(kind, "shape", noEvents);
        case ControlKind::TabControl:
            return row<ui::TabControl>(kind, "tabs");
        case ControlKind::WebBrowser:
            return row<ui::WebBrowser>(kind, "browser", noEvents);
        case ControlKind::PictureBox:
            return row<ui::PictureBox>(kind, "picture");
    }
    return std::nullopt;  // a value past the last kind
}
#pragma GCC diagnostic pop

// The kinds are numbered from 0 without a gap.
constexpr std::size_t kKindCount = [] {
    std::size_t count = 0;
    while (rowOf(static_cast<ControlKind>(count))) {
        ++count;
    }
    return count;
}();

constexpr auto kKinds = [] {
    std::array<KindHandling, kKindCount> rows{};
    for (std::size_t kind = 0; kind < kKindCount; ++kind) {
        rows[kind] = *rowOf(static_cast<ControlKind>(kind));
    }
    return rows;
}();

}  // namespace

const KindHandling& kindHandling(ui::ControlKind kind) {
    return kKinds.at(static_cast<std::size_t>(kind));
}

}  // namespace quillory::web
