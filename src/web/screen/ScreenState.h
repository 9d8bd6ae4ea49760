#pragma once

#include <boost/smart_ptr/local_shared_ptr.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/PictureBox.h"
#include "web/screen/JsonText.h"
#include "web/screen/PageAddresses.h"

namespace quillory::web {

// What the browser must draw: every window on screen with all its controls, as JSON text. It
// remembers the last few screens it described, each by its version, so that any number of
// browser tabs, each at a version of its own, are sent only what changed since they looked; the
// version moves only when the screen changes. A window or control that changes marks itself
// (ui::Form::revision), so only what changed since the last description is described again and
// an unchanged window costs nothing. Lives on the user-interface thread: every call reads the
// windows.
class ScreenState {
  public:
    ScreenState(ui::Application& app, const PageAddresses& pages);

    // The screen as it is now, written into an object the caller has begun (after fields of its
    // own) and ends. When `seenVersion` is a version still remembered, only what changed since
    // ("full": false); otherwise everything ("full": true).
    void writeChangesSince(long long seenVersion, JsonText& out);

  private:
    static constexpr std::size_t kRememberedScreens = 8;
    // Room for an answer's own fields beside the windows' descriptions and a few dots.
    static constexpr std::size_t kAnswerFrame = 4096;
    // Room for most controls' descriptions, so that one is written without growing.
    static constexpr std::size_t kControlText = 512;

    struct Drawing {
        std::size_t control = 0;  // the picture box's place in the window's order of controls
        int erasures = 0;
        std::uint64_t lastSerial = 0;
        bool operator==(const Drawing&) const = default;
    };
    // A control's description, shared by every description of its window until the control
    // changes: a click re-describes a handful of a window's controls and copies none. Descriptions
    // never leave this thread, so their counts of holders are kept without atomic operations,
    // which a click would otherwise pay for each control of a window.
    using ControlText = boost::local_shared_ptr<const std::string>;
    static bool sameText(const ControlText& one, const ControlText& other) {
        return one == other || *one == *other;
    }
    struct Described {
        std::string window;                 // the window's own properties
        std::vector<ControlText> controls;  // in the window's order of controls
        std::vector<Drawing> drawings;      // of its picture boxes, in the window's order
    };
    // A description shared by every remembered screen in which the window looked the same: the
    // same pointer means no change.
    using SharedDescription = boost::local_shared_ptr<const Described>;
    struct Screen {
        long long version = 0;
        std::vector<std::string> order;  // the windows on screen, the topmost last
        std::map<std::string, SharedDescription> windows;
    };
    // The fields every control has, from its name to its colours, as JSON text: an object begun
    // and left open for the fields of its kind. Most changes of a control leave them as they were
    // (a caption, a page), so the text is used again until the control's own properties change
    // (ui::Control::commonRevision) or what it shows of its surroundings does: whether the user
    // sees it, can use it, and it has the focus. A control's name, kind, container and tab never
    // change.
    struct CommonFields {
        struct Source {
            std::uint64_t revision = 0;
            bool visible = false;
            bool enabled = false;
            bool focused = false;
            bool operator==(const Source&) const = default;
        };
        Source source;
        std::string text;
    };
    // A window's latest description, the change clock when it was made, and by the window's order
    // of controls, their common fields and where its picture boxes are among them: as many as the
    // window had controls then.
    struct Latest {
        SharedDescription described;
        std::uint64_t madeAt = 0;
        std::vector<CommonFields> commonFields;
        std::vector<std::size_t> pictureBoxes;
    };

    // The window as it is now, described again only where it changed since its latest
    // description.
    SharedDescription describeWindow(const ui::Form& form);
    std::string describeWindowProperties(const ui::Form& form) const;
    std::string describeControl(const ui::Control& control, CommonFields& common) const;
    static std::string describeCommonFields(const ui::Control& control,
                                            const CommonFields::Source& source);
    struct DrawingChange {
        const ui::PictureBox* box;
        bool reset;           // the drawing was erased: it is sent whole
        std::uint64_t since;  // otherwise the dots after this serial
    };
    // What changed in one window since `before` (everything when there is none).
    struct WindowChange {
        const ui::Form* form;
        const Described* now;
        bool window = false;
        std::vector<std::size_t> controls{};  // by their place in the window's order
        std::vector<DrawingChange> drawings{};
        std::size_t bytes = 0;  // of the descriptions it sends
    };
    static WindowChange windowChange(const ui::Form& form, const Described& now,
                                     const Described* before);
    // Writes the window's changes under its name; nothing when nothing changed.
    static void writeWindowChange(JsonText& out, const WindowChange& change);

    ui::Application& app_;
    const PageAddresses& pages_;
    long long version_ = 0;
    std::deque<Screen> remembered_;  // the latest last
    std::map<const ui::Form*, Latest> latest_;
};

}  // namespace quillory::web
