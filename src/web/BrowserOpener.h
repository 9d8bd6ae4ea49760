#pragma once

#include <string>

namespace quillory::web {

// Opens `address` in the person's web browser through xdg-open, without waiting for it. The
// browser outlives the program and must hold nothing of it: it starts in a session of its own
// (so the terminal's Ctrl-C and hang-up reach the program alone), with its standard input and
// output on /dev/null and no other descriptor open. Nothing happens when it cannot be started:
// the printed address is the way in.
void openInBrowser(const std::string& address);

}  // namespace quillory::web
