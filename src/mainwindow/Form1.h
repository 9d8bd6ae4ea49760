#pragma once

#include "dictionary/Store.h"
#include "mainwindow/WindowOrder.h"
#include "pages/PageWriter.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/OptionButton.h"
#include "ui/PictureBox.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/WebBrowser.h"

namespace quillory {

// The main window: four tabs (the kanji card with its search, drawing pad and lists; the
// recognition test; two pages shipped with the program) and the Exit button below them. The
// other windows read and set its controls directly, so they are public. Its own procedures are
// its load, activation, unload and "Exit"; every other control's procedures live in the feature
// that owns the control, which wires them from outside (the program's registry creates both).
class Form1 : public ui::Form {
  public:
    Form1(ui::Application& app, dictionary::Store& store, pages::PageWriter& pages,
          const WindowOrder& windows);

    // The window's own controls, outside the tabs; "Exit" is the window's own procedure.
    ui::TabControl SSTab1{*this, "SSTab1"};
    ui::CommandButton Command8{*this, "Command8"};
    ui::Image Image12{*this, "Image12"};

    // Tab 0: the kanji card (mainwindow/KanjiCard; "View Compounds" is compounds/CompoundViewer).
    ui::Image Image1{*this, "Image1", tab(0)};
    ui::Frame Frame2{*this, "Frame2", tab(0)};
    ui::CommandButton Command1{*this, "Command1", {&Frame2}};
    ui::CommandButton Command2{*this, "Command2", {&Frame2}};
    ui::CommandButton Command3{*this, "Command3", {&Frame2}};
    ui::CommandButton Command11{*this, "Command11", {&Frame2}};
    ui::CommandButton Command7{*this, "Command7", {&Frame2}};
    ui::Label Label13{*this, "Label13", tab(0)};
    ui::Label Label14{*this, "Label14", tab(0)};
    ui::Frame Frame11{*this, "Frame11", tab(0)};
    ui::WebBrowser WebBrowser1{*this, "WebBrowser1", {&Frame11}};
    ui::Label Label15{*this, "Label15", tab(0)};
    ui::Frame Frame1{*this, "Frame1", tab(0)};
    ui::CheckBox Check1{*this, "Check1", {&Frame1}};
    ui::CheckBox Check2{*this, "Check2", {&Frame1}};
    ui::CheckBox Check3{*this, "Check3", {&Frame1}};
    ui::CheckBox Check4{*this, "Check4", {&Frame1}};
    ui::CheckBox Check6{*this, "Check6", {&Frame1}};
    ui::Frame Frame3{*this, "Frame3", tab(0)};
    ui::Label Label1{*this, "Label1", {&Frame3}};
    ui::Label Label4{*this, "Label4", {&Frame3}};
    ui::Label Label2{*this, "Label2", {&Frame3}};
    ui::Label Label5{*this, "Label5", {&Frame3}};
    ui::Label Label3{*this, "Label3", {&Frame3}};
    ui::Label Label6{*this, "Label6", {&Frame3}};
    ui::Frame Frame4{*this, "Frame4", tab(0)};
    ui::Label Label7{*this, "Label7", {&Frame4}};
    ui::Label Label10{*this, "Label10", {&Frame4}};
    ui::Label Label9{*this, "Label9", {&Frame4}};
    ui::Label Label12{*this, "Label12", {&Frame4}};

    // Tab 0: the drawing pad (mainwindow/DrawingPad).
    ui::PictureBox Picture5{*this, "Picture5", tab(0)};
    ui::Label Label26{*this, "Label26", {&Picture5}};
    ui::Label Label27{*this, "Label27", {&Picture5}};
    ui::Label Label28{*this, "Label28", tab(0)};

    // Tab 0: the kanji search (search/SearchFrame).
    ui::Frame Frame7{*this, "Frame7", tab(0)};
    ui::Label Label29{*this, "Label29", {&Frame7}};
    ui::CommandButton Command9{*this, "Command9", {&Frame7}};
    ui::TextBox Text1{*this, "Text1", {&Frame7}};
    ui::Label Label31{*this, "Label31", {&Frame7}};
    ui::ComboBox Combo3{*this, "Combo3", {&Frame7}};
    ui::OptionButton Option4{*this, "Option4", {&Frame7}};
    ui::OptionButton Option5{*this, "Option5", {&Frame7}};
    ui::OptionButton Option6{*this, "Option6", {&Frame7}};
    ui::OptionButton Option7{*this, "Option7", {&Frame7}};
    ui::OptionButton Option9{*this, "Option9", {&Frame7}};
    ui::OptionButton Option8{*this, "Option8", {&Frame7}};
    ui::Frame Frame19{*this, "Frame19", {&Frame7}};
    ui::OptionButton optEng{*this, "optEng", {&Frame19}};
    ui::OptionButton optJap{*this, "optJap", {&Frame19}};
    ui::OptionButton optHira{*this, "optHira", {&Frame19}};
    ui::CommandButton Command16{*this, "Command16", {&Frame7}};
    ui::CommandButton Command15{*this, "Command15", {&Frame7}};
    ui::Label Label30{*this, "Label30", tab(0)};

