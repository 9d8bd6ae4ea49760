#include "web/screen/UserEvents.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "web/screen/ControlKinds.h"
#include "web/screen/Encoding.h"

namespace quillory::web {

using nlohmann::json;

namespace {

constexpr std::array<std::pair<std::string_view, UserEvent::Type>, 14> kTypeNames = {{
    {"activate", UserEvent::Type::Activate},
    {"close", UserEvent::Type::Close},
    {"minimize", UserEvent::Type::Minimize},
    {"maximize", UserEvent::Type::Maximize},
    {"restore", UserEvent::Type::Restore},
    {"move", UserEvent::Type::Move},
    {"resize", UserEvent::Type::Resize},
    {"click", UserEvent::Type::Click},
    {"choose", UserEvent::Type::Choose},
    {"type", UserEvent::Type::TypeText},
    {"tab", UserEvent::Type::SelectTab},
    {"mousedown", UserEvent::Type::MouseDown},
    {"mousemove", UserEvent::Type::MouseMove},
    {"mouseup", UserEvent::Type::MouseUp},
}};

const json& field(const json& event, const char* name) {
    const auto found = event.find(name);
    if (found == event.end()) {
        throw std::invalid_argument(std::string("an event lacks its \"") + name + "\"");
    }
    return *found;
}

std::string textField(const json& event, const char* name) {
    const json& value = field(event, name);
    if (!value.is_string()) {
        throw std::invalid_argument(std::string("\"") + name + "\" must be text");
    }
    return typedText(value.get<std::string>());
}

// The name a page gives itself, in an event or with its events; empty when it gives none.
std::string pageField(const json& holder) {
    if (!holder.contains("page")) {
        return {};
    }
    std::string page = textField(holder, "page");
    if (page.size() > kMaxPageNameBytes) {
        throw std::invalid_argument("a page's name is too long");
    }
    return page;
}

template <typename Integer>
Integer integerField(const json& event, const char* name) {
    const json& value = field(event, name);
    // A number above the signed range is stored unsigned; read as signed it would wrap round.
    const bool inRange =
        value.is_number_unsigned()
            ? value.get<unsigned long long>() <=
                  static_cast<unsigned long long>(std::numeric_limits<Integer>::max())
            : value.is_number_integer() &&
                  value.get<long long>() >= std::numeric_limits<Integer>::min() &&
                  value.get<long long>() <= std::numeric_limits<Integer>::max();
    if (!inRange) {
        throw std::invalid_argument(std::string("\"") + name +
                                    "\" must be a whole number in range");
    }
    return static_cast<Integer>(value.get<long long>());
}

float coordinateField(const json& event, const char* name) {
    const json& value = field(event, name);
    if (!value.is_number() || !std::isfinite(value.get<double>()) ||
        std::fabs(value.get<double>()) > 1.0e7) {
        throw std::invalid_argument(std::string("\"") + name + "\" must be a number of twips");
    }
    return value.get<float>();
}

UserEvent readEvent(const json& event) {
    if (!event.is_object()) {
        throw std::invalid_argument("an event must be an object");
    }
    const std::string typeName =
        field(event, "type").is_string() ? field(event, "type").get<std::string>() : std::string();
    UserEvent out;
    out.form = textField(event, "form");
    out.page = pageField(event);
    bool known = false;
    for (const auto& [name, type] : kTypeNames) {
        if (typeName == name) {
            out.type = type;
            known = true;
        }
    }
    if (!known) {
        throw std::invalid_argument("unknown event type \"" + typeName + "\"");
    }
    switch (out.type) {
        case UserEvent::Type::Maximize:
        case UserEvent::Type::Resize:
            out.width = integerField<int>(event, "width");
            out.height = integerField<int>(event, "height");
            if (out.width <= 0 || out.height <= 0 || out.width > kScreenTwips ||
                out.height > kScreenTwips) {
                throw std::invalid_argument("a window's size must be a positive number of twips");
            }
            return out;
        case UserEvent::Type::Move:
            // A window may be dragged partly off the screen, to its left or above it.
            out.left = integerField<int>(event, "left");
            out.top = integerField<int>(event, "top");
            if (!onScreen(out.left) || !onScreen(out.top)) {
                throw std::invalid_argument(
                    "a window's place must be a number of twips on a screen");
            }
            return out;
        case UserEvent::Type::Activate:
        case UserEvent::Type::Close:
        case UserEvent::Type::Minimize:
        case UserEvent::Type::Restore:
            return out;
        default:
            break;
    }
    out.control = textField(event, "control");
    switch (out.type) {
        case UserEvent::Type::Choose:
        case UserEvent::Type::SelectTab:
            out.index = integerField<int>(event, "index");
            break;
        case UserEvent::Type::TypeText:
            out.text = textField(event, "text");
            break;
        case UserEvent::Type::MouseDown:
        case UserEvent::Type::MouseMove:
        case UserEvent::Type::MouseUp:
            out.button = integerField<std::int16_t>(event, "button");
            out.shift = integerField<std::int16_t>(event, "shift");
            out.x = coordinateField(event, "x");
            out.y = coordinateField(event, "y");
            break;
        default:
            break;
    }
    return out;
}

}  // namespace

EventsBody readEventsBody(std::string_view body, std::size_t maxEvents) {
    const json parsed = json::parse(body, nullptr, false);
    if (parsed.is_discarded()) {
        throw std::invalid_argument("the body is not JSON");
    }
    if (!parsed.is_object()) {
        throw std::invalid_argument("the body must be an object");
    }
    EventsBody out;
    if (parsed.contains("version") && parsed["version"].is_number_integer()) {
        out.seenVersion = parsed["version"].get<long long>();
    }
    out.page = pageField(parsed);
    if (parsed.contains("noticed") && parsed["noticed"].is_number_integer()) {
        out.noticed = parsed["noticed"].get<long long>();
    }
    const auto events = parsed.find("events");
    if (events == parsed.end()) {
        throw std::invalid_argument("the body lacks its \"events\"");
    }
    if (events->size() > maxEvents) {
        throw std::invalid_argument("too many events in one request");
    }
    if (!events->is_array()) {
        throw std::invalid_argument("\"events\" must be a list");
    }
    out.events.reserve(events->size());
    for (const json& event : *events) {
        out.events.push_back(readEvent(event));
    }
    return out;
}

bool applyEvent(ui::Application& app, const UserEvent& event, PenHolds& pens) {
    ui::Form* form = app.findForm(event.form);
    if (form == nullptr || !form->visible()) {
        return false;
    }
    switch (event.type) {
        case UserEvent::Type::Activate:
            if (app.activeForm() != form) {
                form->show();  // showing a window on screen brings it to the top and activates it
            }
            return true;
        case UserEvent::Type::Close:
            if (!form->hasCloseBox()) {
                return false;
            }
            form->userClose();
            return true;
        case UserEvent::Type::Minimize:
            return form->userMinimize();
        case UserEvent::Type::Maximize:
            return form->userMaximize(event.width, event.height);
        case UserEvent::Type::Restore:
            return form->userRestore();
        case UserEvent::Type::Resize:
            return form->userResize(event.width, event.height);
        case UserEvent::Type::Move:
            return form->userMove(event.left, event.top);
        default:
            break;
    }
    ui::Control* control = form->findControl(event.control);
    if (control == nullptr || !control->effectivelyVisible() || !control->effectivelyEnabled()) {
        return false;
    }
    return kindHandling(control->kind()).apply(*control, event, pens);
}

}  // namespace quillory::web
