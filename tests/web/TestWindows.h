#pragma once

#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/PictureBox.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/WebBrowser.h"

namespace quillory::testing {

// A main window with a control of each kind that takes events, some out of the user's reach.
class Desk : public ui::Form {
  public:
    explicit Desk(ui::Application& app) : Form(app, "Desk") {
        setCaption("Desk \xE9t\xE9");
        move(1500, 900, 6000, 4500);
        count.setCaption("0");
        button.setCaption("Count");
        button.onClick = [this] { count.setCaption(std::to_string(++clicks)); };
        hidden.setVisible(false);
        disabled.setEnabled(false);
        frame.setEnabled(false);
        list.addItem("one");
        list.addItem("two");
        list.onClick = [this] { log.push_back("list " + std::to_string(list.listIndex())); };
        text.onChange = [this] { log.push_back("text " + text.text()); };
        tabs.setTabCaption(0, "First");
        tabs.setTabCaption(1, "Second");
        pad.move(0, 0, 1455, 1395);
        pad.setDrawWidth(2);
        pad.onMouseDown = [this](std::int16_t, std::int16_t, float, float) { penDown = true; };
        pad.onMouseUp = [this](std::int16_t, std::int16_t, float, float) { penDown = false; };
        pad.onMouseMove = [this](std::int16_t, std::int16_t, float x, float y) {
            if (penDown) {
                pad.drawDot(x, y);
            }
        };
        clear.onClick = [this] { repaint(); };
        end.onClick = [this] { this->app().End(); };
    }

    int clicks = 0;
    bool penDown = false;
    std::vector<std::string> log;
    ui::Label count{*this, "Count"};
    ui::CommandButton button{*this, "Button"};
    ui::CommandButton hidden{*this, "Hidden"};
    ui::CommandButton disabled{*this, "Disabled"};
    ui::Frame frame{*this, "Frame"};
    ui::CommandButton inDisabledFrame{*this, "InFrame", {&frame}};
    ui::ComboBox list{*this, "List"};
    ui::TextBox text{*this, "Text"};
    ui::CheckBox check{*this, "Check"};
    ui::TabControl tabs{*this, "Tabs"};
    ui::CommandButton onSecondTab{*this, "OnSecondTab", {&tabs, 1}};
    ui::PictureBox pad{*this, "Pad", {&tabs, 0}};
    ui::Label clear{*this, "Clear", {&pad}};
    ui::WebBrowser view{*this, "View"};
    ui::CommandButton end{*this, "End"};
};

// A secondary window without a close box.
class Note : public ui::Form {
  public:
    explicit Note(ui::Application& app) : Form(app, "Note") {
        setBorderStyle(ui::BorderStyle::None);
        label.setCaption("&#20241 &#12354;");
    }
    ui::Label label{*this, "Label"};
};

}  // namespace quillory::testing
