#include <gtest/gtest.h>

#include "app/Program.h"
#include "dictionary/Shares.h"
#include "support/FakeServices.h"
#include "support/StderrCapture.h"
#include "support/TempFolder.h"

namespace quillory::testing {
namespace {

// The program as it starts: its windows created, an "html" folder beside its executable.
class StartupChain : public ::testing::Test {
  protected:
    StartupChain() { std::filesystem::create_directory(folder.path() / "html"); }
    void startUp() {
        program.start();
        app.runPending();
    }

    TempFolder folder;
    FakeServices fakes{folder.path()};
    ui::Application app{fakes.services()};
    dictionary::Store store;
    Program program{app, store};
};

// What building every share on its own, in start-up order, records.
std::vector<dictionary::ArrayId> sharesBuiltOneByOne() {
    std::vector<dictionary::ArrayId> expected;
    for (const auto& share : dictionary::kShares) {
        dictionary::Store alone;
        share.build(alone);
        expected.insert(expected.end(), alone.buildRecord().begin(), alone.buildRecord().end());
    }
    return expected;
}

TEST_F(StartupChain, MainReturnsWithTheSplashShownAndOnlyItsOwnShareBuilt) {
    program.start();
    EXPECT_TRUE(program.splash().visible());
    EXPECT_FALSE(program.mainWindow().loaded()) << "the splash activation waits for Main";

    dictionary::Store startupOnly;
    dictionary::buildStartupShare(startupOnly);
    EXPECT_EQ(store.buildRecord(), startupOnly.buildRecord());
}

TEST_F(StartupChain, SharesAreBuiltInTheirOrderAndTheSplashIsHiddenByTheMainWindow) {
    startUp();
    EXPECT_EQ(store.buildRecord(), sharesBuiltOneByOne());
    EXPECT_EQ(store.absentReads(), 0) << "no window reads an array before it is built";
    EXPECT_TRUE(program.mainWindow().visible());
    EXPECT_EQ(app.activeForm(), &program.mainWindow());
    EXPECT_TRUE(program.splash().loaded());
    EXPECT_FALSE(program.splash().visible());
    for (const auto& form : app.forms()) {
        EXPECT_TRUE(form->loaded()) << form->name();
        EXPECT_EQ(form->visible(), form.get() == &program.mainWindow()) << form->name();
    }
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(app.ended());
}

TEST_F(StartupChain, TheWholeDictionaryExistsOnceTheMainWindowShows) {
    startUp();
    ASSERT_TRUE(program.mainWindow().visible());
    EXPECT_EQ(store.buildRecord().size(), 157U);
    std::size_t values = 0;
    for (const auto& [table, part] : store.buildRecord()) {
        const auto* text = store.textArray(table, part);
        values += text != nullptr ? text->size() : store.numberArray(table, part)->size();
    }
    EXPECT_EQ(values, 37275U);
}

TEST_F(StartupChain, ClosingTheMainWindowUnloadsEveryWindowAndEndsTheProgram) {
    startUp();
    app.runUserAction([&] { program.mainWindow().userClose(); });
    for (const auto& form : app.forms()) {
        EXPECT_FALSE(form->loaded()) << form->name();
    }
    EXPECT_TRUE(app.ended());
}

TEST_F(StartupChain, APageThatCannotBeWrittenEndsTheStartWithAClearErrorAndAWholeStore) {
    std::filesystem::remove(folder.path() / "html");
    StderrCapture terminal;
    startUp();
    const std::string error = terminal.told();
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_NE(error.find("html"), std::string::npos) << error;
    EXPECT_EQ(store.buildRecord(), sharesBuiltOneByOne()) << "the store is never left half built";
}

}  // namespace
}  // namespace quillory::testing
