#include "platform/FolderLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "platform/OpenDescriptor.h"
#include "support/TempFolder.h"

namespace quillory::testing {
namespace {

namespace fs = std::filesystem;
using platform::FolderLock;
using platform::OpenDescriptor;

OpenDescriptor openFolder(const fs::path& folder) {
    return OpenDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// Whether a program starting now would find the folder at this path free.
bool freeToTake(const fs::path& folder) {
    const OpenDescriptor opened = openFolder(folder);
    return FolderLock::take(opened.get()).has_value();
}

TEST(FolderLock, OneProgramPerFolderUntilItEndsHoweverItEnds) {
    TempFolder folder;
    const OpenDescriptor held = openFolder(folder.path());
    std::optional<FolderLock> first = FolderLock::take(held.get());
    ASSERT_TRUE(first);
    EXPECT_FALSE(freeToTake(folder.path())) << "a second program took the folder";
    first.reset();
    EXPECT_TRUE(freeToTake(folder.path())) << "the first let it go when it ended";

    // A program killed outright holds the folder no longer.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const OpenDescriptor opened = openFolder(folder.path());
        const auto lock = FolderLock::take(opened.get());
        [[maybe_unused]] const auto told = ::write(ready[1], "x", 1);
        ::alarm(60);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_FALSE(freeToTake(folder.path()));
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(freeToTake(folder.path()));
    ::close(ready[0]);
    ::close(ready[1]);
}

// A start that waits for the folder takes it once it is let go, and waits no longer than told.
TEST(FolderLock, AWaitTakesTheFolderOnceLetGoOrEndsAtItsDeadline) {
    using namespace std::chrono_literals;
    TempFolder folder;
    const OpenDescriptor held = openFolder(folder.path());
    const OpenDescriptor waiting = openFolder(folder.path());
    std::optional<FolderLock> first = FolderLock::take(held.get());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(FolderLock::take(waiting.get(), start + 200ms));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms) << "it gave up early";
    std::thread letGo([&] {
        std::this_thread::sleep_for(200ms);
        first.reset();
    });
    EXPECT_TRUE(FolderLock::take(waiting.get(), std::chrono::steady_clock::now() + 20s))
        << "the folder let go was not taken within 20 s";
    letGo.join();
}

// The folder renamed away and a copy put in its place: the lock stays with the folder it was
// taken on, wherever that now lies, and the copy is another folder, free to take.
TEST(FolderLock, HoldsTheFolderItOpenedWhateverItsPathNamesLater) {
    TempFolder folder;
    const auto html = folder.path() / "html";
    fs::create_directory(html);
    const OpenDescriptor held = openFolder(html);
    const auto lock = FolderLock::take(held.get());
    const auto movedAway = moveAwayAndReplace(html);
    EXPECT_FALSE(freeToTake(movedAway));
    EXPECT_TRUE(freeToTake(html));
}

TEST(FolderLock, AFolderThatCannotBeOpenedIsLeftToTheStartUpToReport) {
    TempFolder folder;
    EXPECT_TRUE(freeToTake(folder.path() / "missing"));
}

}  // namespace
}  // namespace quillory::testing
