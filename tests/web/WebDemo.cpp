// A small program of test windows behind the real front end, for the browser tests of what the
// program's own windows do not reach yet: messages, printing, beeps, secondary windows, lists and
// typing. It prints its address as Quillory does and ends when its main window closes.
#include <filesystem>
#include <iostream>

#include "support/TempFolder.h"
#include "ui/Application.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/FolderFile.h"
#include "ui/Label.h"
#include "ui/SystemServices.h"
#include "ui/TextBox.h"
#include "web/edge/FrontEnd.h"

namespace {

using namespace quillory;

class Note : public ui::Form {
  public:
    explicit Note(ui::Application& app) : Form(app, "Note") {
        setBorderStyle(ui::BorderStyle::None);
        move(3000, 2400, 3000, 1500);
        setBackColour(ui::rgb(255, 255, 224));
        text.move(150, 150, 2700, 300);
        text.setAlignment(ui::Alignment::Centre);
        text.setAutoSize(true);
        text.setCaption("&#12354; floats");
        close.setCaption("Close");
        close.move(150, 900, 900, 330);
        close.onClick = [this] { hide(); };
    }
    ui::Label text{*this, "Text"};
    ui::CommandButton close{*this, "Close"};
};

class Desk : public ui::Form {
  public:
    Desk(ui::Application& app, Note& note, ui::FolderFile page)
        : Form(app, "Desk"), note_(note), page_(std::move(page)) {
        setCaption("Desk");
        move(600, 600, 6000, 4500);
        int top = 150;
        for (auto* button : {&message, &beep, &print, &open}) {
            button->move(150, top, 1200, 330);
            top += 400;
        }
        message.setCaption("Message");
        message.onClick = [this] {
            this->app().services().messages.show("Range \x96 check", "Desk");
        };
        beep.setCaption("Beep");
        beep.onClick = [this] { this->app().services().beeper.beep(); };
        print.setCaption("Print");
        print.onClick = [this] { this->app().services().printer.printPage(*this, page_); };
        open.setCaption("Open");
        open.onClick = [this] { note_.show(); };
        list.move(1500, 150, 1800, 315);
        list.addItem("first");
        list.addItem("second \xE9");
        list.onClick = [this] { echo.setCaption("chose " + list.text()); };
        typed.move(1500, 550, 1800, 315);
        typed.onChange = [this] { echo.setCaption("typed " + typed.text()); };
        echo.move(1500, 950, 3000, 300);
    }

  protected:
    // The main window takes its secondary window with it, so that closing it ends the program.
    void Form_Unload(int&) override { note_.unload(); }

  private:
    Note& note_;
    ui::FolderFile page_;

  public:
    ui::CommandButton message{*this, "Message"};
    ui::CommandButton beep{*this, "Beep"};
    ui::CommandButton print{*this, "Print"};
    ui::CommandButton open{*this, "Open"};
    ui::ComboBox list{*this, "List"};
    ui::TextBox typed{*this, "Typed"};
    ui::Label echo{*this, "Echo"};
};

}  // namespace

int main() {
    testing::TempFolder folder;
    const auto html = folder.path() / "html";
    std::filesystem::create_directory(html);
    testing::writeFile(html / "page.html", "<HTML><BODY>A page to print</BODY></HTML>\r\n");

    ui::SystemServices system;
    ui::Application app(system.services());
    auto& note = app.addForm<Note>();
    const ui::FolderHandle htmlFolder(html);
    auto& desk = app.addForm<Desk>(note, ui::FolderFile(htmlFolder, "page.html"));
    web::FrontEnd frontEnd(app, system.notices(), htmlFolder);
    frontEnd.start();
    frontEnd.closeOnInterrupt(desk);
    frontEnd.announce(std::cout);
    app.runUserAction([&] { desk.show(); });
    app.run();
    frontEnd.stop();
    return 0;
}
