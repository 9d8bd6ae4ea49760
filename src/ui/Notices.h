#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace quillory::ui {

// Something the program asked of the person's screen or speaker: a page to print, a beep, a pause
// between sounds, a message to read. The platform services record them here and whatever shows the
// program to the person takes them away and carries them out.
struct Notice {
    enum class Kind { Print, Beep, Pause, Message };
    Kind kind;
    std::filesystem::path page{};   // Print
    std::string text{};             // Message
    std::string title{};            // Message
    std::string owner{};            // Print: the name of the window that asked
    std::string copy{};             // Print: the page's bytes when it was asked for
    std::int32_t milliseconds = 0;  // Pause
};

class Notices {
  public:
    void add(Notice notice);
    std::vector<Notice> takeAll();

  private:
    std::mutex mutex_;
    std::vector<Notice> pending_;
};

}  // namespace quillory::ui
