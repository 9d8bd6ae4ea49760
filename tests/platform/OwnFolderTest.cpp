// The account's own folder: made for it alone, held through the opening that was checked, filled
// from what ships by replacing only what differs, and every bad case told in a sentence that
// names the folder, with nothing lost and nothing made.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "pages/PageFile.h"
#include "platform/OwnFolderMaker.h"
#include "support/TempFolder.h"
#include "ui/FolderHandle.h"
#include "web/ChildProcess.h"

namespace quillory::testing {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kOtherAccount = 65534;

mode_t modeOf(const fs::path& path) {
    struct stat status = {};
    ::lstat(path.c_str(), &status);
    return status.st_mode & 07777;
}

ino_t inodeOf(const fs::path& path) {
    struct stat status = {};
    ::lstat(path.c_str(), &status);
    return status.st_ino;
}

std::vector<fs::path> unfinishedCopiesIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().filename().string().find(".writing-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Becomes another account for the rest of this child's life; false where it cannot.
bool becomeAccount(uid_t account) {
    return ::setgroups(0, nullptr) == 0 && ::setresgid(account, account, account) == 0 &&
           ::setresuid(account, account, account) == 0;
}

// An installed program's tree in a folder of its own: what ships, and a home for the account.
class OwnFolder : public ::testing::Test {
  protected:
    OwnFolder() {
        // Modes of their own, whatever the umask: the way to the folder must be the account's.
        fs::permissions(root.path(), fs::perms::owner_all | fs::perms::group_exec |
                                         fs::perms::others_exec | fs::perms::group_read |
                                         fs::perms::others_read);
        fs::create_directories(shipped / "img");
        writeFile(shipped / "info.html", "shipped info\r\n");
        writeFile(shipped / "img/icon.svg", "<svg/>");
        fs::create_directory(home);
        fs::permissions(home, fs::perms::owner_all);
    }

    platform::ProgramFolder folder(const std::string& stateHome = "") const {
        return platform::chooseProgramFolder({bin, ::geteuid(), stateHome, home.string()});
    }
    fs::path own() const { return home / ".local/state/quillory"; }
    // Makes the folder and fills it through the openings checked, as a start does; the sentence
    // of what went wrong, if any.
    std::string start(const std::string& stateHome = "") const {
        try {
            auto chosen = folder(stateHome);
            platform::makeOwnFolder(chosen, ::geteuid());
            platform::fillFromShipped(chosen.html.get(), chosen.path / "html", chosen.own->shipped);
        } catch (const platform::FolderProblem& problem) {
            return problem.what();
        }
        return "";
    }
    std::map<fs::path, ino_t> copiesInodes() const {
        std::map<fs::path, ino_t> inodes;
        for (const fs::path& file : {fs::path("info.html"), fs::path("img/icon.svg")}) {
            inodes[file] = inodeOf(own() / "html" / file);
        }
        return inodes;
    }

    TempFolder root;
    fs::path bin = root.path() / "usr/bin";
    fs::path shipped = (bin / QUILLORY_SHIPPED_FROM_EXECUTABLE).lexically_normal();
    fs::path home = root.path() / "home";
};

TEST_F(OwnFolder, IsMadeForTheAccountAloneAndFilledWithWhatShipsWhateverTheUmask) {
    const mode_t was = ::umask(0);
    const std::string state = (root.path() / "state/of/mine").string();
    const std::string told = start() + start(state);
    ::umask(was);
    ASSERT_EQ(told, "");
    for (const fs::path& made :
         {home / ".local", home / ".local/state", own(), own() / "html", own() / "html/img",
          root.path() / "state", root.path() / "state/of", fs::path(state),
          fs::path(state) / "quillory/html"}) {
        EXPECT_EQ(modeOf(made), 0700u) << made;
    }
    for (const fs::path& copy :
         {own() / "html/info.html", fs::path(state) / "quillory/html/info.html"}) {
        EXPECT_EQ(modeOf(copy), 0644u) << copy;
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
    EXPECT_EQ(unfinishedCopiesIn(own() / "html"), std::vector<fs::path>{});
}

// A start with the folder up to date writes nothing; after an upgrade that changed one file,
// that file alone is replaced.
TEST_F(OwnFolder, OnlyTheFilesThatDifferFromWhatShipsAreReplaced) {
    ASSERT_EQ(start(), "");
    const auto first = copiesInodes();
    ASSERT_EQ(start(), "");
    EXPECT_EQ(copiesInodes(), first) << "an up-to-date folder keeps every copy";

    writeFile(shipped / "img/icon.svg", "<svg>new</svg>");
    ASSERT_EQ(start(), "");
    const auto upgraded = copiesInodes();
    EXPECT_EQ(upgraded.at("info.html"), first.at("info.html"));
    EXPECT_NE(upgraded.at("img/icon.svg"), first.at("img/icon.svg"));
    EXPECT_EQ(readFile(own() / "html/img/icon.svg"), "<svg>new</svg>");

    // A copy changed in the account's folder is put back as it ships.
    writeFile(own() / "html/info.html", "changed by hand");
    ASSERT_EQ(start(), "");
    EXPECT_EQ(readFile(own() / "html/info.html"), "shipped info\r\n");
}

TEST_F(OwnFolder, ALinkPlantedAtAShippedFileIsReplacedNotWrittenThrough) {
    ASSERT_EQ(start(), "");
    writeFile(root.path() / "target", "shipped info\r\n");
    fs::remove(own() / "html/info.html");
    fs::create_symlink(root.path() / "target", own() / "html/info.html");
    ASSERT_EQ(start(), "");
    EXPECT_FALSE(fs::is_symlink(own() / "html/info.html"));
    EXPECT_EQ(readFile(root.path() / "target"), "shipped info\r\n");
}

// ~/.local or ~/.local/state a link of the person's to a folder of theirs, on another disk say.
TEST_F(OwnFolder, APersonsOwnLocalFolderMayBeALinkToAFolderOfTheirs) {
    const fs::path disk = root.path() / "disk";
    for (const fs::path& link : {home / ".local", home / ".local/state"}) {
        fs::create_directories(link.parent_path());
        fs::create_directories(disk);
        fs::permissions(disk, fs::perms::owner_all);
        fs::create_directory_symlink(disk, link);
        EXPECT_EQ(start(), "") << link;
        EXPECT_EQ(readFile(disk / fs::relative(own(), link) / "html/info.html"), "shipped info\r\n")
            << link;
        fs::remove(link);
        fs::remove_all(disk);
    }
}

// The folder is renamed away once checked and another put in its place, as another account
// would exchange it: the fill and the pages still go to the folder that was checked.
TEST_F(OwnFolder, WhatIsFilledAndWrittenIsTheFolderChecked) {
    auto chosen = folder();
    platform::makeOwnFolder(chosen, ::geteuid());
    const fs::path checked = moveAwayAndReplace(own());
    fs::create_directory(own() / "html");

    platform::fillFromShipped(chosen.html.get(), chosen.path / "html", chosen.own->shipped);
    const ui::FolderHandle html(chosen.html.release(), chosen.path / "html");
    pages::PageFile page(html, "kandic.html");
    page.writeLine("the person's page");
    ASSERT_FALSE(page.close());

    EXPECT_EQ(readFile(checked / "html/info.html"), "shipped info\r\n");
    EXPECT_EQ(readFile(checked / "html/kandic.html"), "the person's page\r\n");
    EXPECT_TRUE(fs::is_empty(own() / "html"));
}

TEST_F(OwnFolder, AFileOrALinkWhereItsFolderShouldBeIsToldAndLeftAlone) {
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
        {own() / "html", true, "a link stands where its folder should be"},
        {home / ".local/state", false, "a file stands where the folder"},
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
        fs::create_directories(home / ".local/state");
    }
}

// The account's own folder and its "html" hold what the pages are made of: where another
// account can write them, what they hold may be that account's, and the start is refused; where
// others can only look in, they are made the account's alone again.
TEST_F(OwnFolder, AnAccountFolderOthersCanWriteIsRefusedAndOneTheyCanEnterIsClosed) {
    struct Case {
        fs::path folder;
        mode_t mode;
        std::string told;  // empty where the start goes on
    };
    const Case cases[] = {
        {own(), 0777, "every account can write it"},
        {own() / "html", 0757, "every account can write it"},
        {own() / "html", 0775, "can write it"},
        {own(), 0755, ""},
        {own() / "html", 0711, ""},
    };
    for (const Case& each : cases) {
        ASSERT_EQ(start(), "");
        fs::remove(own() / "html/info.html");
        ::chmod(each.folder.c_str(), each.mode);
        const std::string told = start();
        if (each.told.empty()) {
            EXPECT_EQ(told, "") << each.folder;
            EXPECT_EQ(modeOf(each.folder), 0700u) << each.folder;
        } else {
            EXPECT_EQ(told.find("Quillory will not use \"" + each.folder.string() + "\""), 0u)
                << told;
            EXPECT_NE(told.find(each.told), std::string::npos) << told;
            EXPECT_NE(told.find("chmod 700"), std::string::npos) << told;
            EXPECT_FALSE(fs::exists(own() / "html/info.html")) << "refused, yet filled";
        }
        fs::remove_all(own());
    }
}

TEST_F(OwnFolder, AFolderOfAnotherAccountIsNotUsed) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a folder to another account";
    }
    for (const fs::path& theirs : {own(), own() / "html"}) {
        fs::create_directories(theirs);
        ASSERT_EQ(::chown(theirs.c_str(), kOtherAccount, kOtherAccount), 0);
        const std::string told = start();
        EXPECT_EQ(told.find("Quillory will not use \"" + theirs.string() +
                            "\" for its pages: it belongs to "),
                  0u)
            << told;
        EXPECT_NE(told.find("another account"), std::string::npos) << told;
        EXPECT_FALSE(fs::exists(own() / "html/info.html"));
        fs::remove_all(own());
    }
}

