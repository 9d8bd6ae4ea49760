// The account's own folder: made for it alone, filled from what ships, and every bad case told
// in a sentence that names the folder, with nothing lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/OwnFolderMaker.h"
#include "support/TempFolder.h"
#include "web/ChildProcess.h"

namespace quillory::testing {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kOtherAccount = 65534;

class OwnFolder : public ::testing::Test {
  protected:
    OwnFolder() {
        fs::create_directories(shipped / "img");
        writeFile(shipped / "info.html", "shipped info\r\n");
        writeFile(shipped / "img/icon.svg", "<svg/>");
        fs::create_directory(home);
    }

    platform::ProgramFolder folder() const {
        return platform::chooseProgramFolder(
            {root.path() / "usr/bin", ::geteuid(), "", home.string()});
    }
    fs::path own() const { return home / ".local/state/quillory"; }
    // Makes the folder and fills it, as a start does; the sentence of what went wrong, if any.
    std::string start() const {
        try {
            const auto chosen = folder();
            platform::makeOwnFolder(chosen);
            const int html = ::open((chosen.path / "html").c_str(), O_RDONLY | O_DIRECTORY);
            platform::fillFromShipped(html, chosen.path / "html", chosen.own->shipped);
            ::close(html);
        } catch (const platform::FolderProblem& problem) {
            return problem.what();
        }
        return "";
    }

    TempFolder root;
    fs::path shipped = root.path() / "usr/share/quillory/html";
    fs::path home = root.path() / "home";
};

mode_t modeOf(const fs::path& path) {
    struct stat status = {};
    ::lstat(path.c_str(), &status);
    return status.st_mode & 07777;
}

TEST_F(OwnFolder, IsMadeForTheAccountAloneAndFilledWithWhatShips) {
    ASSERT_EQ(start(), "");
    for (const fs::path& made : {home / ".local", home / ".local/state", own(), own() / "html"}) {
        EXPECT_EQ(modeOf(made), 0700u) << made;
    }
    EXPECT_EQ(readFile(own() / "html/info.html"), "shipped info\r\n");
    EXPECT_EQ(readFile(own() / "html/img/icon.svg"), "<svg/>");
}

TEST_F(OwnFolder, AnUpgradeBringsItsFilesAndThePagesWrittenStay) {
    ASSERT_EQ(start(), "");
    writeFile(own() / "html/kandic.html", "written by the program\r\n");
    writeFile(shipped / "info.html", "upgraded info\r\n");
    writeFile(shipped / "new.html", "new page\r\n");
    ASSERT_EQ(start(), "");
    EXPECT_EQ(readFile(own() / "html/info.html"), "upgraded info\r\n");
    EXPECT_EQ(readFile(own() / "html/new.html"), "new page\r\n");
    EXPECT_EQ(readFile(own() / "html/kandic.html"), "written by the program\r\n");
    for (const auto& entry : fs::recursive_directory_iterator(own() / "html")) {
        EXPECT_EQ(entry.path().string().find(".writing-"), std::string::npos) << entry.path();
    }
}

TEST_F(OwnFolder, ALinkPlantedAtAShippedFileIsReplacedNotWrittenThrough) {
    ASSERT_EQ(start(), "");
    writeFile(root.path() / "target", "not to be touched");
    fs::remove(own() / "html/info.html");
    fs::create_symlink(root.path() / "target", own() / "html/info.html");
    ASSERT_EQ(start(), "");
    EXPECT_FALSE(fs::is_symlink(own() / "html/info.html"));
    EXPECT_EQ(readFile(root.path() / "target"), "not to be touched");
}

TEST_F(OwnFolder, AFileOrALinkWhereAFolderShouldBeIsToldAndLeftAlone) {
    fs::create_directories(home / ".local/state");
    fs::create_directory(root.path() / "elsewhere");
    struct Case {
        fs::path where;
        bool link;
        std::string told;
    };
    const Case cases[] = {
        {own(), false, "a file stands where its folder should be"},
        {own(), true, "a link stands where its folder should be"},
        {home / ".local/state", true, "a link stands where its folder should be"},
        {own() / "html", true, "a link stands where its folder should be"},
    };
    for (const Case& each : cases) {
        fs::create_directories(each.where.parent_path());
        fs::remove_all(each.where);
        if (each.link) {
            fs::create_directory_symlink(root.path() / "elsewhere", each.where);
        } else {
            writeFile(each.where, "mine");
        }
        const std::string told = start();
        EXPECT_NE(told.find("\"" + each.where.string() + "\""), std::string::npos) << told;
        EXPECT_NE(told.find(each.told), std::string::npos) << told;
        EXPECT_TRUE(fs::is_empty(root.path() / "elsewhere")) << each.where;
        if (!each.link) {
            EXPECT_EQ(readFile(each.where), "mine");
        }
        fs::remove(each.where);
        fs::remove_all(own());
    }
}

TEST_F(OwnFolder, AFolderOfAnotherAccountIsNotUsed) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a folder to another account";
    }
    fs::create_directories(own());
    ASSERT_EQ(::chown(own().c_str(), kOtherAccount, kOtherAccount), 0);
    EXPECT_EQ(start(), "Quillory will not use \"" + own().string() +
                           "\" for its pages: it belongs to another account.");
    EXPECT_FALSE(fs::exists(own() / "html"));
}

