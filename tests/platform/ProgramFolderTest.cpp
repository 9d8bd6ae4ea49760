// The one rule for the folder the program writes in.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/ProgramFolder.h"
#include "support/TempFolder.h"
#include "web/ChildProcess.h"

namespace quillory::testing {
namespace {

namespace fs = std::filesystem;
using platform::chooseProgramFolder;
using platform::Surroundings;

// Any account but the one running the tests: the rule only compares numbers.
const uid_t kOtherAccount = ::geteuid() + 1;

// A build folder holding the program and its "html".
struct BuildFolder {
    // Everything the test makes lives under this temporary folder; the home below it is named but
    // never created, so these tests compare paths only.
    TempFolder root;
    fs::path executableFolder = root.path() / "build";
    BuildFolder() { fs::create_directories(executableFolder / "html"); }
    // Fields in order: the folder holding the program, the account, an empty XDG state home, and
    // the home. The empty state home makes the choice fall back to the home's ".local/state".
    Surroundings surroundings(uid_t account) const {
        return {executableFolder, account, "", (root.path() / "home").string()};
    }
};

TEST(ProgramFolder, AnHtmlFolderOfTheAccountsBesideTheProgramIsUsedAndAnotherAccountsIsNot) {
    const BuildFolder build;
    const auto own = chooseProgramFolder(build.surroundings(::geteuid()));
    EXPECT_EQ(own.path, build.executableFolder);
    EXPECT_FALSE(own.own);

    // kOtherAccount is the running account plus one, so an "html" the runner owns counts as
    // another account's. The choice then moves to the home folder, and `own->shipped` still names
    // the "html" beside the program.
    const auto others = chooseProgramFolder(build.surroundings(kOtherAccount));
    EXPECT_EQ(others.path, build.root.path() / "home/.local/state/quillory");
    ASSERT_TRUE(others.own);
    EXPECT_EQ(others.own->shipped, build.executableFolder / "html");
}

TEST(ProgramFolder, ALinkNamedHtmlBesideTheProgramIsNotTheAccountsFolder) {
    const BuildFolder build;
    // The real folder moves away and a link named "html" takes its place, pointing at a folder the
    // runner owns. A non-empty `own` means the link was not taken as the account's folder.
    fs::rename(build.executableFolder / "html", build.root.path() / "elsewhere");
    fs::create_directory_symlink(build.root.path() / "elsewhere", build.executableFolder / "html");
    EXPECT_TRUE(chooseProgramFolder(build.surroundings(::geteuid())).own);
}

// The folder beside the program is held from the choice on: renamed away and another put in
// its place, what the program holds is still the first.
TEST(ProgramFolder, TheHtmlFolderBesideTheProgramIsHeldFromTheChoiceOn) {
    const BuildFolder build;
    const auto chosen = chooseProgramFolder(build.surroundings(::geteuid()));
    ASSERT_TRUE(chosen.html);
    ASSERT_TRUE(chosen.programFolder);
    // The path returned is where the first folder now lives. The inode of the descriptor held
    // since the choice must match it and not the replacement. `faccessat` checks that the held
    // program folder still finds an entry named "html".
    const fs::path moved = moveAwayAndReplace(build.executableFolder / "html");
    struct stat held = {};
    struct stat first = {};
    ASSERT_EQ(::fstat(chosen.html.get(), &held), 0);
    ASSERT_EQ(::stat(moved.c_str(), &first), 0);
    EXPECT_EQ(held.st_ino, first.st_ino);
    EXPECT_EQ(::faccessat(chosen.programFolder.get(), "html", F_OK, 0), 0);
}

// A program under /usr, in a mount namespace of a child's own, so that nothing is made on the
// machine's /usr: a tmpfs over /usr/local, which every Debian system has.
TEST(ProgramFolder, NeverBesideAProgramUnderUsrEvenForItsOwner) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can mount a folder of its own under /usr";
    }
    // Returned by the child as a plain word, so the parent can tell the chroot case apart from a
    // real failure and skip.
    const std::string noPrivateMounts = "no private mounts";
    const std::string chosen = fromChild([&] {
        // Everything from here happens in the child's own mount namespace. Making "/" private
        // recursively keeps the tmpfs below from showing in the parent; EINVAL there is read as a
        // root that is no mount point.
        if (::unshare(CLONE_NEWNS) != 0) {
            return std::string("no mount namespace: ") + std::strerror(errno);
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return errno == EINVAL ? noPrivateMounts
                                   : std::string("no private mounts: ") + std::strerror(errno);
        }
        // A 64 KiB tmpfs is enough for an empty "bin/html". The runner owns it, so only the "/usr"
        // rule can send the choice to "/home/someone", which is never made.
        if (::mount("tmpfs", "/usr/local", "tmpfs", 0, "size=64k") != 0) {
            return std::string("no tmpfs over /usr/local: ") + std::strerror(errno);
        }
        fs::create_directories("/usr/local/bin/html");
        return chooseProgramFolder({"/usr/local/bin", ::geteuid(), "", "/home/someone"})
            .path.string();
    });
    if (chosen == noPrivateMounts) {
        GTEST_SKIP() << "the root here is no mount point (a chroot), so a folder under /usr "
                        "could not be kept from the rest of the machine";
    }
    EXPECT_EQ(chosen, "/home/someone/.local/state/quillory");
}

TEST(ProgramFolder, TheAccountsFolderFollowsXdgStateHomeWhereAbsoluteElseHome) {
    const BuildFolder build;
    struct Case {
        std::string stateHome;
        std::string home;
        fs::path expected;
    };
    // A trailing slash on an absolute state home is dropped ("/state/" gives "/state/quillory").
    // An absolute state home is used even with no home. A relative one is ignored in favour of the
    // home, as is an empty one.
    const Case cases[] = {
        {"/state/", "/home/a", "/state/quillory"},
        {"/state", "", "/state/quillory"},
        {"relative/state", "/home/a", "/home/a/.local/state/quillory"},
        {"", "/home/a", "/home/a/.local/state/quillory"},
    };
    for (const Case& each : cases) {
        const auto chosen =
            chooseProgramFolder({build.executableFolder, kOtherAccount, each.stateHome, each.home});
        EXPECT_EQ(chosen.path, each.expected) << each.stateHome << " " << each.home;
    }
    // With no usable state home and a relative home there is no absolute place to choose, so the
    // choice throws FolderProblem.
    EXPECT_THROW(chooseProgramFolder({build.executableFolder, kOtherAccount, "", "relative"}),
                 platform::FolderProblem);
}

TEST(ProgramFolder, WhatShipsIsFoundUnderShareBeforeBesideTheProgram) {
    TempFolder prefix;
    const fs::path bin = prefix.path() / "usr/bin";
    fs::create_directories(bin / "html");
    EXPECT_EQ(platform::shippedPages(bin), bin / "html");
    // The shipped folder is reached from bin by a relative path, normalized so the result compares
    // equal to what shippedPages returns. Once it exists it wins over "bin/html"; with neither
    // present shippedPages gives nothing, and another account's choice cannot go on.
    const fs::path installed = (bin / QUILLORY_SHIPPED_FROM_EXECUTABLE).lexically_normal();
    fs::create_directories(installed);
    EXPECT_EQ(platform::shippedPages(bin), installed);
    fs::remove_all(bin / "html");
    fs::remove_all(installed);
    EXPECT_FALSE(platform::shippedPages(bin));
    EXPECT_THROW(chooseProgramFolder({bin, kOtherAccount, "", "/home/a"}), platform::FolderProblem);
}

}  // namespace
}  // namespace quillory::testing
