#pragma once

#include <string>

namespace quillory::web {

// Opens `address` in the person's web browser through xdg-open, without waiting for it. The
// address is on the opener's command line, which every account on the machine may read, so it
// must be one worth nothing to anyone once the browser has used it (see LaunchAddress). The
// browser outlives the program and must hold nothing of it: it starts in a session of its own (so
// the terminal's Ctrl-C and hang-up reach the program alone), with its standard input and output on
// /dev/null, no other descriptor open, every signal as a new program has it, and the limits of open
// files the program was started with, not the ones it raised for itself. Returns whether the
// opener was started; nothing happens when it cannot be: the printed address is the way in.
bool openInBrowser(const std::string& address);

// Whether this process's session has a display to open a browser on (X11 or Wayland).
bool sessionHasDisplay();

}  // namespace quillory::web
