/*
 * Turns the program's arguments into a CommandLine with getopt_long, and supplies the help and
 * version texts. Each option sets one field of the result as it is met. An unknown option, an
 * option given a value, or a leftover argument turns the whole result into a Misuse, whose
 * sentence names the text at fault.
 */
#include "platform/CommandLine.h"

#include <getopt.h>

namespace quillory::platform {

namespace {

// The values start at 1, which keeps them apart from the 0 that getopt_long leaves in optopt for
// an unknown long option; the optopt checks below depend on that.
enum Option { kHelp = 1, kVersion, kNoBrowser, kMenu };

constexpr option kOptions[] = {
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {"no-browser", no_argument, nullptr, kNoBrowser},
    {"menu", no_argument, nullptr, kMenu},
    {nullptr, 0, nullptr, 0},
};

// Builds a fresh result, so options already read are dropped once the line turns out wrong.
CommandLine misuse(std::string problem) {
    CommandLine line;
    line.action = CommandLine::Action::Misuse;
    line.problem = std::move(problem);
    return line;
}

}  // namespace

CommandLine readCommandLine(int argc, char* argv[]) {
    CommandLine line;
    opterr = 0;  // the sentences are ours
    optind = 0;  // a fresh scan, as the tests read several command lines
    // "+": the first argument ends the options, as it would be refused anyway.
    for (int option = 0; (option = ::getopt_long(argc, argv, "+", kOptions, nullptr)) != -1;) {
        switch (option) {
            case kHelp:
                line.action = CommandLine::Action::Help;
                break;
            case kVersion:
                // --help outranks --version whatever their order: "--version --help" and "--help
                // --version" both give Help.
                if (line.action != CommandLine::Action::Help) {
                    line.action = CommandLine::Action::Version;
                }
                break;
            case kNoBrowser:
                line.openBrowser = false;
                break;
            case kMenu:
                line.fromMenu = true;
                break;
            // For "--menu=x", getopt_long leaves kMenu in optopt, so the option is named with its
            // value as written. For "-x" it leaves 'x'. For an unknown long option such as
            // "--colour", optopt is 0 and the argument just passed is named.
            default:
                if (optopt >= kHelp && optopt <= kMenu) {
                    return misuse(std::string("Quillory's option \"") + argv[optind - 1] +
                                  "\" takes no value.");
                }
                if (optopt != 0) {
                    return misuse("Quillory has no option \"-" +
                                  std::string(1, static_cast<char>(optopt)) + "\".");
                }
                return misuse(std::string("Quillory has no option \"") + argv[optind - 1] + "\".");
        }
    }
    // With "+", the scan stops at the first argument that is not an option, or after "--". So
    // "quillory foo --menu" ends here, naming "foo".
    if (optind < argc) {
        return misuse(std::string("Quillory takes no arguments, but was given \"") + argv[optind] +
                      "\".");
    }
    return line;
}

std::string usage() {
    return "Usage: quillory [--no-browser]\n"
           "       quillory --menu [--no-browser]\n"
           "       quillory --help | --version\n"
           "\n"
           "Quillory, a kanji study program, shown in your own web browser. It prints the\n"
           "address of its screen and opens your browser there; Ctrl-C ends it.\n"
           "\n"
           "  --no-browser  print the address and open no browser; a second start then\n"
           "                prints a one-time address of the running Quillory instead of\n"
           "                asking it to open your browser\n"
           "  --menu        start as the desktop's menu does: where Quillory runs, have it\n"
           "                open your browser, with no window of this start's own;\n"
           "                otherwise start it in a new terminal window titled Quillory\n"
           "                (x-terminal-emulator), which stays open after a failure\n"
           "                until you press Enter\n"
           "  --help        show this help and end\n"
           "  --version     show the version and end\n"
           "\n"
           "Each account has one Quillory per folder of pages: starting it again asks the\n"
           "running one to open your browser on its screen, or, where that one has no\n"
           "display, opens your browser itself. The pages are written in the\n"
           "\"html\" folder beside the program where that folder is your account's, and\n"
           "otherwise in $XDG_STATE_HOME/quillory (~/.local/state/quillory).\n"
           "\n"
           "Exit status: 0 when it ended normally or handed over to the running Quillory,\n"
           "1 when it could not start, 2 for a wrong command line.\n";
}

// QUILLORY_VERSION must expand to a string literal, as it is joined to the literals around it at
// compile time.
std::string versionText() {
    return "quillory " QUILLORY_VERSION
           "\n"
           "The dictionary's content is under the EDRDG licence (CC BY-SA 3.0).\n";
}

}  // namespace quillory::platform
