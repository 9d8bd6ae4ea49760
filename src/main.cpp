#include <exception>
#include <iostream>

#include "app/Program.h"
#include "dictionary/Store.h"
#include "pages/PageFile.h"
#include "ui/Application.h"
#include "ui/SystemServices.h"
#include "web/FrontEnd.h"

int main() {
    using namespace quillory;
    ui::SystemServices system;
    ui::Application app(system.services());
    dictionary::Store store;
    Program program(app, store);

    const auto html = system.services().executable.folder() / "html";
    pages::removeUnfinishedPages(html);
    web::FrontEnd frontEnd(app, system.notices(), html);
    try {
        frontEnd.start();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }

    // The address is given only to a program that has started: one that fails to start says why
    // and ends without sending anyone to a screen that will not come.
    app.runUserAction([&] { program.start(); });
    if (app.ended()) {
        frontEnd.stop();
        return program.exitCode();
    }
    frontEnd.closeOnInterrupt(program.mainWindow());
    frontEnd.announce(std::cout);
    app.run();
    frontEnd.stop();
    return program.exitCode();
}
