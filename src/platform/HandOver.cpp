/*
 * Carries a second start's request to the Quillory already running for the same page folder, over
 * Unix stream sockets. handOverPlaces lists the places. HandOverListener binds a socket at each
 * place it can and answers on its own thread. handOverToTheRunningOne connects to the places in
 * order and acts on the first reply. Both ends use privateFolder to check that the socket's folder
 * belongs to this account alone, and peerAccount to check that the other end runs as that account.
 */
#include "platform/HandOver.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "platform/Quoted.h"

namespace quillory::platform {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::string_view kOpen = "open";
constexpr std::string_view kAddress = "address";
constexpr std::string_view kOpened = "opened";
// The longest request or answer line; an address is far shorter.
constexpr std::size_t kLongestLine = 512;
// How long the running program gives one connection, so that a peer that sends slowly or not at
// all holds up the next for no longer.
constexpr std::chrono::milliseconds kConnectionPatience{2000};
// How long a second start waits for the running program, which may be giving another
// connection its time first.
constexpr std::chrono::milliseconds kAskingPatience{10000};

// The socket's address through the folder's descriptor, whatever the length of the folder's path.
sockaddr_un addressIn(int folder, const std::string& name) {
    // The struct is zero-filled and at most sizeof(sun_path) - 1 bytes are copied, so the path
    // always ends in a NUL. For example, folder 5 and name "socket" give "/proc/self/fd/5/socket".
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const std::string path = "/proc/self/fd/" + std::to_string(folder) + "/" + name;
    std::memcpy(address.sun_path, path.c_str(),
                std::min(path.size() + 1, sizeof(address.sun_path) - 1));
    return address;
}

// A folder of the account's alone, opened.
OpenDescriptor privateFolder(const fs::path& path, int extraFlags) {
    // The result is empty where the folder cannot be opened, belongs to another effective user id,
    // or grants group or others any permission: 0700 passes, 0750 and 0701 do not.
    OpenDescriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | extraFlags));
    struct stat status = {};
    if (!folder || ::fstat(folder.get(), &status) != 0 || status.st_uid != ::geteuid() ||
        (status.st_mode & 077) != 0) {
        return {};
    }
    return folder;
}

// Where the credentials cannot be read, the result is empty. Callers then see another account,
// since an empty optional never equals geteuid().
std::optional<uid_t> peerAccount(int connection) {
    ucred credentials = {};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
        return std::nullopt;
    }
    return credentials.uid;
}

