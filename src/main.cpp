#include <exception>
#include <iostream>
#include <optional>

#include "app/Program.h"
#include "dictionary/Store.h"
#include "pages/PageFile.h"
#include "ui/Application.h"
#include "ui/SystemServices.h"
#include "web/edge/FrontEnd.h"

int main() {
    using namespace quillory;
    ui::SystemServices system;
    ui::Application app(system.services());
    dictionary::Store store;
    Program program(app, store);

    // The folder is this program's alone from here on: nothing in it is touched before. The
    // lock, the pages written, the pages the views show and print, and the files served all go
    // through the one opening of it.
    std::optional<web::FrontEnd> frontEnd;
    try {
        frontEnd.emplace(app, system.notices(), program.pageFolder());
        frontEnd->start();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    pages::removeUnfinishedPages(program.pageFolder());

    // The address is given only to a program that has started: one that fails to start says why
    // and ends without sending anyone to a screen that will not come.
    app.runUserAction([&] { program.start(); });
    if (app.ended()) {
        frontEnd->stop();
        return program.exitCode();
    }
    frontEnd->closeOnInterrupt(program.mainWindow());
    frontEnd->announce(std::cout);
    app.run();
    frontEnd->exitOnInterrupt(program.exitCode());
    frontEnd->tellPagesTheEnd();
    frontEnd->stop();
    return program.exitCode();
}
