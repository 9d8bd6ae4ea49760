// The way to the account's folder: every folder on it the account's or root's and writable by no
// other account (root's sticky folders aside), links followed only where no other account could
// have put them, and nothing made where the way is refused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/CheckedWay.h"
#include "platform/ProgramFolder.h"
#include "support/TempFolder.h"

namespace quillory::testing {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kOtherAccount = 65534;
// As many names as any path here has: every one must be there.
constexpr std::size_t kEveryName = 4096;

enum class Owner { Person, Root, Other };

// A folder tree to walk, in a folder only root or the person running the tests can write.
class Way : public ::testing::Test {
  protected:
    Way() {
        fs::permissions(top.path(), fs::perms::owner_all | fs::perms::group_exec |
                                        fs::perms::others_exec | fs::perms::group_read |
                                        fs::perms::others_read);
    }

    // The walk as `person`, to `folder`, making nothing; the sentence of its refusal, if any.
    std::string walk(const fs::path& folder, uid_t account) const {
        try {
            platform::openCheckedWay(folder, kEveryName, account, "the program's folder");
        } catch (const platform::FolderProblem& problem) {
            return problem.what();
        }
        return "";
    }
    uid_t uidOf(Owner owner) const {
        return owner == Owner::Person ? person : owner == Owner::Root ? 0 : kOtherAccount;
    }
    void makeFolder(const fs::path& folder, Owner owner, mode_t mode) const {
        fs::create_directory(folder);
        ASSERT_EQ(::chown(folder.c_str(), uidOf(owner), uidOf(owner)), 0) << folder;
        ASSERT_EQ(::chmod(folder.c_str(), mode), 0) << folder;
    }
    void makeLink(const fs::path& link, const fs::path& target, Owner owner) const {
        fs::create_directory_symlink(target, link);
        ASSERT_EQ(::lchown(link.c_str(), uidOf(owner), uidOf(owner)), 0) << link;
    }

    TempFolder top;
    // As root, the person is an account of the test's own choosing, so every owner can be set.
    uid_t person = ::geteuid() == 0 ? 4242 : ::geteuid();
};

TEST_F(Way, TheTemporaryFolderItselfPasses) {
    EXPECT_EQ(walk(top.path(), ::geteuid()), "")
        << "the tests' folders lie where the rule refuses them; set TMPDIR";
}

// The folder "a" on the way to a/b, of each owner and mode.
TEST_F(Way, AFolderOnTheWayBelongsToRootOrThePersonAndNoOtherAccountCanWriteIt) {
    struct Case {
        Owner owner;
        mode_t mode;
        std::string told;  // empty where the way passes
    };
    const Case cases[] = {
        {Owner::Person, 0700, ""},
        {Owner::Person, 0755, ""},
        {Owner::Person, 0775, "can write the folder"},
        {Owner::Person, 0757, "every account can write the folder"},
        {Owner::Person, 01777, "every account can write the folder"},
        {Owner::Root, 0755, ""},
        {Owner::Root, 01777, ""},
        {Owner::Root, 03775, ""},
        {Owner::Root, 0777, "every account can write the folder"},
        {Owner::Root, 02775, "can write the folder"},
        {Owner::Other, 0755, "belongs to the account"},
        {Owner::Other, 01777, "belongs to the account"},
    };
    for (const Case& each : cases) {
        if (::geteuid() != 0 && each.owner != Owner::Person) {
            continue;  // only root can give a folder away; see the sentence below
        }
        const fs::path a = top.path() / "a";
        makeFolder(a, each.owner, each.mode);
        makeFolder(a / "b", Owner::Person, 0700);
        const std::string told = walk(a / "b", person);
        if (each.told.empty()) {
            EXPECT_EQ(told, "") << std::oct << each.mode;
        } else {
            EXPECT_NE(told.find(each.told + (each.told.ends_with("folder") ? " \"" : " ")),
                      std::string::npos)
                << std::oct << each.mode << ": " << told;
            EXPECT_NE(told.find("\"" + a.string() + "\""), std::string::npos) << told;
        }
        fs::remove_all(a);
    }
    if (::geteuid() != 0) {
        GTEST_SKIP() << "the folders of root and of another account were left out: only root "
                        "can make them";
    }
}

// A link at "a" on the way to a/b, owned by each account, standing in a folder only its owner
// can write or in root's folder with the sticky bit that every account can write (as /tmp).
TEST_F(Way, ALinkIsFollowedOnlyWhereNoOtherAccountCouldHavePutIt) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can make links and folders of other accounts";
    }
    struct Case {
        Owner linkOwner;
        bool standsInSharedFolder;
        bool absolute;
        std::string told;  // empty where the way passes
    };
    const Case cases[] = {
        {Owner::Person, false, true, ""},
        {Owner::Person, false, false, ""},
        {Owner::Root, false, true, ""},
        {Owner::Other, false, true, "belongs to the account"},
        {Owner::Person, true, true, "stands in a folder other accounts can write"},
        {Owner::Root, true, false, "stands in a folder other accounts can write"},
    };
    makeFolder(top.path() / "disk", Owner::Person, 0700);
    makeFolder(top.path() / "disk/b", Owner::Person, 0700);
    makeFolder(top.path() / "shared", Owner::Root, 01777);
    for (const Case& each : cases) {
        const fs::path standing = each.standsInSharedFolder ? top.path() / "shared" : top.path();
        const fs::path target = each.absolute               ? top.path() / "disk"
                                : each.standsInSharedFolder ? fs::path("../disk")
                                                            : fs::path("disk");
        makeLink(standing / "a", target, each.linkOwner);
        const std::string told = walk(standing / "a/b", person);
        if (each.told.empty()) {
            EXPECT_EQ(told, "") << target;
        } else {
            EXPECT_NE(told.find("the link \"" + (standing / "a").string() + "\" on the way there " +
                                each.told),
                      std::string::npos)
                << told;
        }
        fs::remove(standing / "a");
    }
}

TEST_F(Way, ALinkLeadsOnlyWhereTheRulePassesAndNeverRoundForEver) {
    makeFolder(top.path() / "open", Owner::Person, 0777);
    makeFolder(top.path() / "open/b", Owner::Person, 0700);
    makeLink(top.path() / "a", "open", Owner::Person);
    EXPECT_NE(walk(top.path() / "a/b", person)
                  .find("every account can write the folder \"" + (top.path() / "open").string()),
              std::string::npos);

    makeLink(top.path() / "round", "round", Owner::Person);
    EXPECT_NE(walk(top.path() / "round/b", person).find("goes through more than 40 links"),
              std::string::npos);
}

// A folder is made only below a way that passed, and is made for the account alone.
TEST_F(Way, MissingFoldersAreMadeOnlyBelowAWayThatPassed) {
    makeFolder(top.path() / "open", Owner::Person, 0777);
    const auto walkMaking = [&](const fs::path& folder) {
        try {
            platform::openCheckedWay(folder, 0, person, "the program's folder");
        } catch (const platform::FolderProblem& problem) {
            return std::string(problem.what());
        }
        return std::string();
    };
    EXPECT_NE(walkMaking(top.path() / "open/new/deeper").find("every account can write"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(top.path() / "open/new"));

    EXPECT_EQ(walkMaking(top.path() / "new/deeper"), "");
    for (const fs::path& made : {top.path() / "new", top.path() / "new/deeper"}) {
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
    }
}

}  // namespace
}  // namespace quillory::testing
