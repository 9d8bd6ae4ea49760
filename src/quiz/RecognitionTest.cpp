#include "quiz/RecognitionTest.h"

#include <charconv>
#include <optional>
#include <string>

#include "pages/PageFile.h"
#include "pages/PageTexts.h"
#include "pages/TextForms.h"
#include "quiz/TestRange.h"
#include "ui/Application.h"

namespace quillory {

namespace {

constexpr std::int32_t kPauseBetweenBeeps = 100;  // milliseconds

}  // namespace

RecognitionTest::RecognitionTest(Form1& form, Module1& module, const dictionary::Store& store,
                                 pages::PageWriter& pages)
    : form_(form),
      store_(store),
      pages_(pages),
      slots_{{{form.Label20, module.TestCandidate1, "test1.html", form.WebBrowser2, form.Command12,
               form.Image7, form.Image4, form.Label25},
              {form.Label21, module.TestCandidate2, "test2.html", form.WebBrowser3, form.Command13,
               form.Image2, form.Image5, form.Label23},
              {form.Label22, module.TestCandidate3, "test3.html", form.WebBrowser4, form.Command14,
               form.Image3, form.Image6, form.Label24}}} {
    form.Combo2.onClick = [this] { Combo2_Click(); };
    form.Command4.onClick = [this] { Command4_Click(); };
    form.Option1.onClick = [this] { Option1_Click(); };
    form.Option3.onClick = [this] { Option3_Click(); };
    form.Command12.onClick = [this] { Command12_Click(); };
    form.Command13.onClick = [this] { Command13_Click(); };
    form.Command14.onClick = [this] { Command14_Click(); };
    form.Command6.onClick = [this] { Command6_Click(); };
    form.Check5.onClick = [this] { Check5_Click(); };
}

void RecognitionTest::Combo2_Click() {
    const auto range = quiz::testRange(form_.Combo2.listIndex());
    if (!range) {
        return;
    }
    setAnswerButtons(false);
    hideFaces();
    form_.Label8.setCaption(std::string(range->idleMessage));
    for (const Slot& slot : slots_) {
        slot.prompt.setVisible(false);
    }
    hideRevealLabels();
    form_.Command4.setCaption("Start Test");
}

void RecognitionTest::Command4_Click() {
    // With the separator chosen there is no range to ask about: the question on the tab, if
    // any, stays as it is, answerable or not.
    if (!quiz::testRange(form_.Combo2.listIndex())) {
        return;
    }
    hideFaces();
    // A question that could not be asked leaves no old prompt to be scored.
    setAnswerButtons(Combo2_Change());
}

bool RecognitionTest::Combo2_Change() {
    const auto range = quiz::testRange(form_.Combo2.listIndex());
    if (!range) {
        return false;
    }
    const auto question = quiz::drawQuestion(store_, range->band, form_.app().services().random);
    if (!question) {
        return false;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const auto glyph =
            store_.kanjiText(dictionary::Table::GlyphTable, question->candidates.at(i));
        pages::PageFile page = pages_.page(slots_.at(i).page);
        page.writeLine(std::string(pages::kKanjiPageHead) + std::string(glyph.value_or("")));
        // One message is enough: the pages after a failed one are not tried.
        if (!pages_.write(page)) {
            return false;
        }
    }

    form_.Label8.setCaption(std::string(range->questionMessage));
    const quiz::Criterion criterion = chosenCriterion();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_.at(i);
        slot.prompt.setVisible(static_cast<int>(i) == question->rightSlot);
        slot.candidate = question->candidates.at(i);
        slot.prompt.setCaption(promptOf(slot.candidate, criterion));
        slot.view.refresh();
    }
    form_.Command4.setCaption("Next Kanji");
    hideRevealLabels();
    return true;
}

void RecognitionTest::Option1_Click() {
    criterionChosen(quiz::Criterion::Readings);
}

void RecognitionTest::Option3_Click() {
    criterionChosen(quiz::Criterion::Meaning);
}

void RecognitionTest::criterionChosen(quiz::Criterion criterion) {
    // Only the prompt on show changes; the hidden ones take the criterion with the next question.
    for (const Slot& slot : slots_) {
        if (slot.prompt.visible()) {
            if (const auto prompt = quiz::testPrompt(store_, slot.candidate, criterion)) {
                slot.prompt.setCaption(*prompt);
            }
        }
    }
}

quiz::Criterion RecognitionTest::chosenCriterion() const {
    return form_.Option1.value() ? quiz::Criterion::Readings : quiz::Criterion::Meaning;
}

std::string RecognitionTest::promptOf(std::int16_t kanjiIndex, quiz::Criterion criterion) const {
    return quiz::testPrompt(store_, kanjiIndex, criterion).value_or("");
}

void RecognitionTest::Command12_Click() {
    answer({0, 1, 2});
}

void RecognitionTest::Command13_Click() {
    answer({1, 0, 2});
}

void RecognitionTest::Command14_Click() {
    answer({2, 0, 1});
}

void RecognitionTest::answer(std::array<int, quiz::kSlotCount> order) {
    const ui::Services services = form_.app().services();
    const bool sound = form_.Check5.value() == 1;
    const Slot& clicked = slots_.at(static_cast<std::size_t>(order[0]));
    if (clicked.prompt.visible()) {
        countOne(form_.Label18);
        clicked.smile.setVisible(true);
        if (sound) {
            services.beeper.beep();
        }
    }
    for (std::size_t i = 1; i < order.size(); ++i) {
        const Slot& other = slots_.at(static_cast<std::size_t>(order.at(i)));
        if (!other.prompt.visible()) {
            continue;
        }
        showRevealPage(other);
        clicked.frown.setVisible(true);
        countOne(form_.Label19);
        other.reveal.setVisible(true);
        if (sound) {
            services.beeper.beep();
        }
        services.sleeper.sleep(kPauseBetweenBeeps);
        if (sound) {
            services.beeper.beep();
        }
    }
    setAnswerButtons(false);
}

void RecognitionTest::showRevealPage(const Slot& slot) {
    const auto glyph = store_.kanjiText(dictionary::Table::GlyphTable, slot.candidate);
    pages::PageFile page = pages_.page(slot.page);
    page.writeLine(std::string(pages::kRevealPageHead) + std::string(glyph.value_or("")));
    if (pages_.write(page)) {
        slot.view.refresh();
    }
}

void RecognitionTest::countOne(ui::Label& score) {
    const std::string& caption = score.caption();
    double count = 0;
    std::from_chars(caption.data(), caption.data() + caption.size(), count);
    score.setCaption(pages::captionText(count + 1));
}

void RecognitionTest::Command6_Click() {
    form_.Label18.setCaption("0");
    form_.Label19.setCaption("0");
}

void RecognitionTest::Check5_Click() {
    form_.Check5.setCaption(form_.Check5.value() == 0 ? "Sound off " : "Sound on ");
}

void RecognitionTest::setAnswerButtons(bool enabled) {
    for (const Slot& slot : slots_) {
        slot.answer.setEnabled(enabled);
    }
}

void RecognitionTest::hideFaces() {
    for (const Slot& slot : slots_) {
        slot.smile.setVisible(false);
        slot.frown.setVisible(false);
    }
}

void RecognitionTest::hideRevealLabels() {
    for (const Slot& slot : slots_) {
        slot.reveal.setVisible(false);
    }
}

}  // namespace quillory
