#include <exception>
#include <iostream>
#include <optional>

#include "app/Program.h"
#include "dictionary/Store.h"
#include "pages/PageFile.h"
#include "platform/CommandLine.h"
#include "platform/HandOver.h"
#include "platform/MenuStart.h"
#include "platform/OwnFolderMaker.h"
#include "ui/Application.h"
#include "ui/SystemServices.h"
#include "web/edge/BrowserOpener.h"
#include "web/edge/FolderLock.h"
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

// Listens for a second start of this person's, which the running program answers with a fresh
// launch address; a program that cannot listen runs on, and a second start will say so.
void listenForSecondStarts(std::optional<platform::HandOverListener>& listener,
                           const std::filesystem::path& folder, const ui::FolderHandle& html,
                           web::FrontEnd& frontEnd) {
    try {
        listener.emplace(platform::handOverPlaces(folder, html.descriptor()),
                         [&frontEnd](bool openBrowser) {
                             const auto [address, opened] = frontEnd.launchAgain(openBrowser);
                             return platform::HandedOver{opened, address};
                         });
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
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
// a browser, this start opens it, where its own session has a display.
int handOver(const platform::CommandLine& line, const std::filesystem::path& folder,
             const ui::FolderHandle& html, MenuSteps* menu) {
    bool addressLeft = !line.openBrowser;
    const int status = platform::handOverToTheRunningOne(
        platform::handOverPlaces(folder, html.descriptor()), folder, line.openBrowser,
        [&addressLeft](const std::string& address) {
            addressLeft = !(web::sessionHasDisplay() && web::openInBrowser(address));
            return !addressLeft;
        },
        std::cout, std::cerr);
    if (menu != nullptr) {
        menu->screenShown = status == 0 && !addressLeft;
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

    const ui::FolderHandle html(folder.path / "html");
    ui::SystemServices system(html);
    ui::Application app(system.services());
    dictionary::Store store;
    Program program(app, store);

    // The folder is this program's alone from here on: before, only the folders missing were
    // made. What ships is copied in once it is held, so that a program running in it is never
    // written under. The lock, the files copied, the pages written, the pages the views show and
    // print, and the files served all go through the one opening of it. Where another program
    // of the account holds it, this start hands over to that one.
    std::optional<web::FrontEnd> frontEnd;
    std::optional<platform::HandOverListener> secondStarts;
    try {
        frontEnd.emplace(app, system.notices(), html);
        frontEnd->start();
        if (menu != nullptr) {
            menu->heldTheFolder = true;
            if (menu->stopOnceHeld) {
                return 0;
            }
        }
        if (folder.own) {
            platform::fillFromShipped(html.descriptor(), html.path(), folder.own->shipped);
        }
    } catch (const web::FolderHeld&) {
        return handOver(line, folder.path, html, menu);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    pages::removeUnfinishedPages(html);

    // The address is given only to a program that has started: one that fails to start says why
    // and ends without sending anyone to a screen that will not come.
    app.runUserAction([&] { program.start(); });
    if (app.ended()) {
        frontEnd->stop();
        return program.exitCode();
    }
    frontEnd->closeOnInterrupt(program.mainWindow());
    listenForSecondStarts(secondStarts, folder.path, html, *frontEnd);
    frontEnd->announce(std::cout, line.openBrowser);
    app.run();
    secondStarts.reset();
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