TEST_F(OwnFolder, AHomeOrStateFolderThatCannotBeWrittenIsNamed) {
    fs::permissions(root.path(), fs::perms::owner_all | fs::perms::others_exec);
    struct Case {
        fs::path locked;
        fs::path refused;
    };
    for (const Case& each : {Case{home, home / ".local"}, Case{home / ".local/state", own()}}) {
        fs::create_directories(each.locked);
        fs::permissions(each.locked, fs::perms::owner_read | fs::perms::owner_exec);
        const std::string told = fromChild([&] {
            // The superuser writes into read-only folders: the test's part is another account's.
            if (::geteuid() == 0) {
                ::chown(root.path().c_str(), kOtherAccount, kOtherAccount);
                for (const auto& entry : fs::recursive_directory_iterator(root.path())) {
                    ::lchown(entry.path().c_str(), kOtherAccount, kOtherAccount);
                }
                if (::setresgid(kOtherAccount, kOtherAccount, kOtherAccount) != 0 ||
                    ::setresuid(kOtherAccount, kOtherAccount, kOtherAccount) != 0) {
                    ::_exit(3);
                }
            }
            return start();
        });
        EXPECT_EQ(told, "Quillory cannot make its folder \"" + each.refused.string() +
                            "\": Permission denied.");
        fs::permissions(each.locked, fs::perms::owner_all);
        EXPECT_FALSE(fs::exists(own()));
    }
}

TEST_F(OwnFolder, AFullDiskIsToldAndWhatTheFolderHeldStays) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can mount a small file system to fill";
    }
    // The child's word where it cannot have a file system that nobody outside it sees.
    const std::string noPrivateMounts = "no private mounts";
    const std::string told = fromChild([&] {
        // A small file system of its own, in a mount namespace of this child's alone. In a
        // chroot the root is no mount point and cannot be made private, and a mount made there
        // would show outside.
        if (::unshare(CLONE_NEWNS) != 0) {
            return std::string("no mount namespace: ") + std::strerror(errno);
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return errno == EINVAL ? noPrivateMounts
                                   : std::string("no private mounts: ") + std::strerror(errno);
        }
        if (::mount("tmpfs", home.c_str(), "tmpfs", 0, "size=64k") != 0) {
            return std::string("no small file system: ") + std::strerror(errno);
        }
        if (!start().empty()) {
            return std::string("the first start failed");
        }
        writeFile(own() / "html/kandic.html", "the learner's page\r\n");
        writeFile(shipped / "info.html", std::string(128 * 1024, 'x'));
        const std::string failure = start();
        const bool kept = readFile(own() / "html/info.html") == "shipped info\r\n" &&
                          readFile(own() / "html/kandic.html") == "the learner's page\r\n";
        return failure + (kept ? "" : " (and the folder lost its files)");
    });
    if (told == noPrivateMounts) {
        GTEST_SKIP() << "the root here is no mount point (a chroot), so a small file system to "
                        "fill could not be kept from the rest of the machine";
    }
    EXPECT_EQ(told, "The disk holding \"" + (own() / "html").string() +
                        "\" is full: Quillory could not copy the pages it ships with there, and "
                        "left what the folder held as it was. Make room on it and start Quillory "
                        "again.");
}

}  // namespace
}  // namespace quillory::testing
