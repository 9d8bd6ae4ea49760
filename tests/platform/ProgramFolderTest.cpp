// The one rule for the folder the program writes in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/ProgramFolder.h"
#include "support/TempFolder.h"

namespace quillory::testing {
namespace {

namespace fs = std::filesystem;
using platform::chooseProgramFolder;
using platform::Surroundings;

// Any account but the one running the tests: the rule only compares numbers.
const uid_t kOtherAccount = ::geteuid() + 1;

// A build folder holding the program and its "html".
struct BuildFolder {
    TempFolder root;
    fs::path executableFolder = root.path() / "build";
    BuildFolder() { fs::create_directories(executableFolder / "html"); }
    Surroundings surroundings(uid_t account) const {
        return {executableFolder, account, "", (root.path() / "home").string()};
    }
};

TEST(ProgramFolder, AnHtmlFolderOfTheAccountsBesideTheProgramIsUsedAndAnotherAccountsIsNot) {
    const BuildFolder build;
    const auto own = chooseProgramFolder(build.surroundings(::geteuid()));
    EXPECT_EQ(own.path, build.executableFolder);
    EXPECT_FALSE(own.own);

    const auto others = chooseProgramFolder(build.surroundings(kOtherAccount));
    EXPECT_EQ(others.path, build.root.path() / "home/.local/state/quillory");
    ASSERT_TRUE(others.own);
    EXPECT_EQ(others.own->shipped, build.executableFolder / "html");
}

TEST(ProgramFolder, ALinkNamedHtmlBesideTheProgramIsNotTheAccountsFolder) {
    const BuildFolder build;
    fs::rename(build.executableFolder / "html", build.root.path() / "elsewhere");
    fs::create_directory_symlink(build.root.path() / "elsewhere", build.executableFolder / "html");
    EXPECT_TRUE(chooseProgramFolder(build.surroundings(::geteuid())).own);
}

TEST(ProgramFolder, NeverBesideAProgramUnderUsrEvenForItsOwner) {
    const fs::path folder = "/usr/quillory-test-" + std::to_string(::getpid());
    std::error_code refused;
    fs::create_directories(folder / "bin/html", refused);
    if (refused) {
        GTEST_SKIP() << "only root can make a program folder under /usr: " << refused.message();
    }
    const auto chosen = chooseProgramFolder({folder / "bin", ::geteuid(), "", "/home/someone"});
    fs::remove_all(folder);
    EXPECT_EQ(chosen.path, "/home/someone/.local/state/quillory");
}

TEST(ProgramFolder, TheAccountsFolderFollowsXdgStateHomeWhereAbsoluteElseHome) {
    const BuildFolder build;
    struct Case {
        std::string stateHome;
        std::string home;
        fs::path expected;
    };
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
    EXPECT_THROW(chooseProgramFolder({build.executableFolder, kOtherAccount, "", "relative"}),
                 platform::FolderProblem);
}

TEST(ProgramFolder, WhatShipsIsFoundUnderShareBeforeBesideTheProgram) {
    TempFolder prefix;
    const fs::path bin = prefix.path() / "usr/bin";
    fs::create_directories(bin / "html");
    EXPECT_EQ(platform::shippedPages(bin), bin / "html");
    fs::create_directories(prefix.path() / "usr/share/quillory/html");
    EXPECT_EQ(platform::shippedPages(bin), prefix.path() / "usr/share/quillory/html");
    fs::remove_all(bin / "html");
    fs::remove_all(prefix.path() / "usr/share");
    EXPECT_FALSE(platform::shippedPages(bin));
    EXPECT_THROW(chooseProgramFolder({bin, kOtherAccount, "", "/home/a"}), platform::FolderProblem);
}

}  // namespace
}  // namespace quillory::testing
