// The launcher's options, read in the manner of GNU programs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CommandLine.h"

namespace quillory::testing {
namespace {

using platform::CommandLine;

CommandLine read(std::vector<std::string> words) {
    words.insert(words.begin(), "quillory");
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    return platform::readCommandLine(static_cast<int>(words.size()), argv.data());
}

TEST(CommandLine, EachOptionAndEachMisuse) {
    using Action = CommandLine::Action;
    struct Case {
        std::vector<std::string> words;
        Action action;
        bool openBrowser;
        std::string problem;
    };
    const Case cases[] = {
        {{}, Action::Run, true, ""},
        {{"--no-browser"}, Action::Run, false, ""},
        {{"--no-b"}, Action::Run, false, ""},
        {{"--help"}, Action::Help, true, ""},
        {{"--version", "--help"}, Action::Help, true, ""},
        {{"--vers"}, Action::Version, true, ""},
        {{"--", "--help"},
         Action::Misuse,
         true,
         "Quillory takes no arguments, but was given \"--help\"."},
        {{"kanji"}, Action::Misuse, true, "Quillory takes no arguments, but was given \"kanji\"."},
        {{"--colour"}, Action::Misuse, true, "Quillory has no option \"--colour\"."},
        {{"-h"}, Action::Misuse, true, "Quillory has no option \"-h\"."},
        {{"--help=all"}, Action::Misuse, true, "Quillory's option \"--help=all\" takes no value."},
    };
    for (const Case& each : cases) {
        const CommandLine line = read(each.words);
        const std::string given = each.words.empty() ? "nothing" : each.words.front();
        EXPECT_EQ(line.action, each.action) << given;
        EXPECT_EQ(line.openBrowser, each.openBrowser) << given;
        EXPECT_EQ(line.problem, each.problem) << given;
    }
}

TEST(CommandLine, TheVersionComesFirstAsGnuProgramsPrintIt) {
    EXPECT_TRUE(platform::versionText().starts_with("quillory " QUILLORY_VERSION "\n"));
}

}  // namespace
}  // namespace quillory::testing
