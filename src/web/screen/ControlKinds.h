#pragma once

#include <string_view>

#include "ui/Control.h"
#include "web/screen/JsonText.h"
#include "web/screen/PageAddresses.h"
#include "web/screen/PenHolds.h"
#include "web/screen/UserEvents.h"

namespace quillory::web {

// How the front end meets one kind of control: its name on the page, the properties it shows
// beyond those every control has, and the user's events it takes. A new kind of control is one
// row of the table behind kindHandling(); a kind without one does not compile.
struct KindHandling {
    ui::ControlKind kind;
    std::string_view name;
    // Writes the kind's own properties into the control's open JSON object.
    void (*describe)(const ui::Control& control, const PageAddresses& pages, JsonText& out);
    // Carries out an event on a control the user can reach; false when the kind does not take
    // that event or its values are out of the control's range.
    bool (*apply)(ui::Control& control, const UserEvent& event, PenHolds& pens);
};

// Throws std::out_of_range for a value that is not a kind.
const KindHandling& kindHandling(ui::ControlKind kind);

}  // namespace quillory::web
