#pragma once

#include <sys/types.h>
#include <sys/un.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/OpenDescriptor.h"

// What travels on the hand-over socket, and how, for both its ends. A second start sends one
// line, "open" or "address"; the running program answers one line, "quillory <version> opened",
// "quillory <version> address <one-time address>" or "quillory <version> ending". A Quillory
// from before versions were told answers "opened" or "address <one-time address>".
namespace quillory::platform::wire {

using Clock = std::chrono::steady_clock;

inline constexpr std::string_view kOpen = "open";
inline constexpr std::string_view kAddress = "address";
// The longest request or answer line; an address is far shorter.
inline constexpr std::size_t kLongestLine = 512;

struct Answer {
    enum class Said { Opened, Address, Ending };
    Said said = Said::Opened;
    // The running program's version; nothing from a Quillory from before versions were told.
    std::optional<std::string> version;
    std::string address;
};
std::string answerLine(const Answer& answer);
// Nothing where the line is none of the answers.
std::optional<Answer> readAnswer(std::string_view line);

// The socket's address through the folder's descriptor, whatever the length of the folder's path.
sockaddr_un addressIn(int folder, const std::string& name);
// A folder of the account's alone (its own, no one else may enter it), opened; nothing where it
// is not one, or cannot be opened.
OpenDescriptor privateFolder(const std::filesystem::path& path, int extraFlags);
// The folder of the place, opened through the folder that holds it where that is given, as
// privateFolder says.
OpenDescriptor privateFolderOf(const std::filesystem::path& folder, int holder);
// The account of the process at the other end of a Unix socket, as the kernel names it.
std::optional<uid_t> accountAtTheOtherEnd(int connection);

// One line from a non-blocking socket by the deadline, without its end.
struct LineRead {
    enum class Came { Line, Closed, Late, Garbled };
    Came came = Came::Late;
    std::string line;
};
LineRead readLine(int connection, Clock::time_point deadline);
bool sendAll(int connection, std::string_view text, Clock::time_point deadline);

}  // namespace quillory::platform::wire
