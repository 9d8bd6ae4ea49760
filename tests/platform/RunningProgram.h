#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace quillory::testing {

// Starts `command` (its first word looked up along PATH) with the environment `env` and the
// descriptors `actions` arranges; -1 where it cannot be started.
inline pid_t spawnCommand(const posix_spawn_file_actions_t& actions,
                          std::vector<std::string> command, std::vector<std::string> env) {
    std::vector<char*> argv;
    for (std::string& word : command) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : env) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    pid_t pid = -1;
    return ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0 ? pid
                                                                                           : -1;
}

// The quillory program run as a person runs it, its standard output and error kept in files.
class RunningProgram {
  public:
    RunningProgram(const std::vector<std::string>& command, const std::vector<std::string>& env,
                   const std::filesystem::path& outputs)
        : out_(outputs / ("out-" + std::to_string(++count()))),
          err_(outputs / ("err-" + std::to_string(count()))) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT, 0666);
        posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT, 0666);
        pid_ = spawnCommand(actions, command, env);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~RunningProgram() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    std::string out() const { return readFile(out_); }
    std::string err() const { return readFile(err_); }

    // Whether standard output holds `text` within the time; false once the program has ended.
    bool printed(const std::string& text) {
        for (int wait = 0; wait < 3000; ++wait) {
            if (out().find(text) != std::string::npos) {
                return true;
            }
            if (ended(std::chrono::milliseconds(10))) {
                return out().find(text) != std::string::npos;
            }
        }
        return false;
    }
    // The exit status, waiting at most the time given; nothing while it runs, -1 for a signal.
    std::optional<int> ended(std::chrono::milliseconds patience = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!status_ && pid_ > 0) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            } else if (std::chrono::steady_clock::now() > deadline) {
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        return status_;
    }
    void signal(int number) const { ::kill(pid_, number); }

  private:
    static int& count() {
        static int made = 0;
        return made;
    }

    std::filesystem::path out_;
    std::filesystem::path err_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

}  // namespace quillory::testing
