#pragma once

#include <string>

namespace quillory::web {

// Opens `file`, a page on this machine, in the person's web browser through xdg-open, without
// waiting for it. The browser outlives the program and must hold nothing of it: it starts in a
// session of its own (so the terminal's Ctrl-C and hang-up reach the program alone), with its
// standard input and output on /dev/null, no other descriptor open, every signal as a new
// program has it, and the limits of open files the program was started with, not the ones it
// raised for itself. Nothing happens when it cannot be started: the printed address is the way
// in.
void openInBrowser(const std::string& file);

}  // namespace quillory::web