// A deadline already passed gives 0, not a negative count, which poll would take as waiting for
// ever: 30 ms late gives -30, clamped to 0.
int millisecondsUntil(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// One line from a non-blocking socket by the deadline, without its end; nothing when the peer
// sends more, less or too late.
std::optional<std::string> readLine(int connection, Clock::time_point deadline) {
    std::string line;
    char buffer[kLongestLine];
    while (true) {
        pollfd ready{connection, POLLIN, 0};
        const int waited = ::poll(&ready, 1, millisecondsUntil(deadline));
        if (waited < 0 && errno == EINTR) {
            continue;
        }
        if (waited <= 0) {
            return std::nullopt;
        }
        const ssize_t size = ::recv(connection, buffer, sizeof(buffer), 0);
        if (size < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (size <= 0) {
            return std::nullopt;
        }
        line.append(buffer, static_cast<std::size_t>(size));
        // Only a newline that is the last byte received counts: "open\n" gives "open", while
        // "open\nx", or two lines in one read, give nothing.
        if (const auto end = line.find('\n'); end != std::string::npos) {
            return end + 1 == line.size() ? std::optional(line.substr(0, end)) : std::nullopt;
        }
        // This is checked after each read of up to 512 bytes, so a line with no newline is refused
        // once the total passes 512.
        if (line.size() > kLongestLine) {
            return std::nullopt;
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
        if (waited <= 0) {
            return false;
        }
        // With MSG_NOSIGNAL, a peer that has gone gives an error here rather than a SIGPIPE that
        // would end the program. A partial send leaves the rest for the next turn.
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

// The folder "hand-over" of the program's folder, made for the account alone where missing.
void makeHandOverFolder(const fs::path& folder) {
    // An existing entry is accepted here; listenAt then opens it with privateFolder, which refuses
    // anything that is not a folder of this account's alone.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw std::runtime_error("Quillory cannot make the folder " + quoted(folder) +
                                 " where a second start would find it: " + std::strerror(errno) +
                                 ".");
    }
}

// A connection to the running program at `place`, of the account's own; nothing where none
// listens there.
OpenDescriptor connectTo(const HandOverPlace& place) {
    const OpenDescriptor folder = privateFolder(place.folder, O_NOFOLLOW);
    if (!folder) {
        return {};
    }
    OpenDescriptor connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!connection) {
        return {};
    }
    // The second start uses blocking calls, so these 10-second timeouts bound each send and each
    // receive.
    const timeval patience{static_cast<time_t>(kAskingPatience.count() / 1000), 0};
    ::setsockopt(connection.get(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
    ::setsockopt(connection.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    const sockaddr_un address = addressIn(folder.get(), place.name);
    // A socket whose listener runs as another account is treated as if nothing listened there.
    if (::connect(connection.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) !=
            0 ||
        peerAccount(connection.get()) != ::geteuid()) {
        return {};
    }
    return connection;
}

}  // namespace

std::vector<HandOverPlace> handOverPlaces(const fs::path& programFolder, int html) {
    std::vector<HandOverPlace> places;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat status = {};
    // The runtime folder is only checked here and closed at once. Where fstat on html fails, only
    // the hand-over place is listed.
    if (runtime != nullptr && fs::path(runtime).is_absolute() && privateFolder(runtime, 0) &&
        ::fstat(html, &status) == 0) {
        // The html folder's device and inode numbers name the socket, so two page folders of one
        // account get two sockets in the same runtime folder.
        places.push_back({runtime,
                          "quillory-" + std::to_string(status.st_dev) + "-" +
                              std::to_string(status.st_ino) + ".socket",
                          false});
    }
    places.push_back({programFolder / "hand-over", "socket", true});
    return places;
}

HandOverListener::Socket HandOverListener::listenAt(const HandOverPlace& place) {
    if (place.madeByListener) {
        makeHandOverFolder(place.folder);
    }
    Socket socket{privateFolder(place.folder, O_NOFOLLOW), place.name, {}};
    if (!socket.folder) {
        throw std::runtime_error("Quillory will not listen for a second start in " +
                                 quoted(place.folder) +
                                 ": it is not a folder of this account's alone.");
    }
    // The socket is non-blocking, so accept4 in serve returns at once where a connection went away
    // between poll and accept.
    socket.listening =
        OpenDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // A socket left by a killed run is replaced: this program holds the folder's lock.
    ::unlinkat(socket.folder.get(), socket.name.c_str(), 0);
    const sockaddr_un address = addressIn(socket.folder.get(), socket.name);
    // bind fails where the name exists, hence the unlink above. The socket is made 0600 before
    // listen, since connecting is refused until then.
    if (!socket.listening ||
        ::bind(socket.listening.get(), reinterpret_cast<const sockaddr*>(&address),
               sizeof(address)) != 0 ||
        ::fchmodat(socket.folder.get(), socket.name.c_str(), 0600, 0) != 0 ||
        ::listen(socket.listening.get(), 16) != 0) {
        const int error = errno;
        ::unlinkat(socket.folder.get(), socket.name.c_str(), 0);
        throw std::runtime_error("Quillory cannot listen for a second start in " +
                                 quoted(place.folder / place.name) + ": " + std::strerror(error) +
                                 ".");
    }
    return socket;
}

HandOverListener::HandOverListener(const std::vector<HandOverPlace>& places, HandOverAction action)
    : action_(std::move(action)), wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    // Places that fail are skipped; only when none is left is the last failure thrown, as the
    // sentence shown to the person.
    std::string failure = "Quillory has nowhere to listen for a second start.";
    for (const HandOverPlace& place : places) {
        try {
            sockets_.push_back(listenAt(place));
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
    }
    if (sockets_.empty() || !wake_) {
        throw std::runtime_error(failure);
    }
    // The thread starts only once sockets_ is complete, as serve reads it without a lock. A throw
    // above leaves server_ unstarted, so nothing needs joining.
    server_ = std::thread([this] { serve(); });
}

HandOverListener::~HandOverListener() {
    // Makes the eventfd readable, so serve returns and can be joined. The socket files are removed
    // only after that, through folders still open.
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto woken = ::write(wake_.get(), &one, sizeof(one));
    server_.join();
    for (const Socket& socket : sockets_) {
        ::unlinkat(socket.folder.get(), socket.name.c_str(), 0);
    }
}

void HandOverListener::serve() {
    std::vector<pollfd> ready;
    for (const Socket& socket : sockets_) {
        ready.push_back({socket.listening.get(), POLLIN, 0});
    }
    // The eventfd is polled last and checked first, so a stop ends serve even while connections
    // wait.
    ready.push_back({wake_.get(), POLLIN, 0});
    while (true) {
        if (::poll(ready.data(), ready.size(), -1) < 0) {
            continue;  // a signal for another thread
        }
        if (ready.back().revents != 0) {
            return;
        }
        for (std::size_t each = 0; each + 1 < ready.size(); ++each) {
            if (ready[each].revents == 0) {
                continue;
            }
            // Connections are answered one at a time on this thread, each for up to two seconds,
            // while the others wait in the listen backlog of 16.
            const OpenDescriptor connection(
                ::accept4(ready[each].fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            if (connection) {
                answer(connection.get());
            }
        }
    }
}

void HandOverListener::answer(int connection) {
    const auto deadline = Clock::now() + kConnectionPatience;
    const auto peer = peerAccount(connection);
    // The account is checked before anything is read, so another account's request is never looked
    // at.
    if (peer != ::geteuid()) {
        std::cerr << "Another account on this machine (user id "
                  << (peer ? std::to_string(*peer) : std::string("unknown"))
                  << ") asked Quillory to open its screen and was refused." << std::endl;
        return;
    }
    const auto request = readLine(connection, deadline);
    if (request != kOpen && request != kAddress) {
        return;
    }
    try {
        // If the action throws, the connection is closed without an answer, and the second start
        // reports that the running one does not answer.
        const HandedOver handed = action_(request == kOpen);
        sendAll(connection,
                handed.opened ? std::string(kOpened) + "\n"
                              : std::string(kAddress) + " " + handed.address + "\n",
                deadline);
    } catch (const std::exception& error) {
        std::cerr << "Quillory could not answer a second start: " << error.what() << std::endl;
    }
}

int handOverToTheRunningOne(const std::vector<HandOverPlace>& places, const fs::path& programFolder,
                            bool openBrowser, const OpenHere& openHere, std::ostream& out,
                            std::ostream& err) {
    const std::string running =
        "Quillory is already running with its pages in " + quoted(programFolder);
    for (const HandOverPlace& place : places) {
        // Places that cannot be reached are skipped. The first place that connects decides, as the
        // break below tries no further place after an unrecognised answer.
        const OpenDescriptor connection = connectTo(place);
        if (!connection) {
            continue;
        }
        const std::string request = std::string(openBrowser ? kOpen : kAddress) + "\n";
        std::string answer;
        char buffer[kLongestLine];
        // One send, then reads until a newline ends the answer, the answer passes 512 bytes, or
        // recv reports an error, a timeout or the end. A failed read adds nothing.
        ssize_t size = ::send(connection.get(), request.data(), request.size(), MSG_NOSIGNAL);
        while (size > 0 && answer.size() <= kLongestLine && !answer.ends_with('\n')) {
            size = ::recv(connection.get(), buffer, sizeof(buffer), 0);
            answer.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
        }
        const std::string prefix = std::string(kAddress) + " ";
        if (answer == std::string(kOpened) + "\n") {
            out << running << "; it has opened your web browser on its screen." << std::endl;
            return 0;
        }
        if (answer.starts_with(prefix) && answer.ends_with('\n')) {
            // For "address X\n", the substring drops the eight characters of "address " and the
            // newline, leaving X. The text printed below keeps the newline.
            if (openBrowser &&
                openHere(answer.substr(prefix.size(), answer.size() - prefix.size() - 1))) {
                out << running
                    << ", which could not open a web browser itself; this start has opened yours "
                       "on its screen."
                    << std::endl;
                return 0;
            }
            out << running << (openBrowser ? ", which could not open a web browser itself" : "")
                << ". Open this one-time address in your web browser to reach its screen:\n"
                << answer.substr(prefix.size()) << std::flush;
            return 0;
        }
        break;
    }
    err << running << " but does not answer; close that one, or use it, before starting another."
        << std::endl;
    return 1;
}

}  // namespace quillory::platform
