#include <exception>
#include <iostream>

#include "dictionary/Store.h"
#include "mainwindow/Form1.h"
#include "startup/Module1.h"
#include "ui/Application.h"
#include "ui/SystemServices.h"
#include "web/FrontEnd.h"

int main() {
    using namespace quillory;
    ui::SystemServices system;
    ui::Application app(system.services());
    dictionary::Store store;
    Module1 module(app, store);
    createWindows(app, module);

    web::FrontEnd frontEnd(app, system.notices(), system.services().executable.folder() / "html");
    try {
        frontEnd.start();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    frontEnd.closeOnInterrupt(*module.windows.form1);
    frontEnd.announce(std::cout);

    app.runUserAction([&] { module.Main(); });
    app.run();
    frontEnd.stop();
    return module.exitCode();
}
