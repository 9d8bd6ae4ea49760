#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/Store.h"
#include "mainwindow/Form1.h"
#include "pages/PageWriter.h"
#include "quiz/QuestionDraw.h"
#include "quiz/TestPrompt.h"
#include "startup/Module1.h"

namespace quillory {

// The recognition test on the main window's "Kanji Test " tab: the test range, Start Test and
// Next Kanji, the three candidates with their prompts and pages, the "This One" answers, the
// score, the test criteria and the sound.
//
// The test keeps its state where the user sees it: which slot is right only in which prompt is
// shown, the score only in two captions, the sound only in its check box. Idle (buttons
// disabled, nothing shown), Asking (one prompt, buttons enabled) and Answered (a face, buttons
// disabled) follow from those controls.
class RecognitionTest {
  public:
    RecognitionTest(Form1& form, Module1& module, const dictionary::Store& store,
                    pages::PageWriter& pages);
    RecognitionTest(const RecognitionTest&) = delete;
    RecognitionTest& operator=(const RecognitionTest&) = delete;

    void Combo2_Click();    // a test range chosen: Idle; the separator changes nothing
    void Command4_Click();  // Start Test, Next Kanji
    // The question step, called only by Command4_Click: draws a question over the chosen range,
    // writes its three pages and shows it. Returns whether a question was asked: not for the
    // separator, a band without three different kanji, or pages that could not all be written.
    bool Combo2_Change();
    void Option1_Click();    // Japanese readings
    void Option3_Click();    // English readings
    void Command12_Click();  // This One, left
    void Command13_Click();  // This One, middle
    void Command14_Click();  // This One, right
    void Command6_Click();   // Reset
    void Check5_Click();     // Sound on

  private:
    // The controls of one answer position, and the candidate it shows.
    struct Slot {
        ui::Label& prompt;
        std::int16_t& candidate;
        std::string_view page;
        ui::WebBrowser& view;
        ui::CommandButton& answer;
        ui::Image& smile;
        ui::Image& frown;
        ui::Label& reveal;
    };

    // The answer: the clicked slot first, then the other two in the order given.
    void answer(std::array<int, quiz::kSlotCount> order);
    void showRevealPage(const Slot& slot);
    void criterionChosen(quiz::Criterion criterion);
    quiz::Criterion chosenCriterion() const;
    std::string promptOf(std::int16_t kanjiIndex, quiz::Criterion criterion) const;
    void setAnswerButtons(bool enabled);
    void hideFaces();
    void hideRevealLabels();
    // Adds one to a score's caption, read as a number.
    static void countOne(ui::Label& score);

    Form1& form_;
    const dictionary::Store& store_;
    pages::PageWriter& pages_;
    std::array<Slot, quiz::kSlotCount> slots_;
};

}  // namespace quillory
