/*
 * Starts this program again inside a new terminal window when it was launched from the desktop
 * menu, and keeps that window's text on screen at the end: terminalCommand builds the words,
 * startInTerminal spawns them detached, and waitForEnter holds the window.
 */
#include "platform/MenuStart.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <limits>

extern char** environ;

namespace quillory::platform {

namespace {

constexpr const char* kTerminal = "x-terminal-emulator";
constexpr const char* kTitle = "Quillory";

}  // namespace

bool atATerminal() {
    return ::isatty(STDIN_FILENO) == 1;
}

std::filesystem::path thisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::vector<std::string> terminalCommand(const std::filesystem::path& program,
                                         const CommandLine& line) {
    // With openBrowser false the words are: x-terminal-emulator -T Quillory -e <program> --menu
    // --no-browser, the program's own words coming after -e.
    std::vector<std::string> words = {kTerminal, "-T", kTitle, "-e", program.string(), "--menu"};
    if (!line.openBrowser) {
        words.emplace_back("--no-browser");
    }
    return words;
}

bool startInTerminal(const std::filesystem::path& program, const CommandLine& line) {
    std::vector<std::string> words = terminalCommand(program, line);
    std::vector<char*> arguments;
    for (std::string& word : words) {
        // Pointers into words, which must stay unchanged until posix_spawnp has returned.
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t all;
    sigset_t none;
    // Every signal is reset to its default and none is blocked in the child, whatever this process
    // ignores or masks.
    sigfillset(&all);
    sigemptyset(&none);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setflags(&attributes,
                               POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t terminal = 0;
    // posix_spawnp reports a command it could not run, unlike a fork whose exec fails.
    const int failed = ::posix_spawnp(&terminal, arguments.front(), &actions, &attributes,
                                      arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
    return failed == 0;
}

void waitForEnter(std::istream& in, std::ostream& out) {
    out << "\nPress Enter to close this window." << std::flush;
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

}  // namespace quillory::platform