    // Tab 0: the grade table and the print range (tableview/GradeTableFrame).
    ui::Frame Frame8{*this, "Frame8", tab(0)};
    ui::ComboBox Combo1{*this, "Combo1", {&Frame8}};
    ui::CommandButton Command10{*this, "Command10", {&Frame8}};
    ui::Frame Frame10{*this, "Frame10", tab(0)};
    ui::TextBox Text2{*this, "Text2", {&Frame10}};
    ui::Label Label11{*this, "Label11", {&Frame10}};
    ui::TextBox Text4{*this, "Text4", {&Frame10}};
    ui::CommandButton Command5{*this, "Command5", {&Frame10}};

    // Tab 1: the recognition test (quiz/RecognitionTest).
    ui::Image Image8{*this, "Image8", tab(1)};
    ui::Image Image7{*this, "Image7", tab(1)};
    ui::Image Image4{*this, "Image4", tab(1)};
    ui::Image Image2{*this, "Image2", tab(1)};
    ui::Image Image5{*this, "Image5", tab(1)};
    ui::Image Image3{*this, "Image3", tab(1)};
    ui::Image Image6{*this, "Image6", tab(1)};
    ui::Label Label25{*this, "Label25", tab(1)};
    ui::Label Label23{*this, "Label23", tab(1)};
    ui::Label Label24{*this, "Label24", tab(1)};
    ui::Frame Frame12{*this, "Frame12", tab(1)};
    ui::Frame Frame13{*this, "Frame13", {&Frame12}};
    ui::WebBrowser WebBrowser2{*this, "WebBrowser2", {&Frame13}};
    ui::Frame Frame14{*this, "Frame14", tab(1)};
    ui::Frame Frame15{*this, "Frame15", {&Frame14}};
    ui::WebBrowser WebBrowser3{*this, "WebBrowser3", {&Frame15}};
    ui::Frame Frame16{*this, "Frame16", tab(1)};
    ui::Frame Frame17{*this, "Frame17", {&Frame16}};
    ui::WebBrowser WebBrowser4{*this, "WebBrowser4", {&Frame17}};
    ui::CommandButton Command12{*this, "Command12", tab(1)};
    ui::CommandButton Command13{*this, "Command13", tab(1)};
    ui::CommandButton Command14{*this, "Command14", tab(1)};
    ui::Label Label20{*this, "Label20", tab(1)};
    ui::Label Label21{*this, "Label21", tab(1)};
    ui::Label Label22{*this, "Label22", tab(1)};
    ui::CommandButton Command4{*this, "Command4", tab(1)};
    ui::Frame Frame9{*this, "Frame9", tab(1)};
    ui::ComboBox Combo2{*this, "Combo2", {&Frame9}};
    ui::Frame Frame5{*this, "Frame5", tab(1)};
    ui::Label Label16{*this, "Label16", {&Frame5}};
    ui::Label Label18{*this, "Label18", {&Frame5}};
    ui::Label Label17{*this, "Label17", {&Frame5}};
    ui::Label Label19{*this, "Label19", {&Frame5}};
    ui::CommandButton Command6{*this, "Command6", {&Frame5}};
    ui::Frame Frame6{*this, "Frame6", tab(1)};
    ui::OptionButton Option1{*this, "Option1", {&Frame6}};
    ui::OptionButton Option3{*this, "Option3", {&Frame6}};
    ui::CheckBox Check5{*this, "Check5", tab(1)};
    ui::Label Label8{*this, "Label8", tab(1)};

    // Tabs 2 and 3: the pages shipped with the program.
    ui::Image Image10{*this, "Image10", tab(2)};
    ui::Frame Frame18{*this, "Frame18", tab(2)};
    ui::WebBrowser WebBrowser5{*this, "WebBrowser5", {&Frame18}};
    ui::Image Image11{*this, "Image11", tab(3)};
    ui::Frame Frame20{*this, "Frame20", tab(3)};
    ui::WebBrowser WebBrowser6{*this, "WebBrowser6", {&Frame20}};

    void Command8_Click();  // Exit

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

  private:
    ui::Placement tab(int number) { return {&SSTab1, number}; }

    void designWindow();
    void designCard();
    void designSearch();
    void designListsAndPrint();
    void designTest();
    void designPages();
    // The card's labels of the first kanji, read from band 0.
    void showFirstKanjiLabels();

    dictionary::Store& store_;
    pages::PageWriter& pages_;
    const WindowOrder& windows_;
};

}  // namespace quillory