// sudo -E or su without -l: root with another person's HOME makes nothing in that home, which
// would otherwise hold folders of root's the person could not write.
TEST_F(OwnFolder, RootWithAnotherPersonsHomeIsRefusedAndMakesNothing) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can run with another account's home";
    }
    ASSERT_EQ(::chown(home.c_str(), kOtherAccount, kOtherAccount), 0);
    for (const std::string& stateHome : {std::string(), (home / ".local/state").string()}) {
        const std::string told = start(stateHome);
        EXPECT_NE(told.find("the folder \"" + home.string() + "\" on the way there belongs to "),
                  std::string::npos)
            << told;
        EXPECT_NE(told.find("sudo -i"), std::string::npos) << told;
        EXPECT_TRUE(fs::is_empty(home)) << stateHome;
    }
}

TEST_F(OwnFolder, AHomeOrStateFolderThatCannotBeWrittenIsNamed) {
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
                if (!becomeAccount(kOtherAccount)) {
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

// A copy cut short (here by the largest file the process may write) leaves no temporary file,
// and the sentence says which files the fill had already replaced.
TEST_F(OwnFolder, AFillCutShortLeavesNoTemporaryCopyAndSaysWhatItReplaced) {
    ASSERT_EQ(start(), "");
    constexpr rlim_t kLargestWrite = 4096;
    struct Case {
        std::vector<std::string> smallChanged;
        std::string told;
    };
    const Case cases[] = {
        {{}, "left what the folder held as it was."},
        {{"a.html", "b.html"}, "had already replaced "},
    };
    for (const Case& each : cases) {
        for (const std::string& name : each.smallChanged) {
            writeFile(shipped / name, "new " + name);
        }
        // What ships is copied in the order of its names: the large file goes last.
        writeFile(shipped / "zz.html", std::string(2 * kLargestWrite, 'x'));
        const std::string told = fromChild([&] {
            const rlimit limit{kLargestWrite, kLargestWrite};
            ::signal(SIGXFSZ, SIG_IGN);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                ::_exit(3);
            }
            return start();
        });
        EXPECT_EQ(told.find("Quillory could not copy \"" + (shipped / "zz.html").string() +
                            "\" into \"" + (own() / "html").string() + "\": File too large."),
                  0u)
            << told;
        EXPECT_NE(told.find(each.told), std::string::npos) << told;
        for (const std::string& name : each.smallChanged) {
            EXPECT_EQ(readFile(own() / "html" / name), "new " + name);
            EXPECT_NE(told.find("\"" + name + "\""), std::string::npos) << told;
        }
        EXPECT_FALSE(fs::exists(own() / "html/zz.html"));
        EXPECT_EQ(unfinishedCopiesIn(own() / "html"), std::vector<fs::path>{});
        fs::remove(shipped / "zz.html");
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
        if (::mount("tmpfs", home.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0) {
            return std::string("no small file system: ") + std::strerror(errno);
        }
        if (!start().empty()) {
            return std::string("the first start failed");
        }
        writeFile(own() / "html/kandic.html", "the learner's page\r\n");
        writeFile(shipped / "info.html", std::string(128 * 1024, 'x'));
        const std::string failure = start();
        const bool kept = readFile(own() / "html/info.html") == "shipped info\r\n" &&
                          readFile(own() / "html/kandic.html") == "the learner's page\r\n" &&
                          unfinishedCopiesIn(own() / "html").empty();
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
