#pragma once

#include <string>
#include <string_view>

#include "mainwindow/Form1.h"
#include "pages/PageWriter.h"
#include "search/Scans.h"
#include "search/frmSearch.h"
#include "startup/Module1.h"
#include "ui/CommandButton.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Line.h"
#include "ui/Shape.h"
#include "ui/TextBox.h"
#include "ui/WebBrowser.h"

namespace quillory {

// The hiragana input pad: the user composes a hiragana term on its 75 kana buttons, sees it in
// the strip at the top, and searches the compounds by their kana reading. The term lives in the
// hidden Text1 alone, as character references; the strip shows it through the page
// "greek.html".
class frmKana : public ui::Form {
  public:
    frmKana(ui::Application& app, dictionary::Store& store, pages::PageWriter& pages,
            Module1& module, Form1& mainWindow, frmSearch& resultsWindow);

    // Across the top.
    ui::CommandButton Command5{*this, "Command5"};
    ui::WebBrowser WebBrowser1{*this, "WebBrowser1"};
    ui::CommandButton Command2{*this, "Command2"};

    // The three frames of kana buttons, with their red rules.
    ui::Frame Frame1{*this, "Frame1"};
    ui::Line Line1{*this, "Line1", {&Frame1}};
    ui::Line Line2{*this, "Line2", {&Frame1}};
    ui::Line Line3{*this, "Line3", {&Frame1}};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Line Line5{*this, "Line5", {&Frame2}};
    ui::Line Line6{*this, "Line6", {&Frame2}};
    ui::Line Line7{*this, "Line7", {&Frame2}};
    ui::Line Line8{*this, "Line8", {&Frame2}};
    ui::Line Line9{*this, "Line9", {&Frame2}};
    ui::Frame Frame3{*this, "Frame3"};
    ui::Line Line4{*this, "Line4", {&Frame3}};
    ui::Shape Shape1{*this, "Shape1", {&Frame3}};

    // Across the bottom: the two status boxes of the search and Close input pad.
    ui::TextBox Text3{*this, "Text3"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::TextBox Text4{*this, "Text4"};

    // Hidden: the composed term, and the search's row under test.
    ui::TextBox Text1{*this, "Text1"};
    ui::TextBox Text2{*this, "Text2"};
    ui::Label Label1{*this, "Label1"};

    // The kana buttons, in the order of the button table; each keeps its own control name.
    ui::ControlArray<ui::CommandButton> KanaButtons;

    // Event procedures.
    void KanaButton_Click(std::size_t index);
    void Command2_Click();  // Clear
    void Command4_Click();  // Close input pad
    void Command5_Click();  // Search

  protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

  private:
    void designWindow();
    void designKanaButtons();
    void designRules();
    void wireEvents();

    // Rewrites the strip's page as one line and asks the strip to show it again.
    void showTerm(const std::string& term);
    // Gives the main window's "English " option the focus when the user could reach it there.
    void focusEnglishOption();

    dictionary::Store& store_;
    pages::PageWriter& pages_;
    Module1& module_;
    Form1& mainWindow_;
    frmSearch& resultsWindow_;
    // The search's readings, filed at its first search.
    search::CompoundKanaScan kanaScan_{store_};
};

}  // namespace quillory
