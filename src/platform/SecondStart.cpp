/*
 * Decides whether this start runs Quillory or hands the person over to one already running for the
 * same html folder, and tells the outcome. holdOrHandOver loops on one deadline: it tries the
 * folder's lock, and where another process holds it, asks at each hand-over place in turn through
 * askAt, which checks the folder, the peer's account and the one-line exchange. The answer becomes
 * a HandOverResult, which tellHandOver turns into a sentence on out or err and an exit status,
 * adding versionNote where the running version differs.
 */
#include "platform/SecondStart.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <stdexcept>
#include <thread>

#include "platform/AccountNames.h"
#include "platform/HandOverWire.h"
#include "platform/Quoted.h"

namespace quillory::platform {

namespace fs = std::filesystem;
using wire::Clock;

namespace {

// How often a second start looks again for a running program that holds the folder but does
// not listen yet (an older Quillory listened only once it had started).
constexpr std::chrono::milliseconds kLookingAgain{20};

HeldFolder hold(FolderLock lock, const std::vector<HandOverPlace>& places) {
    // The lock is kept even where no listener can be made: the failure's text goes in unreachable
    // and secondStarts stays null.
    HeldFolder held{nullptr, {}, std::move(lock)};
    try {
        held.secondStarts =
            std::make_unique<HandOverListener>(places, std::string(programVersion()));
    } catch (const std::runtime_error& error) {
        held.unreachable = error.what();
    }
    return held;
}

// What came of asking at one place, or at all of them.
struct Asked {
    enum class Came { NoOne, Answered, Closed, Late, Garbled, OtherAccount };
    Came came = Came::NoOne;
    wire::Answer answer;
    uid_t account = 0;
};

Asked askAt(const HandOverPlace& place, bool openBrowser, Clock::time_point deadline) {
    // The folder is opened as a private one before connecting, and the socket is reached only
    // through that descriptor.
    const OpenDescriptor folder = wire::privateFolderOf(place.folder, place.holder);
    OpenDescriptor connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // A folder that is not private, or no socket, counts as no one there.
    if (!folder || !connection) {
        return {};
    }
    const sockaddr_un address = wire::addressIn(folder.get(), place.name);
    int connected = 0;
    do {
        connected = ::connect(connection.get(), reinterpret_cast<const sockaddr*>(&address),
                              sizeof(address));
    } while (connected != 0 && errno == EINTR);
    if (connected != 0) {
        return {};  // no one listens, or its queue is full: looked for again
    }
    // The account's own place, but the kernel names who answers there.
    const auto account = wire::accountAtTheOtherEnd(connection.get());
    // An account the kernel cannot tell also fails this comparison, and is reported as (uid_t)-1.
    if (account != ::geteuid()) {
        return {Asked::Came::OtherAccount, {}, account.value_or(static_cast<uid_t>(-1))};
    }
    const std::string request = std::string(openBrowser ? wire::kOpen : wire::kAddress) + "\n";
    if (!wire::sendAll(connection.get(), request, deadline)) {
        // A send that fails before the deadline is treated as a close; after it, as late.
        return {Clock::now() < deadline ? Asked::Came::Closed : Asked::Came::Late, {}, 0};
    }
    const wire::LineRead line = wire::readLine(connection.get(), deadline);
    switch (line.came) {
        case wire::LineRead::Came::Line:
            if (const auto answer = wire::readAnswer(line.line)) {
                return {Asked::Came::Answered, *answer, 0};
            }
            return {Asked::Came::Garbled, {}, 0};
        case wire::LineRead::Came::Closed:
            return {Asked::Came::Closed, {}, 0};
        case wire::LineRead::Came::Late:
            return {Asked::Came::Late, {}, 0};
        case wire::LineRead::Came::Garbled:
            return {Asked::Came::Garbled, {}, 0};
    }
    return {};
}

Asked ask(const std::vector<HandOverPlace>& places, bool openBrowser, Clock::time_point deadline) {
    for (const HandOverPlace& place : places) {
        // Places are asked in order, and the first where anything but no one answers decides.
        if (Asked asked = askAt(place, openBrowser, deadline); asked.came != Asked::Came::NoOne) {
            return asked;
        }
    }
    return {};
}

// Versions are numbers parted by dots; each part is compared as a number.
bool olderThan(std::string_view running, std::string_view ours) {
    while (!running.empty() || !ours.empty()) {
        const auto part = [](std::string_view& version) {
            const auto dot = version.find('.');
            const std::string_view piece = version.substr(0, dot);
            version.remove_prefix(dot == std::string_view::npos ? version.size() : dot + 1);
            unsigned long number = 0;
            std::from_chars(piece.data(), piece.data() + piece.size(), number);
            return number;
        };
        const unsigned long mine = part(ours);
        const unsigned long theirs = part(running);
        if (theirs != mine) {
            return theirs < mine;
        }
    }
    return false;
}

// Where the running program is of another version than this start: what the person should do.
std::string versionNote(const HandOverResult& result, std::string_view version) {
    const std::string running = result.runningVersion.value_or("");
    if (result.runningVersion == version) {
        return {};
    }
    // A running program that sent no version is taken as older and gets no number in the sentence.
    const std::string which = !result.runningVersion ? "an older version of Quillory"
                              : olderThan(running, version)
                                  ? "an older version of Quillory (" + running + ")"
                                  : "another version of Quillory (" + running + ")";
    return "The Quillory that is running is " + which + " than this one (" + std::string(version) +
           "): close it and start Quillory again to use " + std::string(version) + ".\n";
}

std::string seconds(std::chrono::milliseconds patience) {
    // Whole seconds, cut down: 1500 ms reads "1 second", 2999 ms "2 seconds".
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(patience).count();
    return whole == 1 ? "1 second" : std::to_string(whole) + " seconds";
}

}  // namespace

std::variant<HeldFolder, HandOverResult> holdOrHandOver(int html,
                                                        const std::vector<HandOverPlace>& places,
                                                        bool openBrowser,
                                                        SecondStartPatience patience) {
    using Came = HandOverResult::Came;
    // One deadline serves every round of the loop and every ask; only a program that is ending
    // gets patience.ending of its own, counted from its answer.
    const auto deadline = Clock::now() + patience.answer;
    const auto failed = [&](Came came, uid_t account = 0) {
        // Fields in order: what came, no address, no version, the other account, and the patience
        // the sentence names.
        return HandOverResult{came, {}, {}, account, patience.answer};
    };
    while (true) {
        // The lock is tried first on each round, so a program that ends between rounds is replaced
        // by this start.
        if (auto lock = FolderLock::take(html)) {
            return hold(std::move(*lock), places);
        }
        const Asked asked = ask(places, openBrowser, deadline);
        switch (asked.came) {
            case Asked::Came::NoOne:
                // The folder is held, and no one listens yet, or any longer: it is taken the
                // moment it is free, and the program that holds it asked the moment it listens.
                if (Clock::now() >= deadline) {
                    return failed(Came::NoAnswer);
                }
                std::this_thread::sleep_for(kLookingAgain);
                continue;
            case Asked::Came::Closed:
                // A program that fails to start lets its folder go, then closes the second
                // starts that wait for it, which then start in its place; one that is killed
                // may close them first, and let the folder go a moment later.
                if (auto lock = FolderLock::take(html, deadline)) {
                    return hold(std::move(*lock), places);
                }
                return failed(Came::NoAnswer);
            case Asked::Came::Late:
                return failed(Came::NoAnswer);
            case Asked::Came::Garbled:
                return failed(Came::Unreadable);
            case Asked::Came::OtherAccount:
                return failed(Came::OtherAccount, asked.account);
            case Asked::Came::Answered:
                break;
        }
        if (asked.answer.said == wire::Answer::Said::Ending) {
            // An ending program gets patience.ending from now to let the folder go; where it does
            // not, the result says it is still ending, with that patience.
            if (auto lock = FolderLock::take(html, Clock::now() + patience.ending)) {
                return hold(std::move(*lock), places);
            }
            return HandOverResult{Came::StillEnding, {}, asked.answer.version, 0, patience.ending};
        }
        // Opened carries an empty address; Address carries the one the running program sent.
        return HandOverResult{
            asked.answer.said == wire::Answer::Said::Opened ? Came::Opened : Came::Address,
            asked.answer.address, asked.answer.version, 0, patience.answer};
    }
}

int tellHandOver(const HandOverResult& result, const fs::path& programFolder, bool openBrowser,
                 std::ostream& out, std::ostream& err, std::string_view version) {
    using Came = HandOverResult::Came;
    const std::string running =
        "Quillory is already running with its pages in " + quoted(programFolder);
    const std::string closeIt = "close that one, or use it, before starting another.";
    // Hand-overs print to out and return 0; every failure prints to err and returns 1, without the
    // version note.
    switch (result.came) {
        case Came::Opened:
            out << versionNote(result, version) << running
                << "; it has opened your web browser on its screen." << std::endl;
            return 0;
        case Came::Address:
            if (result.openedHere) {
                out << versionNote(result, version) << running
                    << ", which could not open a web browser itself; this start has opened yours "
                       "on its screen."
                    << std::endl;
                return 0;
            }
            // The address is printed for the person to open; the words about the browser appear
            // only where one was asked for.
            out << versionNote(result, version) << running
                << (openBrowser ? ", which could not open a web browser itself" : "")
                << ". Open this one-time address in your web browser to reach its screen:\n"
                << result.address << std::endl;
            return 0;
        case Came::NoAnswer:
            err << running << " but did not answer within " << seconds(result.patience) << "; "
                << closeIt << std::endl;
            return 1;
        case Came::StillEnding:
            err << "The Quillory that was running with its pages in " << quoted(programFolder)
                << " is ending, but has held its folder for " << seconds(result.patience)
                << " more; start Quillory again once it has ended." << std::endl;
            return 1;
        case Came::Unreadable:
            err << running << " but answers what this Quillory (" << version
                << ") cannot read, perhaps as it is another version; " << closeIt << std::endl;
            return 1;
        case Came::OtherAccount:
            // The other account is named through nameOfAccount from the uid the kernel gave.
            err << "Quillory's pages in " << quoted(programFolder)
                << " are held, but another account, " << nameOfAccount(result.account)
                << ", answers where this account's Quillory should; Quillory will not hand over "
                   "to it. Close what that account runs there, or ask the machine's "
                   "administrator."
                << std::endl;
            return 1;
    }
    return 1;
}

}  // namespace quillory::platform
