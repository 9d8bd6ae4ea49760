#pragma once

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quillory::bench {

// Times grep as a process over one of Debian's dictionary files, in the C locale with its
// output discarded: what a look-up costs the usual way, beside the program's own searches.
inline void timeGrepProcess(benchmark::State& state, const std::string& dictionary,
                            std::vector<std::string> arguments) {
    if (!std::filesystem::exists(dictionary)) {
        state.SkipWithError(("no " + dictionary + " to compare with").c_str());
        return;
    }
    std::string program = "grep";
    std::string file = dictionary;
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(file.data());
    argv.push_back(nullptr);
    char locale[] = "LC_ALL=C";
    char* env[] = {locale, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawnp(&child, "grep", &actions, nullptr, argv.data(), env) != 0) {
            state.SkipWithError("grep could not be started");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}

}  // namespace quillory::bench
