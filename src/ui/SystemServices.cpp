#include "ui/SystemServices.h"

#include <chrono>
#include <thread>

namespace quillory::ui {

// The program's folder, never the current directory, which depends on how it was started.
SystemServices::SystemServices()
    : SystemServices(std::filesystem::read_symlink("/proc/self/exe").parent_path()) {}

SystemServices::SystemServices(const std::filesystem::path& programFolder)
    : writingFolder_(programFolder) {}

SystemServices::SystemServices(const FolderHandle& html) : writingFolder_(html) {}

Services SystemServices::services() {
    return Services{printer_, sleeper_, beeper_, random_, messages_, writingFolder_};
}

std::optional<std::string> copyOfPage(const FolderFile& page) {
    FileContents contents = page.read();
    if (!contents.read()) {
        return std::nullopt;
    }
    return std::move(contents.bytes);
}

void SystemServices::NoticePrinter::printPage(const Form& owner, const FolderFile& page) {
    if (auto copy = copyOfPage(page)) {
        notices_.add({Notice::Kind::Print, page.path(), {}, {}, owner.name(), std::move(*copy)});
    }
}

void SystemServices::NoticeBeeper::beep() {
    notices_.add({Notice::Kind::Beep, {}, {}, {}, {}, {}});
}

void SystemServices::NoticeMessageBoxes::show(const std::string& text, const std::string& title) {
    notices_.add({Notice::Kind::Message, {}, text, title, {}, {}});
}

void SystemServices::NoticeSleeper::sleep(std::int32_t milliseconds) {
    // The beeps around a pause reach the person's speaker together, once the procedure has
    // returned; the pause goes with them so that they are played apart.
    notices_.add({.kind = Notice::Kind::Pause, .milliseconds = milliseconds});
    if (milliseconds > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

}  // namespace quillory::ui
