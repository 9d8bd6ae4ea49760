#include <exception>
#include <iostream>
#include <optional>
#include <variant>

#include "app/Program.h"
#include "dictionary/Store.h"
#include "pages/PageFile.h"
#include "platform/CommandLine.h"
#include "platform/HandOver.h"
#include "platform/MenuStart.h"
#include "platform/OwnFolderMaker.h"
#include "platform/SecondStart.h"
#include "ui/Application.h"
#include "ui/SystemServices.h"
#include "web/edge/BrowserOpener.h"
#include "web/edge/FrontEnd.h"

namespace {

using namespace quillory;

// The options that end the program before it starts: their exit status, or nothing to run.
std::optional<int> answerCommandLine(const platform::CommandLine& line) {
    switch (line.action) {
        case platform::CommandLine::Action::Help:
            std::cout << platform::usage();
            return 0;
        case platform::CommandLine::Action::Version:
            std::cout << platform::versionText();
            return 0;
        case platform::CommandLine::Action::Misuse:
            std::cerr << line.problem << "\n\n" << platform::usage();
            return 2;
        case platform::CommandLine::Action::Run:
            break;
    }
    return std::nullopt;
}

// From now on a second start of this person's is answered with a fresh launch address.
void answerSecondStarts(platform::HeldFolder& held, web::FrontEnd& frontEnd) {
    if (held.secondStarts) {
        held.secondStarts->answerWith([&frontEnd](bool openBrowser) {
            const auto [address, opened] = frontEnd.launchAgain(openBrowser);
            return platform::HandedOver{opened, address};
        });
    }
}

// From now on a second start hears that this program is ending, and waits for its folder.
void tellSecondStartsTheEnd(platform::HeldFolder& held) {
    if (held.secondStarts) {
        held.secondStarts->tellEnding();
    }
}

// What a start from the menu learns on its way (see platform/MenuStart.h).
struct MenuSteps {
    // With no terminal, the start goes no further than holding the folder: Quillory is to run in
    // a terminal window.
    bool stopOnceHeld = false;
    bool heldTheFolder = false;
    // A hand-over had the person's browser opened on the running Quillory's screen.
    bool screenShown = false;
};

// Hands over to the Quillory of this account that holds the folder. Where that one could not open
// a browser (it has no display: started from ssh, a console or su), this start opens it, where
// its own session has a display.
int handOver(platform::HandOverResult result, const platform::CommandLine& line,
             const std::filesystem::path& folder, MenuSteps* menu) {
    using Came = platform::HandOverResult::Came;
    if (line.openBrowser && result.came == Came::Address) {
        result.openedHere = web::sessionHasDisplay() && web::openInBrowser(result.address);
    }
    const int status =
        platform::tellHandOver(result, folder, line.openBrowser, std::cout, std::cerr);
    if (menu != nullptr) {
        menu->screenShown = status == 0 && (result.came == Came::Opened || result.openedHere);
    }
    return status;
}

// The start proper: the folder, then running Quillory here or handing over to the one that runs.
int start(const platform::CommandLine& line, MenuSteps* menu) {
    platform::ProgramFolder folder;
    try {
        folder = platform::prepareProgramFolder();
    } catch (const std::exception& problem) {
        std::cerr << problem.what() << '\n';
        return 1;
    }

    const ui::FolderHandle html(folder.html.release(), folder.path / "html");

    // The folder is this program's alone from here on, and a second start reaches it from the
    // same moment: it is told to wait while the program starts, and that the program is ending
    // once it is. Where another program of the account holds it, this start hands over to that
    // one before it builds anything of its own. What ships is copied in once it is held, so
    // that a program running in it is never written under. The lock, the files copied, the
    // pages written, the pages the views show and print, and the files served all go through
    // the one opening of it.
    auto claim = platform::holdOrHandOver(
        html.descriptor(),
        platform::handOverPlaces(folder.path, folder.programFolder.get(), html.descriptor()),
        line.openBrowser);
    if (const auto* handedOver = std::get_if<platform::HandOverResult>(&claim)) {
        return handOver(*handedOver, line, folder.path, menu);
    }
    auto& held = std::get<platform::HeldFolder>(claim);
    if (menu != nullptr) {
        menu->heldTheFolder = true;
        if (menu->stopOnceHeld) {
            return 0;
        }
    }
    if (!held.unreachable.empty()) {
        std::cerr << held.unreachable << '\n';
    }

    ui::SystemServices system(html);
    ui::Application app(system.services());
    dictionary::Store store;
    Program program(app, store);
    std::optional<web::FrontEnd> frontEnd;
    try {
        if (folder.own) {
            platform::fillFromShipped(html.descriptor(), html.path(), folder.own->shipped);
        }
        frontEnd.emplace(app, system.notices(), html);
        frontEnd->start();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    pages::removeUnfinishedPages(html);

    // The address is given only to a program that has started: one that fails to start says why
    // and ends without sending anyone to a screen that will not come.
    app.runUserAction([&] { program.start(); });
    if (app.ended()) {
        tellSecondStartsTheEnd(held);
        frontEnd->stop();
        return program.exitCode();
    }
    frontEnd->closeOnInterrupt(program.mainWindow());
    answerSecondStarts(held, *frontEnd);
    frontEnd->announce(std::cout, line.openBrowser);
    app.run();
    tellSecondStartsTheEnd(held);
    frontEnd->exitOnInterrupt(program.exitCode());
    frontEnd->tellPagesTheEnd();
    frontEnd->stop();
    return program.exitCode();
}

// A start from the desktop's menu: with no terminal it hands over where that shows the person
// their screen, and goes on in a terminal window otherwise; in that window, a start that ends
// short of a Quillory that ran and ended well keeps its words on screen until Enter.
int startFromMenu(const platform::CommandLine& line) {
    if (platform::atATerminal()) {
        MenuSteps steps;
        const int status = start(line, &steps);
        if (status != 0 || !steps.heldTheFolder) {
            platform::waitForEnter(std::cin, std::cout);
        }
        return status;
    }
    MenuSteps steps{.stopOnceHeld = true};
    if (start(line, &steps) == 0 && steps.screenShown) {
        return 0;
    }
    if (platform::startInTerminal(platform::thisProgram(), line)) {
        return 0;
    }
    std::cerr << "Quillory found no terminal program (x-terminal-emulator) to show its messages "
                 "in, so it runs without one: its Exit button ends it."
              << std::endl;
    return start(line, nullptr);
}

}  // namespace

int main(int argc, char* argv[]) {
    const platform::CommandLine line = platform::readCommandLine(argc, argv);
    if (const auto ended = answerCommandLine(line)) {
        return *ended;
    }
    return line.fromMenu ? startFromMenu(line) : start(line, nullptr);
}
