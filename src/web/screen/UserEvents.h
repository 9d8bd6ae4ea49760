#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Application.h"

namespace quillory::web {

// A browser page names itself with a few random letters; a long name is no page's.
inline constexpr std::size_t kMaxPageNameBytes = 64;

// The bound of a window's place and size in twips: a screen of a million twips is far beyond any.
inline constexpr int kScreenTwips = 1'000'000;
// Whether `twips` is within that bound; compared, never negated, as the smallest int has no
// positive counterpart.
constexpr bool onScreen(int twips) {
    return twips >= -kScreenTwips && twips <= kScreenTwips;
}

// What a person did in the browser, addressed to a window and, for most, one of its controls.
struct UserEvent {
    enum class Type {
        Activate,   // a click on a window that is not the active one
        Close,      // the close box
        Minimize,   // the minimise box
        Maximize,   // the maximise box; `width`, `height`: the client size that fills the screen
        Restore,    // the restore box, or a click on a minimised window's title bar
        Move,       // a drag of a window's title bar; `left`, `top`: its new place
        Resize,     // a drag of a sizable window's edge; `width`, `height` of the client area
        Click,      // button, check box, option button, label, image
        Choose,     // a list's item; `index`
        TypeText,   // a text box's new text; `text`, in Windows-1252
        SelectTab,  // a tab control's tab; `index`
        MouseDown,  // picture box; `button`, `shift`, `x`, `y` in twips
        MouseMove,
        MouseUp,
    };
    Type type = Type::Click;
    std::string form;
    std::string control;
    int index = 0;
    std::string text;
    std::int16_t button = 0;
    std::int16_t shift = 0;
    float x = 0;
    float y = 0;
    int left = 0;  // twips
    int top = 0;
    int width = 0;
    int height = 0;
    // The browser page (tab) that sent it, as the page names itself in the optional `page`;
    // empty when it does not.
    std::string page;
};

// What the page sends with its events: the version of the screen it last drew, -1 when it gives
// none, the name it gives itself and the number of the last notice it carried out (see
// PageNotices), and the events in the order they happened.
struct EventsBody {
    long long seenVersion = -1;
    std::string page;
    long long noticed = 0;
    std::vector<UserEvent> events;
};

// Reads the body of an events request, JSON text; throws std::invalid_argument, with a message
// for the page's developer, for anything malformed and for more than `maxEvents` events. Text
// arrives as UTF-8 and is converted.
EventsBody readEventsBody(std::string_view body, std::size_t maxEvents);

class PenHolds;

// Carries out one event on the user-interface thread, as the window system would: only on a
// window on screen, and only on a control that exists there, that the user can see and use, and
// whose kind takes that event; the mouse on a picture box as `pens` allow. Returns whether the
// event was carried out.
bool applyEvent(ui::Application& app, const UserEvent& event, PenHolds& pens);

}  // namespace quillory::web
