// The launcher's options, read in the manner of GNU programs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CommandLine.h"

namespace quillory::testing {
namespace {

using platform::CommandLine;

// Builds a null-terminated argv as main receives it, with the program's name first; the pointers
// point into `words`, which outlives the call, so each word must not be resized before
// readCommandLine returns.
CommandLine read(std::vector<std::string> words) {
    words.insert(words.begin(), "quillory");
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    // argv[argc] is a null pointer, as it is for main's own arguments.
    argv.push_back(nullptr);
    return platform::readCommandLine(static_cast<int>(words.size()), argv.data());
}

// Each case gives the words after the program's name and the whole result expected; a misuse
// leaves both flags at their defaults (browser opened, not from the menu), even where --menu came
// before the bad word.
TEST(CommandLine, EachOptionAndEachMisuse) {
    using Action = CommandLine::Action;
    struct Case {
        std::vector<std::string> words;
        Action action;
        bool openBrowser;
        bool fromMenu;
        std::string problem;
    };
    // Unique prefixes such as --no-b and --vers stand for the full option, while after -- even
    // --help counts as an argument.
    const Case cases[] = {
        {{}, Action::Run, true, false, ""},
        {{"--no-browser"}, Action::Run, false, false, ""},
        {{"--no-b"}, Action::Run, false, false, ""},
        {{"--menu"}, Action::Run, true, true, ""},
        {{"--help"}, Action::Help, true, false, ""},
        {{"--vers"}, Action::Version, true, false, ""},
        // --help wins over --version in either order.
        {{"--help", "--version"}, Action::Help, true, false, ""},
        {{"--version", "--help"}, Action::Help, true, false, ""},
        // Every option counts wherever it stands.
        {{"--no-browser", "--menu"}, Action::Run, false, true, ""},
        {{"--menu", "--no-browser"}, Action::Run, false, true, ""},
        {{"--no-browser", "--version"}, Action::Version, false, false, ""},
        {{"--help", "--menu"}, Action::Help, true, true, ""},
        {{"--", "--help"},
         Action::Misuse,
         true,
         false,
         "Quillory takes no arguments, but was given \"--help\"."},
        {{"kanji"},
         Action::Misuse,
         true,
         false,
         "Quillory takes no arguments, but was given \"kanji\"."},
        {{"--menu", "kanji"},
         Action::Misuse,
         true,
         false,
         "Quillory takes no arguments, but was given \"kanji\"."},
        {{"--colour"}, Action::Misuse, true, false, "Quillory has no option \"--colour\"."},
        {{"--help", "--colour"},
         Action::Misuse,
         true,
         false,
         "Quillory has no option \"--colour\"."},
        {{"-h"}, Action::Misuse, true, false, "Quillory has no option \"-h\"."},
        {{"--help=all"},
         Action::Misuse,
         true,
         false,
         "Quillory's option \"--help=all\" takes no value."},
        {{"--menu=yes"},
         Action::Misuse,
         true,
         false,
         "Quillory's option \"--menu=yes\" takes no value."},
    };
    for (const Case& each : cases) {
        const CommandLine line = read(each.words);
        // Names the case in failure messages: the words joined by single blanks, so {"--menu",
        // "kanji"} gives "--menu kanji", or "nothing" for the empty case.
        std::string given = "nothing";
        for (std::size_t word = 0; word < each.words.size(); ++word) {
            given = word == 0 ? each.words[word] : given + " " + each.words[word];
        }
        EXPECT_EQ(line.action, each.action) << given;
        EXPECT_EQ(line.openBrowser, each.openBrowser) << given;
        EXPECT_EQ(line.fromMenu, each.fromMenu) << given;
        EXPECT_EQ(line.problem, each.problem) << given;
    }
}

// The first line is the program's name, a blank, the version and a newline.
TEST(CommandLine, TheVersionComesFirstAsGnuProgramsPrintIt) {
    // Adjacent string literals are joined, so QUILLORY_VERSION must expand to a string literal for
    // this to build.
    EXPECT_TRUE(platform::versionText().starts_with("quillory " QUILLORY_VERSION "\n"));
}

}  // namespace
}  // namespace quillory::testing
