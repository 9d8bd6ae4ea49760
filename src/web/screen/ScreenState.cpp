/*
 * Turns the application's windows into JSON and sends each page only what changed since the screen
 * version it last saw. describeWindow caches, per form, a shared description: the window text, one
 * shared text per control, and the drawing position of each picture box. It rebuilds only the
 * parts whose revisions moved past the last build and reuses unchanged pieces by pointer.
 * writeChangesSince gathers these into a numbered screen, keeps the last few, and writes either
 * the differences from the screen the page reports or every window whole.
 */
#include "web/screen/ScreenState.h"

#include <boost/smart_ptr/make_local_shared.hpp>

#include "ui/PictureBox.h"
#include "web/screen/ColourText.h"
#include "web/screen/ControlKinds.h"
#include "web/screen/Encoding.h"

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
    // Reached only for a value outside the listed enumerators, as is the fallback in
    // windowStateName.
    return "sizable";
}

const char* windowStateName(ui::WindowState state) {
    switch (state) {
        case ui::WindowState::Normal:
            return "normal";
        case ui::WindowState::Minimized:
            return "minimized";
        case ui::WindowState::Maximized:
            return "maximized";
    }
    return "normal";
}

void writeDots(JsonText& out, const std::vector<ui::Drawing::Dot>& dots) {
    out.beginArray();
    for (const auto& dot : dots) {
        // Each dot is a four-element array: x, y, width and colour text.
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

ScreenState::ScreenState(ui::Application& app, const PageAddresses& pages)
    : app_(app), pages_(pages) {}

std::string ScreenState::describeCommonFields(const ui::Control& control,
                                              const CommonFields::Source& source) {
    JsonText out;
    // The object is left open: describeControl appends the kind's own properties after this text
    // and closes it.
    out.beginObject();
    out.key("name").value(editableText(control.name()));
    out.key("kind").value(kindHandling(control.kind()).name);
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
    out.key("visible").value(source.visible);
    out.key("enabled").value(source.enabled);
    out.key("focused").value(source.focused);
    const ui::Font& font = control.font();
    out.key("font").beginObject();
    out.key("name").value(displayText(font.name));
    out.key("size").value(font.size);
    out.key("bold").value(font.bold);
    out.key("italic").value(font.italic);
    out.key("underline").value(font.underline);
    out.endObject();
    out.key("fore").value(optionalColour(control.foreColour()));
    out.key("back").value(optionalColour(control.backColour()));
    return out.take();
}

std::string ScreenState::describeControl(const ui::Control& control, CommonFields& common) const {
    const CommonFields::Source source{control.commonRevision(), control.effectivelyVisible(),
                                      control.effectivelyEnabled(), control.hasFocus()};
    // An empty text means the control was never described. Otherwise the common part is rebuilt
    // only when the revision, visibility, enabled state or focus differ from those it was made
    // from.
    if (common.text.empty() || common.source != source) {
        common.text = describeCommonFields(control, source);
        common.source = source;
    }
    JsonText out;
    out.reserve(kControlText);
    // After raw() the writer expects a comma, so the kind's first key lands correctly inside the
    // still-open object.
    out.raw(common.text);
    kindHandling(control.kind()).describe(control, pages_, out);
    out.endObject();
    return out.take();
}

std::string ScreenState::describeWindowProperties(const ui::Form& form) const {
    JsonText window;
    window.beginObject();
    window.key("caption").value(displayText(form.caption()));
    window.key("left").value(form.left());
    window.key("top").value(form.top());
    window.key("width").value(form.width());
    window.key("height").value(form.height());
    window.key("border").value(borderName(form.borderStyle()));
    window.key("closeBox").value(form.hasCloseBox());
    window.key("minBox").value(form.hasMinimizeBox());
    window.key("maxBox").value(form.hasMaximizeBox());
    window.key("state").value(windowStateName(form.windowState()));
    window.key("icon").value(pages_.addressOfName(form.icon()));
    window.key("centred").value(form.centred());
    window.key("loads").value(form.loads());
    window.key("back").value(colourText(form.backColour()));
    window.key("picture").value(pages_.addressOfName(form.picture()));
    window.endObject();
    return window.take();
}

ScreenState::SharedDescription ScreenState::describeWindow(const ui::Form& form) {
    Latest& latest = latest_[&form];
    const Described* before = latest.described.get();
    // Nothing on the form changed since the last build, so the same shared description is returned
    // and compares equal.
    if (before != nullptr && form.revision() <= latest.madeAt) {
        return latest.described;
    }
    // A part counts as changed when there was no earlier description or its revision is newer than
    // the change clock at the last build. With madeAt at 40, a control at revision 41 is described
    // again and one at 40 is not.
    const auto changedSince = [&](std::uint64_t revision) {
        return before == nullptr || revision > latest.madeAt;
    };
    auto described = boost::make_local_shared<Described>();
    bool changed = before == nullptr;
    if (changedSince(form.windowRevision())) {
        described->window = describeWindowProperties(form);
        // When before is null, changed is already true and the comparison is skipped, so before is
        // never dereferenced.
        changed = changed || described->window != before->window;
    } else {
        described->window = before->window;
    }
    // When this revision moved, every control is described again, not only those with newer
    // revisions of their own.
    const bool everyControl = changedSince(form.everyControlRevision());
    const auto& controls = form.controls();
    // A window may gain controls after it was described: they are new to every cache.
    for (std::size_t i = latest.commonFields.size(); i < controls.size(); ++i) {
        // Each new control gets an empty common-field cache, and picture boxes are remembered by
        // index for the drawing pass below.
        latest.commonFields.emplace_back();
        if (controls[i]->kind() == ui::ControlKind::PictureBox) {
            latest.pictureBoxes.push_back(i);
        }
    }
    const std::size_t known = before == nullptr ? 0 : before->controls.size();
    // Only the controls that changed are visited: the others keep their text.
    const auto& revisions = form.controlRevisions();
    described->controls.reserve(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (i >= known || everyControl || changedSince(revisions[i])) {
            const ui::Control& control = *controls[i];
            auto text = boost::make_local_shared<const std::string>(
                describeControl(control, latest.commonFields[i]));
            // Described again as it was: the text it had is kept, and compares as unchanged.
            if (i < known && *text == *before->controls[i]) {
                described->controls.push_back(before->controls[i]);
            } else {
                described->controls.push_back(std::move(text));
                changed = true;
            }
        } else {
            described->controls.push_back(before->controls[i]);
        }
    }
    // Each picture box contributes its erasure count and last dot serial; windowChange uses them
    // to choose between a reset and the dots added since.
    for (const std::size_t i : latest.pictureBoxes) {
        const auto& box = static_cast<const ui::PictureBox&>(*controls[i]);
        described->drawings.push_back({i, box.erasures(), box.drawing().lastSerial()});
    }
    changed = changed || described->drawings != before->drawings;
    // When nothing differs, the earlier pointer stays, so screens built from it compare equal and
    // no new version is spent.
    if (changed) {
        latest.described = std::move(described);
    }
    // madeAt advances even when nothing changed, so later revision checks measure from this build.
    latest.madeAt = app_.changeClock();
    return latest.described;
}

ScreenState::WindowChange ScreenState::windowChange(const ui::Form& form, const Described& now,
                                                    const Described* before) {
    WindowChange change{&form, &now};
    // The very description object the page saw means nothing in the window changed.
    if (before == &now) {
        return change;
    }
    if (before == nullptr || before->window != now.window) {
        change.window = true;
        change.bytes += now.window.size();
    }
    // A control the earlier description did not have is new.
    const std::size_t known = before == nullptr ? 0 : before->controls.size();
    for (std::size_t i = 0; i < now.controls.size(); ++i) {
        if (i >= known || !sameText(before->controls[i], now.controls[i])) {
            change.controls.push_back(i);
            // The extra byte counts the comma between control texts in the array.
            change.bytes += now.controls[i]->size() + 1;
        }
    }
    for (std::size_t k = 0; k < now.drawings.size(); ++k) {
        const auto& box =
            static_cast<const ui::PictureBox&>(*form.controls()[now.drawings[k].control]);
        const Drawing* drawn =
            before != nullptr && k < before->drawings.size() ? &before->drawings[k] : nullptr;
        // A different erasure count means the box was cleared since, so its dots go from serial 0
        // with reset set. Otherwise they go from the serial the page saw: with 40 seen and the box
        // now at 45, 40 is passed on.
        const bool reset = drawn == nullptr || drawn->erasures != box.erasures();
        const std::uint64_t since = reset ? 0 : drawn->lastSerial;
        if (reset || since != box.drawing().lastSerial()) {
            change.drawings.push_back({&box, reset, since});
        }
    }
    return change;
}

void ScreenState::writeWindowChange(JsonText& out, const WindowChange& change) {
    // A window with nothing new is left out of the answer entirely.
    if (!change.window && change.controls.empty() && change.drawings.empty()) {
        return;
    }
    // Each window is keyed by its form's name; the window and control texts are already JSON and
    // go in raw.
    out.key(editableText(change.form->name())).beginObject();
    if (change.window) {
        out.key("window").raw(change.now->window);
    }
    if (!change.controls.empty()) {
        out.key("controls").beginArray();
        for (const std::size_t i : change.controls) {
            out.raw(*change.now->controls[i]);
        }
        out.endArray();
    }
    if (!change.drawings.empty()) {
        out.key("drawings").beginObject();
        for (const DrawingChange& drawing : change.drawings) {
            out.key(editableText(drawing.box->name())).beginObject();
            out.key("reset").value(drawing.reset).key("dots");
            writeDots(out, drawing.box->drawing().dotsSince(drawing.since));
            out.endObject();
        }
        out.endObject();
    }
    out.endObject();
}

void ScreenState::writeChangesSince(long long seenVersion, JsonText& out) {
    Screen now;
    for (const ui::Form* form : app_.zOrder()) {
        now.order.push_back(form->name());
        now.windows.emplace(form->name(), describeWindow(*form));
    }
    // Windows compare by their shared descriptions: a window described again only where it
    // changed keeps its description when nothing it shows did.
    if (remembered_.empty() || remembered_.back().order != now.order ||
        remembered_.back().windows != now.windows) {
        // A version is spent only when the order or some window's description pointer differs, so
        // a page polling an unchanged screen gets the same version back.
        now.version = ++version_;
        remembered_.push_back(std::move(now));
        if (remembered_.size() > kRememberedScreens) {
            remembered_.pop_front();
        }
    }
    const Screen& current = remembered_.back();
    const Screen* seen = nullptr;
    for (const Screen& screen : remembered_) {
        // A version not among those kept leaves seen null and makes the answer full; for example,
        // 4 when only 5 to 7 remain.
        seen = screen.version == seenVersion ? &screen : seen;
    }

    // What changed is found first and then written in one buffer, large enough from the start:
    // a tab that fell behind is sent every window whole.
    std::vector<WindowChange> changes;
    std::size_t bytes = kAnswerFrame;
    for (const ui::Form* form : app_.zOrder()) {
        // at() always finds the name: the current screen is either the one just built from this
        // zOrder or an earlier one with the same order, whose map was built from those names.
        const Described& described = *current.windows.at(form->name());
        const Described* before = nullptr;
        if (seen != nullptr) {
            const auto found = seen->windows.find(form->name());
            // A window missing from the seen screen has no before and is sent whole.
            before = found == seen->windows.end() ? nullptr : found->second.get();
        }
        changes.push_back(windowChange(*form, described, before));
        bytes += changes.back().bytes;
    }

    // The keys go straight into an object the caller has already opened, after whatever the caller
    // wrote there.
    out.reserve(out.text().size() + bytes);
    out.key("version").value(version_);
    // full is true when no earlier screen matched, so every window was compared against nothing
    // and written whole.
    out.key("full").value(seen == nullptr);
    out.key("order").beginArray();
    for (const auto& name : current.order) {
        out.value(editableText(name));
    }
    out.endArray();
    out.key("active");
    if (const ui::Form* active = app_.activeForm()) {
        out.value(editableText(active->name()));
    } else {
        out.null();
    }
    out.key("windows").beginObject();
    for (const WindowChange& change : changes) {
        writeWindowChange(out, change);
    }
    out.endObject();
}

}  // namespace quillory::web
