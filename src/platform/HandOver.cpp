#include "platform/HandOver.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "platform/AccountNames.h"
#include "platform/HandOverWire.h"
#include "platform/Quoted.h"

namespace quillory::platform {

namespace fs = std::filesystem;
using wire::Clock;

namespace {

// How long the running program gives one connection, so that a peer that sends slowly or not at
// all holds up the next for no longer.
constexpr std::chrono::milliseconds kConnectionPatience{2000};
// How long the listener rests after accepting failed for want of descriptors or memory, so that
// a connection it cannot take yet does not keep it spinning.
constexpr int kRestMilliseconds = 100;
// How many second starts the kernel holds while the program starts or answers another.
constexpr int kQueueLength = 64;

// The folder "hand-over" of the program's folder, made for the account alone where missing,
// through the program's folder where it is open.
void makeHandOverFolder(const HandOverPlace& place) {
    const bool made = place.holder < 0
                          ? ::mkdir(place.folder.c_str(), 0700) == 0
                          : ::mkdirat(place.holder, place.folder.filename().c_str(), 0700) == 0;
    if (!made && errno != EEXIST) {
        throw std::runtime_error("Quillory cannot make the folder " + quoted(place.folder) +
                                 " where a second start would find it: " + std::strerror(errno) +
                                 ".");
    }
}

// Whether accepting failed for want of something that comes back, rather than for the one peer.
bool shortOfResources(int error) {
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

}  // namespace

std::string_view programVersion() {
    return QUILLORY_VERSION;
}

std::vector<HandOverPlace> handOverPlaces(const fs::path& programPath, int programFolder,
                                          int html) {
    std::vector<HandOverPlace> places;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat status = {};
    if (runtime != nullptr && fs::path(runtime).is_absolute() && wire::privateFolder(runtime, 0) &&
        ::fstat(html, &status) == 0) {
        places.push_back({runtime,
                          "quillory-" + std::to_string(status.st_dev) + "-" +
                              std::to_string(status.st_ino) + ".socket",
                          false});
    }
    places.push_back({programPath / "hand-over", "socket", true, programFolder});
    return places;
}

HandOverListener::Socket HandOverListener::listenAt(const HandOverPlace& place) {
    if (place.madeByListener) {
        makeHandOverFolder(place);
    }
    Socket socket{wire::privateFolderOf(place.folder, place.holder), place.name, {}};
    if (!socket.folder) {
        throw std::runtime_error("Quillory will not listen for a second start in " +
                                 quoted(place.folder) +
                                 ": it is not a folder of this account's alone.");
    }
    socket.listening =
        OpenDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // A socket left by a program that has ended is replaced: this program holds the folder.
    ::unlinkat(socket.folder.get(), socket.name.c_str(), 0);
    const sockaddr_un address = wire::addressIn(socket.folder.get(), socket.name);
    if (!socket.listening ||
        ::bind(socket.listening.get(), reinterpret_cast<const sockaddr*>(&address),
               sizeof(address)) != 0 ||
        ::fchmodat(socket.folder.get(), socket.name.c_str(), 0600, 0) != 0 ||
        ::listen(socket.listening.get(), kQueueLength) != 0) {
        const int error = errno;
        ::unlinkat(socket.folder.get(), socket.name.c_str(), 0);
        throw std::runtime_error("Quillory cannot listen for a second start in " +
                                 quoted(place.folder / place.name) + ": " + std::strerror(error) +
                                 ".");
    }
    return socket;
}

HandOverListener::HandOverListener(const std::vector<HandOverPlace>& places, std::string version)
    : version_(std::move(version)), wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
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
    server_ = std::thread([this] { serve(); });
}

HandOverListener::~HandOverListener() {
    moveTo(Stage::Gone);
    server_.join();
}

void HandOverListener::answerWith(HandOverAction action) {
    {
        const std::lock_guard held(mutex_);
        action_ = std::move(action);
    }
    moveTo(Stage::Started);
}

void HandOverListener::tellEnding() {
    moveTo(Stage::Ending);
}

void HandOverListener::moveTo(Stage stage) {
    {
        const std::lock_guard held(mutex_);
        if (stage_ == Stage::Gone) {
            return;
        }
        stage_ = stage;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto woken = ::write(wake_.get(), &one, sizeof(one));
}

HandOverListener::Stage HandOverListener::stage() const {
    const std::lock_guard held(mutex_);
    return stage_;
}

void HandOverListener::serve() {
    // Rests on the wake-up alone for a while, so that what failed has time to come right.
    const auto rest = [this] {
        pollfd woken{wake_.get(), POLLIN, 0};
        ::poll(&woken, 1, kRestMilliseconds);
    };
    while (true) {
        const Stage now = stage();
        if (now == Stage::Gone) {
            return;
        }
        std::vector<pollfd> ready{{wake_.get(), POLLIN, 0}};
        // While the program starts, the kernel's queue holds the second starts.
        if (now != Stage::Starting) {
            for (const Socket& socket : sockets_) {
                ready.push_back({socket.listening.get(), POLLIN, 0});
            }
        }
        if (::poll(ready.data(), ready.size(), -1) < 0) {
            if (errno != EINTR) {
                rest();
            }
            continue;
        }
        if (ready.front().revents != 0) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto drained = ::read(wake_.get(), &count, sizeof(count));
            continue;
        }
        for (std::size_t each = 1; each < ready.size(); ++each) {
            if (ready[each].revents == 0) {
                continue;
            }
            const OpenDescriptor connection(
                ::accept4(ready[each].fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            if (connection) {
                answer(connection.get());
            } else if (shortOfResources(errno)) {
                rest();
            }
        }
    }
}

void HandOverListener::answer(int connection) {
    const auto deadline = Clock::now() + kConnectionPatience;
    const auto account = wire::accountAtTheOtherEnd(connection);
    if (account != ::geteuid()) {
        std::cerr << "Another account on this machine, "
                  << (account ? nameOfAccount(*account)
                              : std::string("one the system did not name"))
                  << ", asked Quillory to open its screen and was refused." << std::endl;
        return;
    }
    const auto request = wire::readLine(connection, deadline);
    if (request.came != wire::LineRead::Came::Line ||
        (request.line != wire::kOpen && request.line != wire::kAddress)) {
        return;
    }
    wire::Answer answer{wire::Answer::Said::Ending, version_, {}};
    {
        // Held while the action runs, so that the program that is ending never sees it again.
        const std::lock_guard held(mutex_);
        if (stage_ == Stage::Started) {
            try {
                const HandedOver handed = action_(request.line == wire::kOpen);
                answer.said =
                    handed.opened ? wire::Answer::Said::Opened : wire::Answer::Said::Address;
                answer.address = handed.address;
            } catch (const std::exception& error) {
                std::cerr << "Quillory could not answer a second start: " << error.what()
                          << std::endl;
                return;
            }
        }
    }
    wire::sendAll(connection, wire::answerLine(answer), deadline);
}

}  // namespace quillory::platform
