#pragma once

#include <filesystem>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/CommandLine.h"

namespace quillory::platform {

// A start from the desktop's menu (--menu). The menu entry asks the desktop for no terminal, so
// that a hand-over to a running Quillory opens the browser with no window that flashes and
// vanishes. A start that would run Quillory, or that has something the person must read, goes on
// in a terminal window of its own instead: the terminal is where Quillory tells the person what it
// does and what another account tried, and closing it ends Quillory through its shut-down.

// Whether a person reads this start at a terminal: its standard input is one. A start from the
// menu has none; the window it opens for itself is one.
bool atATerminal();

// This program's own file, to be started again in the terminal.
std::filesystem::path thisProgram();

// The command line that starts `program` again, with the options of `line`, in a new window of
// Debian's x-terminal-emulator titled Quillory: -T and -e are what Debian asks of every terminal
// that provides that name, -e last and followed by the command's own words, run without a shell.
std::vector<std::string> terminalCommand(const std::filesystem::path& program,
                                         const CommandLine& line);

// Starts that command, looked up along PATH, without a shell and without waiting for it: in a
// session of its own, with every signal as a new program has it, standard input on /dev/null and
// no descriptor but the standard ones. Returns false where no x-terminal-emulator could be
// started.
bool startInTerminal(const std::filesystem::path& program, const CommandLine& line);

// Keeps what a start said on the screen of its terminal until the person presses Enter there, or
// the terminal goes: a window the menu opened would otherwise close with the start's end.
void waitForEnter(std::istream& in, std::ostream& out);

}  // namespace quillory::platform
