// The hiragana pad as it is designed: every control's place (in twips, from the corner of its
// container), caption and look. Unloading the pad returns it to this state.
#include "mainwindow/WindowDesign.h"
#include "search/KanaButtons.h"
#include "search/frmKana.h"

namespace quillory {

namespace {

constexpr ui::Colour kDarkRed = ui::rgb(192, 0, 0);
constexpr ui::Colour kWindowBackground = ui::rgb(255, 255, 255);
const ui::Font kBoldFont{.bold = true};

void rule(ui::Line& line, int x1, int y1, int x2, int y2) {
    line.setEnds({x1, y1, x2, y2});
    line.setForeColour(kDarkRed);
}

void statusBox(ui::TextBox& box, int left, int top, int width, int height) {
    box.move(left, top, width, height);
    box.setBackColour(kDarkRed);
    box.setForeColour(kWindowBackground);
    box.setAlignment(ui::Alignment::Centre);
    box.setFont(kBoldFont);
}

}  // namespace

void frmKana::designWindow() {
    setCaption("Hiragana input pad.");
    setBackColour(kLightGrey);
    setBorderStyle(ui::BorderStyle::Sizable);
    setCloseBox(true);
    setMinButton(true);
    setMaxButton(false);
    setIcon("img/icon.svg");
    move(0, 0, 7545, 4935);
    setCentred(true);

    place(Command5, "Search", 945, 360, 690, 375);
    WebBrowser1.move(1710, 180, 4200, 555);
    place(Command2, "Clear", 5985, 360, 690, 375);

    int left = 90;
    for (ui::Frame* frame : {&Frame1, &Frame2, &Frame3}) {
        place(*frame, "", left, 945, 2400, 3345);
        frame->setBordered(false);
        frame->setBackColour(kLightGrey);
        left += 2475;
    }

    statusBox(Text3, 90, 4500, 2760, 240);
    place(Command4, "Close input pad", 3060, 4455, 1320, 375);
    statusBox(Text4, 4635, 4500, 2805, 240);

    Text1.move(45, 675, 2040, 240);
    Text1.setVisible(false);
    Text2.move(3600, 630, 3930, 285);
    Text2.setVisible(false);
    place(Label1, "Label1", 6975, 90, 330, 240);
    Label1.setVisible(false);
}

void frmKana::designKanaButtons() {
    ui::Frame* const frames[] = {&Frame1, &Frame2, &Frame3};
    for (const KanaButtonDesign& design : kKanaButtons) {
        ui::CommandButton& button =
            KanaButtons.add(*this, std::string(design.name), {frames[design.frame - 1]});
        place(button, std::string(design.caption), design.left, design.top, design.width,
              design.height);
        if (design.bold) {
            button.setFont(kBoldFont);
        }
    }
}

void frmKana::designRules() {
    rule(Line1, 180, 630, 2250, 630);
    rule(Line2, 180, 1440, 2205, 1440);
    rule(Line3, 180, 2250, 2205, 2250);
    rule(Line5, 180, 630, 2250, 630);
    rule(Line6, 180, 1800, 2250, 1800);
    rule(Line7, 180, 2250, 2250, 2250);
    rule(Line8, 180, 2700, 2205, 2700);
    rule(Line9, 180, 3150, 2205, 3150);
    rule(Line4, 180, 630, 1035, 630);
    Shape1.move(135, 1395, 2130, 780);
    Shape1.setForeColour(kDarkRed);
}

}  // namespace quillory
