#include <exception>
#include <iostream>

#include "app/Program.h"
#include "dictionary/Store.h"
#include "ui/Application.h"
#include "ui/SystemServices.h"
#include "web/FrontEnd.h"

int main() {
    using namespace quillory;
    ui::SystemServices system;
    ui::Application app(system.services());
    dictionary::Store store;
    Program program(app, store);

    web::FrontEnd frontEnd(app, system.notices(), system.services().executable.folder() / "html");
    try {
        frontEnd.start();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    frontEnd.closeOnInterrupt(program.mainWindow());
    frontEnd.announce(std::cout);

    app.runUserAction([&] { program.start(); });
    app.run();
    frontEnd.stop();
    return program.exitCode();
}
