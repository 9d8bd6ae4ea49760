// The main window as it is designed: every control's place (in twips, from the corner of its
// container), caption and look. Unloading the window returns it to this state.
#include "mainwindow/Form1.h"
#include "mainwindow/WindowDesign.h"

namespace quillory {

namespace {

constexpr ui::Colour kLabelGrey = ui::rgb(192, 192, 192);

}  // namespace

Form1::Form1(ui::Application& app, dictionary::Store& store, pages::PageWriter& pages,
             const WindowOrder& windows)
    : Form(app, "Form1"), store_(store), pages_(pages), windows_(windows) {
    designWindow();
    designCard();
    designSearch();
    designListsAndPrint();
    designTest();
    designPages();
    Command8.onClick = [this] { Command8_Click(); };
}

void Form1::designWindow() {
    setCaption("Quillory");
    move(1815, 990, 8745, 7170);
    setBackColour(ui::rgb(0, 0, 0));
    setPicture("img/background.svg");
    setIcon("img/icon.svg");
    setMinButton(true);
    setMaxButton(true);

    SSTab1.move(270, 270, 8190, 6405);
    SSTab1.setTabCaption(0, "Quillory");
    SSTab1.setTabCaption(1, "Kanji Test ");
    SSTab1.setTabCaption(2, "Kanji Info");
    SSTab1.setTabCaption(3, "Japanese Sites ");
    place(Command8, "Exit", 270, 6750, 615, 255);
    Image12.move(9315, 4410, 2250, 2700);
    Image12.setPicture("img/image12.svg");

    // One picture strip along the top of every tab.
    for (ui::Image* strip : {&Image1, &Image8, &Image10, &Image11}) {
        strip->move(4185, 0, 4650, 300);
        strip->setPicture("img/strip.svg");
    }
}

void Form1::designCard() {
    place(Frame2, "Controls", 180, 600, 1785, 1995);
    place(Command1, "Increment", 230, 270, 1410, 330);
    place(Command2, "Decrement", 225, 585, 1410, 330);
    place(Command3, "Kanji Jump", 225, 900, 1410, 330);
    place(Command11, "View Compounds", 225, 1215, 1410, 330);
    place(Command7, "Kanji Draw", 225, 1530, 1410, 330);

    place(Label13, "Kanji no.", 3735, 570, 615, 195);
    place(Label14, "", 4320, 570, 495, 195);
    place(Frame11, "", 3420, 750, 1485, 1700);
    Frame11.setBordered(false);
    WebBrowser1.move(45, 90, 1770, 1395);
    place(Label15, "0", 6885, 450, 435, 195);
    Label15.setVisible(false);

    place(Frame1, "Conceal", 6075, 600, 1920, 1950);
    place(Check1, "English readings", 120, 240, 1635, 315);
    place(Check2, "On readings", 120, 600, 1395, 255);
    place(Check3, "Kun readings", 120, 960, 1455, 195);
    place(Check4, "Kanji display", 120, 1260, 1215, 195);
    place(Check6, "Kanji no. and  Nelson", 120, 1485, 1635, 360);

    place(Frame3, "Readings", 180, 2700, 5730, 1170);
    place(Label1, "English =", 120, 300, 900, 195);
    place(Label4, "", 1080, 300, 4530, 195);
    place(Label2, "On yomi =", 120, 570, 900, 195);
    place(Label5, "", 1080, 570, 4530, 195);
    place(Label3, "Kun yomi =", 120, 840, 900, 195);
    place(Label6, "", 1080, 840, 4530, 195);

    place(Frame4, "Dictionary Reference", 6075, 2700, 1920, 1170);
    place(Label7, "Nelson", 120, 360, 675, 195);
    place(Label10, "", 840, 360, 855, 195);
    place(Label9, "Strokes", 120, 720, 675, 195);
    place(Label12, "", 840, 720, 855, 195);

    // The drawing pad: white, a pen two pixels wide, hidden until "Kanji Draw".
    Picture5.move(4365, 840, 1455, 1395);
    Picture5.setBackColour(ui::rgb(255, 255, 255));
    Picture5.setDrawWidth(2);
    Picture5.setVisible(false);
    place(Label26, "Clear", 0, 1140, 675, 195);
    Label26.setAlignment(ui::Alignment::Centre);
    place(Label27, "Hide", 720, 1140, 675, 195);
    Label27.setAlignment(ui::Alignment::Centre);
    place(Label28, "Draw Kanji", 4680, 585, 855, 195);
    Label28.setVisible(false);
}

void Form1::designSearch() {
    place(Frame7, "Search Kanji", 180, 3960, 7815, 1260);
    place(Label29, "Enter search parameter", 1080, 225, 1695, 195);
    place(Command9, "Go", 90, 450, 615, 315);
    Text1.move(780, 450, 2415, 315);
    place(Label31, "Search in...", 630, 945, 915, 195);
    Label31.setAlignment(ui::Alignment::Right);
    Combo3.move(1575, 855, 1635, 315);
    Combo3.setBackColour(kLightGrey);

    place(Option4, "English Reading", 3540, 270, 1455, 195);
    place(Option5, "On Reading", 3540, 495, 1215, 240);
    place(Option6, "Kun Reading", 3540, 765, 1275, 195);
    place(Option7, "Nelson", 5355, 270, 855, 195);
    place(Option9, "No. of Strokes", 5355, 495, 1410, 240);
    place(Option8, "Number", 5355, 765, 975, 195);
    Option4.setValue(true);

    // The compound options stand in front of the kanji options while compounds are searched.
    place(Frame19, "", 3510, 135, 3165, 945);
    Frame19.setBordered(false);
    Frame19.setVisible(false);
    place(optEng, "English ", 270, 135, 1500, 240);
    place(optJap, "Romaji", 270, 405, 1680, 195);
    place(optHira, "Hiragana", 270, 675, 1500, 195);
    optEng.setValue(true);

    // Go calls these two buttons' procedures; the user never sees them.
    place(Command16, "Command16", 7110, 1080, 30, 150);
    Command16.setVisible(false);
    place(Command15, "Command15", 7425, 1080, 30, 150);
    Command15.setVisible(false);
    place(Label30, "", 2745, 2520, 870, 195);
    Label30.setVisible(false);
}

void Form1::designListsAndPrint() {
    place(Frame8, "Kanji View", 1170, 5310, 3420, 900);
    Combo1.move(180, 315, 1825, 315);
    Combo1.setBackColour(kLightGrey);
    place(Command10, "View Kanji", 2160, 315, 1095, 315);

    place(Frame10, "Print Range", 4950, 5310, 1860, 915);
    Text2.move(225, 225, 555, 285);
    Text2.setText("1");
    place(Label11, "to", 855, 270, 150, 240);
    Text4.move(1080, 225, 555, 285);
    Text4.setText("1");
    place(Command5, "Print", 585, 585, 690, 240);
}

void Form1::designTest() {
    // A smiling and a frowning face over each of the three candidates; the first smile shows in
    // the design and the test hides it when it goes idle.
    const struct {
        ui::Image& smile;
        ui::Image& frown;
        int left;
    } faces[] = {{Image7, Image4, 1890}, {Image2, Image5, 4050}, {Image3, Image6, 6165}};
    for (const auto& face : faces) {
        face.smile.move(face.left, 450, 480, 480);
        face.smile.setPicture("img/smile.svg");
        face.frown.move(face.left, 450, 480, 480);
        face.frown.setPicture("img/frown.svg");
        face.frown.setVisible(false);
        if (&face.smile != &Image7) {
            face.smile.setVisible(false);
        }
    }
    place(Label25, "No, This one", 1665, 810, 960, 195);
    place(Label23, "No, this one", 3735, 810, 1035, 195);
    Label23.setAlignment(ui::Alignment::Centre);
    place(Label24, "No, this one", 5850, 810, 975, 255);
    Label24.setAlignment(ui::Alignment::Centre);
    for (ui::Label* reveal : {&Label25, &Label23, &Label24}) {
        reveal->setVisible(false);
    }

    // The three candidates: a frame, a borderless inner frame that shows the left part of the
    // view, the view, and the answer button below.
    const struct {
        ui::Frame& outer;
        ui::Frame& inner;
        ui::WebBrowser& view;
        ui::CommandButton& answer;
        int frameLeft;
        int buttonLeft;
    } slots[] = {{Frame12, Frame13, WebBrowser2, Command12, 1170, 1485},
                 {Frame14, Frame15, WebBrowser3, Command13, 3420, 3690},
                 {Frame16, Frame17, WebBrowser4, Command14, 5580, 5850}};
    for (const auto& slot : slots) {
        place(slot.outer, "", slot.frameLeft, 990, 1725, 1770);
        place(slot.inner, "", 90, 180, 1485, 1530);
        slot.inner.setBordered(false);
        slot.view.move(45, 45, 1770, 1395);
        place(slot.answer, "This One", slot.buttonLeft, 2790, 1185, 330);
        slot.answer.setEnabled(false);
    }

    const struct {
        ui::Label& prompt;
        int left;
    } prompts[] = {{Label20, 900}, {Label21, 945}, {Label22, 1035}};
    for (const auto& slot : prompts) {
        place(slot.prompt, "", slot.left, 3240, 6705, 465);
        slot.prompt.setBackColour(kLabelGrey);
        slot.prompt.setAlignment(ui::Alignment::Centre);
        slot.prompt.setFont({.name = "MS Sans Serif", .size = 9.75, .bold = true});
        slot.prompt.setVisible(false);
    }

    place(Command4, "Start Test", 3555, 3735, 1455, 375);
    place(Frame9, "Test Range", 405, 4230, 2670, 945);
    Combo2.move(315, 360, 1825, 315);
    Combo2.setBackColour(ui::kButtonFace);

    place(Frame5, "Score", 3555, 4230, 1455, 1275);
    place(Label16, "Correct =", 120, 300, 675, 195);
    place(Label18, "0", 840, 300, 495, 195);
    place(Label17, "Incorrect =", 120, 540, 795, 195);
    place(Label19, "0", 960, 540, 435, 195);
    place(Command6, "Reset", 360, 900, 675, 255);

    place(Frame6, "Test Criteria", 5490, 4230, 2250, 960);
    place(Option1, "Japanese readings ", 135, 270, 1995, 255);
    place(Option3, "English readings", 135, 585, 1695, 195);
    Option3.setValue(true);
    place(Check5, "Sound on", 3735, 5580, 1185, 315);
    Check5.setValue(1);

    place(Label8, "", 2520, 5940, 5280, 195);
    Label8.setBackColour(kLabelGrey);
    Label8.setAlignment(ui::Alignment::Right);
}

void Form1::designPages() {
    place(Frame18, "", 90, 315, 8025, 5775);
    WebBrowser5.move(90, 180, 7845, 5505);
    place(Frame20, "", 90, 360, 8025, 5940);
    WebBrowser6.move(90, 180, 7845, 5595);
}

}  // namespace quillory
