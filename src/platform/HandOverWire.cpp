/*
 * Reads and writes the one-line requests and answers of the hand-over socket, and checks the
 * folders and peers those lines pass through. answerLine and readAnswer are each other's
 * counterparts for an answer's text. addressIn, privateFolder and privateFolderOf reach the socket
 * only through a folder descriptor that belongs to this account and lets no one else in. readLine
 * and sendAll move text over a non-blocking connection, each giving up at one deadline, and no
 * single poll waits longer than a minute.
 */
#include "platform/HandOverWire.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quillory::platform::wire {

namespace {

constexpr std::string_view kOpened = "opened";
constexpr std::string_view kEnding = "ending";
constexpr std::string_view kProgram = "quillory";

// Milliseconds left for one poll, held between 0 and 60000: a deadline 90 s away gives 60000, and
// the caller polls again while time is left; a deadline already passed gives 0, a poll that
// returns at once.
int millisecondsUntil(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, 60000));
}

// What follows `word` and one blank at the start of `line`; nothing where the line does not
// begin so.
std::optional<std::string_view> after(std::string_view line, std::string_view word) {
    // The word must be followed by a blank: for "address", "address" alone or "addressX" gives
    // nothing, "address x" gives "x", and "address " gives an empty view.
    if (line.size() <= word.size() || !line.starts_with(word) || line[word.size()] != ' ') {
        return std::nullopt;
    }
    return line.substr(word.size() + 1);
}

}  // namespace

std::string answerLine(const Answer& answer) {
    std::string line = std::string(kProgram) + " " + answer.version.value_or("") + " ";
    switch (answer.said) {
        case Answer::Said::Opened:
            return line + std::string(kOpened) + "\n";
        case Answer::Said::Address:
            return line + std::string(kAddress) + " " + answer.address + "\n";
        case Answer::Said::Ending:
            return line + std::string(kEnding) + "\n";
    }
    return line;
}

std::optional<Answer> readAnswer(std::string_view line) {
    Answer answer;
    // A line that begins "quillory " must carry a version ending at the next blank, or it is
    // refused: "quillory 2.1 opened" leaves "opened" to the checks below with version "2.1", while
    // "quillory opened" is refused because no blank follows its version.
    if (const auto versioned = after(line, kProgram)) {
        const auto blank = versioned->find(' ');
        if (blank == 0 || blank == std::string_view::npos) {
            return std::nullopt;
        }
        answer.version = std::string(versioned->substr(0, blank));
        line = versioned->substr(blank + 1);
        if (line == kEnding) {
            answer.said = Answer::Said::Ending;
            return answer;
        }
    }
    if (line == kOpened) {
        answer.said = Answer::Said::Opened;
        return answer;
    }
    if (const auto address = after(line, kAddress);
        address && address->find(' ') == std::string_view::npos) {
        answer.said = Answer::Said::Address;
        answer.address = *address;
        return answer;
    }
    return std::nullopt;
}

sockaddr_un addressIn(int folder, const std::string& name) {
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const std::string path = "/proc/self/fd/" + std::to_string(folder) + "/" + name;
    // At most one byte short of sun_path is copied, so the last byte stays zero from the zeroed
    // struct and the path always ends, cut short where it is too long.
    std::memcpy(address.sun_path, path.c_str(),
                std::min(path.size() + 1, sizeof(address.sun_path) - 1));
    return address;
}

namespace {

OpenDescriptor privateOpened(OpenDescriptor folder) {
    struct stat status = {};
    // The folder must be open, must belong to the effective account, and must grant group and
    // others nothing (no bit of 077); otherwise it is closed and an empty descriptor returned.
    if (!folder || ::fstat(folder.get(), &status) != 0 || status.st_uid != ::geteuid() ||
        (status.st_mode & 077) != 0) {
        return {};
    }
    return folder;
}

}  // namespace

OpenDescriptor privateFolder(const std::filesystem::path& path, int extraFlags) {
    return privateOpened(
        OpenDescriptor(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | extraFlags)));
}

OpenDescriptor privateFolderOf(const std::filesystem::path& folder, int holder) {
    // With no holder the whole path is opened, and O_NOFOLLOW refuses a link only as its last
    // name; with a holder, only the folder's last name is opened relative to it.
    if (holder < 0) {
        return privateFolder(folder, O_NOFOLLOW);
    }
    return privateOpened(OpenDescriptor(::openat(holder, folder.filename().c_str(),
                                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW)));
}

std::optional<uid_t> accountAtTheOtherEnd(int connection) {
    ucred credentials = {};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
        return std::nullopt;
    }
    return credentials.uid;
}

LineRead readLine(int connection, Clock::time_point deadline) {
    std::string line;
    char buffer[kLongestLine];
    while (true) {
        pollfd ready{connection, POLLIN, 0};
        const int waited = ::poll(&ready, 1, millisecondsUntil(deadline));
        if (waited < 0 && errno == EINTR) {
            continue;
        }
        if (waited == 0 && Clock::now() < deadline) {
            continue;  // a wait cut short at the poll's own limit
        }
        if (waited <= 0) {
            return {LineRead::Came::Late, {}};
        }
        // Checked after the socket is ready too, so a peer that keeps sending bytes without a line
        // end cannot stretch the read past the deadline.
        if (Clock::now() >= deadline) {
            return {LineRead::Came::Late, {}};  // however fast the peer sends
        }
        const ssize_t size = ::recv(connection, buffer, sizeof(buffer), 0);
        if (size < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (size <= 0) {
            // Closed before a whole line came: by a program that went, where nothing came.
            return {line.empty() ? LineRead::Came::Closed : LineRead::Came::Garbled, {}};
        }
        line.append(buffer, static_cast<std::size_t>(size));
        if (const auto end = line.find('\n'); end != std::string::npos) {
            // Exactly one line is expected: any byte after the first line end makes the whole read
            // garbled.
            if (end + 1 != line.size()) {
                return {LineRead::Came::Garbled, {}};
            }
            line.pop_back();
            return {LineRead::Came::Line, line};
        }
        if (line.size() > kLongestLine) {
            return {LineRead::Came::Garbled, {}};
        }
    }
}

bool sendAll(int connection, std::string_view text, Clock::time_point deadline) {
    while (!text.empty()) {
        pollfd ready{connection, POLLOUT, 0};
        const int waited = ::poll(&ready, 1, millisecondsUntil(deadline));
        if (waited < 0 && errno == EINTR) {
            continue;
        }
        if (waited == 0 && Clock::now() < deadline) {
            continue;
        }
        if (waited <= 0) {
            return false;
        }
        // MSG_NOSIGNAL turns a send to a closed peer into a failure here instead of a SIGPIPE; a
        // partial send leaves the rest for the next round.
        const ssize_t sent = ::send(connection, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

}  // namespace quillory::platform::wire
