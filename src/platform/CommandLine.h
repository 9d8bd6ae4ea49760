#pragma once

#include <string>

namespace quillory::platform {

// What the person asked for on the command line. The options are the launcher's alone, like the
// address it prints: none of them changes what the windows do.
struct CommandLine {
    enum class Action { Run, Help, Version, Misuse };
    Action action = Action::Run;
    // False with --no-browser: the address is printed, and no browser is opened, by this start
    // or by the running Quillory a second start hands over to.
    bool openBrowser = true;
    // True with --menu, as the desktop's menu entry starts the program: with no terminal of its
    // own, so that a hand-over to a running Quillory flashes no window (see MenuStart.h).
    bool fromMenu = false;
    // With Misuse, what was wrong, as a sentence.
    std::string problem;
};

// Reads the options in the manner of GNU programs: long options, which may be shortened while
// they stay unambiguous, and "--" ending them; any argument is a misuse, as the program takes
// none.
CommandLine readCommandLine(int argc, char* argv[]);

// How to call the program, for --help on standard output and after a misuse on standard error.
std::string usage();
// What --version prints: the program's name and version on the first line.
std::string versionText();

}  // namespace quillory::platform
