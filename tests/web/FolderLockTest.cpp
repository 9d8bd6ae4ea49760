#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>

#include "support/TempFolder.h"
#include "web/FolderLock.h"

namespace quillory::testing {
namespace {

TEST(FolderLock, OneProgramPerFolderUntilItEndsHoweverItEnds) {
    TempFolder folder;
    std::optional<web::FolderLock> first(folder.path());
    try {
        web::FolderLock second(folder.path());
        ADD_FAILURE() << "a second program took the folder";
    } catch (const std::runtime_error& refused) {
        EXPECT_NE(std::string(refused.what()).find(folder.path().string()), std::string::npos)
            << refused.what();
    }
    first.reset();
    EXPECT_NO_THROW(web::FolderLock{folder.path()}) << "the first let it go when it ended";

    // A program killed outright holds the folder no longer.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        web::FolderLock held(folder.path());
        [[maybe_unused]] const auto told = ::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_THROW(web::FolderLock{folder.path()}, std::runtime_error);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_NO_THROW(web::FolderLock{folder.path()});
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(FolderLock, AFolderThatCannotBeOpenedIsLeftToTheStartUpToReport) {
    TempFolder folder;
    EXPECT_NO_THROW(web::FolderLock{folder.path() / "missing"});
}

}  // namespace
}  // namespace quillory::testing
