#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>

#include "support/TempFolder.h"
#include "web/edge/FolderLock.h"

namespace quillory::testing {
namespace {

namespace fs = std::filesystem;

// Whether a program starting now would find the folder at this path free.
bool freeToTake(const fs::path& folder) {
    const ui::FolderHandle opened(folder);
    try {
        web::FolderLock lock(opened);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

TEST(FolderLock, OneProgramPerFolderUntilItEndsHoweverItEnds) {
    TempFolder folder;
    const ui::FolderHandle held(folder.path());
    std::optional<web::FolderLock> first(held);
    try {
        const ui::FolderHandle another(folder.path());
        web::FolderLock second(another);
        ADD_FAILURE() << "a second program took the folder";
    } catch (const std::runtime_error& refused) {
        EXPECT_NE(std::string(refused.what()).find(folder.path().string()), std::string::npos)
            << refused.what();
    }
    first.reset();
    EXPECT_TRUE(freeToTake(folder.path())) << "the first let it go when it ended";

    // A program killed outright holds the folder no longer.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const ui::FolderHandle opened(folder.path());
        web::FolderLock lock(opened);
        [[maybe_unused]] const auto told = ::write(ready[1], "x", 1);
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

// The folder renamed away and a copy put in its place: the lock stays with the folder it was
// taken on, wherever that now lies, and the copy is another folder, free to take.
TEST(FolderLock, HoldsTheFolderItOpenedWhateverItsPathNamesLater) {
    TempFolder folder;
    const auto html = folder.path() / "html";
    fs::create_directory(html);
    const ui::FolderHandle held(html);
    const web::FolderLock lock(held);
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
