#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "mainwindow/MainWindowFixture.h"
#include "quiz/TestPrompt.h"

namespace quillory::testing {
namespace {

using dictionary::Table;

constexpr std::string_view kRevealHead =
    "<HTML><BODY bgcolor=\"red\"leftmargin=\"20\"topmargin=\"20\"><FONT size=\"7\"face=\"MS "
    "Mincho\">";

// The "Kanji Test " tab in front, with a generator that draws the same numbers on every run once
// a test's queued draws run out.
class KanjiTestTab : public MainWindow {
  protected:
    KanjiTestTab() {
        fakes.seedRandom(1945);
        app.runUserAction([&] { form1().SSTab1.userSelectTab(1); });
        writes->take();
    }

    struct Slot {
        ui::Label& prompt;
        ui::CommandButton& answer;
        ui::Image& smile;
        ui::Image& frown;
        ui::Label& reveal;
        ui::WebBrowser& view;
        std::string page;
    };
    std::array<int, 3> candidates() {
        const Module1& module = program.module();
        return {module.TestCandidate1, module.TestCandidate2, module.TestCandidate3};
    }

    void chooseRange(int position) {
        app.runUserAction([&] { form1().Combo2.userChoose(position); });
    }
    // Start Test or Next Kanji with these draws first: the right slot, then the candidates.
    void ask(const std::vector<int>& draws) {
        for (const int draw : draws) {
            fakes.queueDraws({draw});
        }
        click(form1().Command4);
    }
    // Over the first grade with candidates 0, 1 and 2, the right one in `rightSlot`.
    void askFirstThree(int rightSlot) { ask({rightSlot, 0, 0, 0}); }

    // The slot whose prompt shows, -1 for none; fails when more than one shows.
    int shownPrompt() {
        int shown = -1;
        for (int i = 0; i < 3; ++i) {
            if (slots[static_cast<std::size_t>(i)].prompt.visible()) {
                EXPECT_EQ(shown, -1) << "a second prompt shows";
                shown = i;
            }
        }
        return shown;
    }
    std::string testPage(int kanjiIndex, std::string_view head = pages::kKanjiPageHead) const {
        return line(std::string(head) + glyph(kanjiIndex));
    }
    std::string meaning(int kanjiIndex) const {
        return *quiz::testPrompt(store, kanjiIndex, quiz::Criterion::Meaning);
    }
    static int refreshes(const ui::WebBrowser& view) { return view.refreshes(); }
    bool answerButtonsEnabled() {
        bool all = true, none = true;
        for (const Slot& slot : slots) {
            all = all && slot.answer.enabled();
            none = none && !slot.answer.enabled();
        }
        EXPECT_TRUE(all || none) << "the three buttons go together";
        return all;
    }
    std::vector<const ui::Image*> shownFaces() {
        std::vector<const ui::Image*> shown;
        for (const Slot& slot : slots) {
            for (const ui::Image* face : {&slot.smile, &slot.frown}) {
                if (face->visible()) {
                    shown.push_back(face);
                }
            }
        }
        return shown;
    }
    std::vector<int> shownRevealLabels() {
        std::vector<int> shown;
        for (int i = 0; i < 3; ++i) {
            if (slots[static_cast<std::size_t>(i)].reveal.visible()) {
                shown.push_back(i);
            }
        }
        return shown;
    }
    // Everything the tab shows but the score, the candidates and the three pages, as one text.
    std::string tabState() {
        std::string state;
        const auto add = [&](const ui::Control& control, const std::string& caption = {}) {
            state += control.name() + (control.visible() ? " shown" : " hidden") +
                     (control.enabled() ? " enabled " : " disabled ") + caption + "\n";
        };
        for (const Slot& slot : slots) {
            add(slot.prompt, slot.prompt.caption());
            add(slot.answer, slot.answer.caption());
            add(slot.smile);
            add(slot.frown);
            add(slot.reveal, slot.reveal.caption());
            state += page(slot.page) + std::to_string(refreshes(slot.view)) + "\n";
        }
        add(f.Label8, f.Label8.caption());
        add(f.Command4, f.Command4.caption());
        for (const int candidate : candidates()) {
            state += std::to_string(candidate) + " ";
        }
        return state;
    }

    Form1& f = form1();
    const std::array<Slot, 3> slots{
        {{f.Label20, f.Command12, f.Image7, f.Image4, f.Label25, f.WebBrowser2, "test1.html"},
         {f.Label21, f.Command13, f.Image2, f.Image5, f.Label23, f.WebBrowser3, "test2.html"},
         {f.Label22, f.Command14, f.Image3, f.Image6, f.Label24, f.WebBrowser4, "test3.html"}}};
};

TEST_F(KanjiTestTab, StartsIdleOnTheFirstGrade) {
    EXPECT_EQ(form1().Label8.caption(), "Testing the 80 Elementary School 1st Grade Kanji.");
    EXPECT_EQ(form1().Command4.caption(), "Start Test");
    EXPECT_FALSE(answerButtonsEnabled());
    EXPECT_TRUE(shownFaces().empty());
    EXPECT_EQ(shownPrompt(), -1);
    EXPECT_TRUE(shownRevealLabels().empty());
    for (const Slot& slot : slots) {
        EXPECT_EQ(page(slot.page), line(pages::kKanjiPageHead)) << slot.page;
    }
    EXPECT_EQ(candidates(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(form1().Label18.caption(), "0");
    EXPECT_EQ(form1().Label19.caption(), "0");
    EXPECT_EQ(form1().Check5.caption(), "Sound on");
}

struct Range {
    int position;
    int first, last;  // the band's KanjiIndex
    const char* idle;
    const char* question;
};

const Range kRanges[] = {
    {0, 0, 79, "Testing the 80 Elementary School 1st Grade Kanji.",
     "Testing the 80 Elementary School 1st Grade Kanji."},
    {3, 440, 639, "Testing the 200 Elementary School 4th Grade Kanji.",
     "Testing the 200 Elementary School 4th Grade Kanji."},
    {7, 1006, 1199, "Testing essential kanji numbers 1007 to 1200.",
     "Testing Essential Kanji numbers 1007 to 1200."},
    {11, 1800, 1944, "Testing essential kanji numbers 1801 to 1945.",
     "Testing Essential Kanji numbers 1801 to 1945."},
};

TEST_F(KanjiTestTab, ARangeGoesIdleAndStartTestAsksOverItsBand) {
    for (const Range& range : kRanges) {
        SCOPED_TRACE("list position " + std::to_string(range.position));
        chooseRange(range.position);
        EXPECT_EQ(form1().Label8.caption(), range.idle);
        EXPECT_EQ(form1().Command4.caption(), "Start Test");
        EXPECT_FALSE(answerButtonsEnabled());
        EXPECT_EQ(shownPrompt(), -1);

        std::array<int, 3> refreshed{};
        for (std::size_t i = 0; i < 3; ++i) {
            refreshed[i] = refreshes(slots[i].view);
        }
        click(form1().Command4);
        EXPECT_EQ(form1().Label8.caption(), range.question);
        EXPECT_EQ(form1().Command4.caption(), "Next Kanji");
        EXPECT_TRUE(answerButtonsEnabled());
        EXPECT_NE(shownPrompt(), -1);
        const auto drawn = candidates();
        const auto written = writes->take();
        for (std::size_t i = 0; i < 3; ++i) {
            const Slot& slot = slots[i];
            EXPECT_TRUE(range.first <= drawn[i] && drawn[i] <= range.last) << drawn[i];
            EXPECT_EQ(slot.prompt.caption(), meaning(drawn[i]));
            EXPECT_EQ(page(slot.page), testPage(drawn[i]));
            EXPECT_EQ(written.at(slot.page), 1);
            EXPECT_EQ(refreshes(slot.view), refreshed[i] + 1);
        }
    }
}

TEST_F(KanjiTestTab, TheSeparatorChangesNothingOnTheTabOrInThePages) {
    askFirstThree(2);
    click(form1().Command12);  // wrong: a frown, a red page and a reveal label
    const std::string before = tabState();
    const auto calls = fakes.log().size();
    writes->take();

    chooseRange(6);
    EXPECT_EQ(tabState(), before);
    click(form1().Command4);
    EXPECT_EQ(tabState(), before);
    EXPECT_EQ(form1().Label19.caption(), "1");
    EXPECT_TRUE(writes->take().empty());
    EXPECT_EQ(fakes.log().size(), calls);
}

TEST_F(KanjiTestTab, ARangeChosenMidQuestionGoesIdleAndKeepsThePages) {
    askFirstThree(1);
    click(form1().Command14);
    const std::string redPage = page("test2.html");
    ASSERT_EQ(redPage, testPage(1, kRevealHead));
    writes->take();

    chooseRange(3);
    EXPECT_EQ(form1().Label8.caption(), "Testing the 200 Elementary School 4th Grade Kanji.");
    EXPECT_EQ(form1().Command4.caption(), "Start Test");
    EXPECT_FALSE(answerButtonsEnabled());
    EXPECT_TRUE(shownFaces().empty());
    EXPECT_EQ(shownPrompt(), -1);
    EXPECT_TRUE(shownRevealLabels().empty());
    EXPECT_EQ(page("test2.html"), redPage);
    EXPECT_TRUE(writes->take().empty());
    EXPECT_EQ(form1().Label19.caption(), "1");
}

struct PromptCase {
    int kanjiIndex;
    int position;
    std::vector<int> draws;  // put the kanji in `slot` as the right answer
    int slot;
    std::string readings;
};

const PromptCase kPrompts[] = {
    {0, 0, {1, 5, 0, 0}, 1, " KYU  yasumi , yasumu "},
    {360, 2, {0, 120, 0, 0}, 0, " --  hata , hatake , batake "},
};

enum class TestState { Asking, Answered, Idle };

TEST_F(KanjiTestTab, ACriterionRewritesOnlyThePromptOnShow) {
    for (const PromptCase& prompt : kPrompts) {
        for (const TestState state : {TestState::Asking, TestState::Answered, TestState::Idle}) {
            SCOPED_TRACE("kanji " + std::to_string(prompt.kanjiIndex) + " state " +
                         std::to_string(static_cast<int>(state)));
            click(form1().Option3);
            chooseRange(prompt.position);
            ask(prompt.draws);
            const auto right = static_cast<std::size_t>(prompt.slot);
            ASSERT_EQ(candidates()[right], prompt.kanjiIndex);
            ASSERT_EQ(shownPrompt(), prompt.slot);
            const std::string meaningForm = meaning(prompt.kanjiIndex);
            EXPECT_EQ(slots[right].prompt.caption(), meaningForm);
            if (state == TestState::Answered) {
                click(slots[right].answer);
            } else if (state == TestState::Idle) {
                chooseRange(prompt.position);
            }
            std::array<std::string, 3> captions;
            for (std::size_t i = 0; i < 3; ++i) {
                captions[i] = slots[i].prompt.caption();
            }

            click(form1().Option1);
            for (std::size_t i = 0; i < 3; ++i) {
                const bool rewritten = state != TestState::Idle && i == right;
                EXPECT_EQ(slots[i].prompt.caption(), rewritten ? prompt.readings : captions[i])
                    << "slot " << i;
            }
            click(form1().Option3);
            EXPECT_EQ(slots[right].prompt.caption(), meaningForm);
        }
    }
}

TEST_F(KanjiTestTab, TheNextQuestionWritesEveryPromptInTheChosenCriterion) {
    click(form1().Option1);
    ask({1, 5, 0, 0});
    EXPECT_EQ(form1().Label21.caption(), " KYU  yasumi , yasumu ");
    for (const std::size_t i : {0U, 2U}) {
        EXPECT_EQ(slots[i].prompt.caption(),
                  *quiz::testPrompt(store, candidates()[i], quiz::Criterion::Readings));
    }
}

TEST_F(KanjiTestTab, AnAnswerScoresShowsAFaceRevealsAndSounds) {
    int rightCount = 0, wrongCount = 0;
    for (const bool sound : {true, false}) {
        if ((form1().Check5.value() == 1) != sound) {
            click(form1().Check5);
        }
        for (int rightSlot = 0; rightSlot < 3; ++rightSlot) {
            for (int clicked = 0; clicked < 3; ++clicked) {
                SCOPED_TRACE((sound ? "sound on, right slot " : "sound off, right slot ") +
                             std::to_string(rightSlot) + ", clicked " + std::to_string(clicked));
                askFirstThree(rightSlot);
                ASSERT_EQ(candidates(), (std::array<int, 3>{0, 1, 2}));
                EXPECT_TRUE(shownFaces().empty()) << "Next Kanji hides the last answer's face";
                EXPECT_TRUE(shownRevealLabels().empty());
                const auto calls = fakes.log().size();
                const auto right = static_cast<std::size_t>(rightSlot);
                const int rightRefreshes = refreshes(slots[right].view);
                writes->take();

                const Slot& chosen = slots[static_cast<std::size_t>(clicked)];
                click(chosen.answer);
                const std::vector<ServiceCall> made(fakes.log().begin() + static_cast<long>(calls),
                                                    fakes.log().end());
                if (clicked == rightSlot) {
                    ++rightCount;
                    EXPECT_EQ(shownFaces(), std::vector<const ui::Image*>{&chosen.smile});
                    EXPECT_TRUE(shownRevealLabels().empty());
                    EXPECT_TRUE(writes->take().empty());
                    EXPECT_EQ(made, sound ? std::vector{ServiceCall::beep()}
                                          : std::vector<ServiceCall>{});
                } else {
                    ++wrongCount;
                    EXPECT_EQ(shownFaces(), std::vector<const ui::Image*>{&chosen.frown});
                    EXPECT_EQ(shownRevealLabels(), std::vector<int>{rightSlot});
                    EXPECT_EQ(writes->take(), (std::map<std::string, int>{{slots[right].page, 1}}));
                    EXPECT_EQ(refreshes(slots[right].view), rightRefreshes + 1);
                    const std::vector<ServiceCall> expected =
                        sound ? std::vector{ServiceCall::beep(), ServiceCall::sleep(100),
                                            ServiceCall::beep()}
                              : std::vector{ServiceCall::sleep(100)};
                    EXPECT_EQ(made, expected);
                }
                for (int i = 0; i < 3; ++i) {
                    const std::string_view head = clicked != rightSlot && i == rightSlot
                                                      ? kRevealHead
                                                      : pages::kKanjiPageHead;
                    EXPECT_EQ(page(slots[static_cast<std::size_t>(i)].page), testPage(i, head));
                }
                EXPECT_EQ(form1().Label18.caption(), std::to_string(rightCount));
                EXPECT_EQ(form1().Label19.caption(), std::to_string(wrongCount));
                EXPECT_EQ(shownPrompt(), rightSlot) << "the prompt stays";
                EXPECT_FALSE(answerButtonsEnabled());
            }
        }
    }
}

TEST_F(KanjiTestTab, ResetInAnsweredClearsTheCountsAndNothingElse) {
    askFirstThree(0);
    click(form1().Command12);
    askFirstThree(0);
    click(form1().Command13);
    ASSERT_EQ(form1().Label18.caption(), "1");
    ASSERT_EQ(form1().Label19.caption(), "1");
    const std::string before = tabState();

    click(form1().Command6);
    EXPECT_EQ(form1().Label18.caption(), "0");
    EXPECT_EQ(form1().Label19.caption(), "0");
    EXPECT_EQ(tabState(), before);

    askFirstThree(2);
    click(form1().Command14);
    EXPECT_EQ(form1().Label18.caption(), "1");
}

TEST_F(KanjiTestTab, CountsGoPastTheLargest16BitNumber) {
    form1().Label18.setCaption("32767");
    form1().Label19.setCaption("99999");
    askFirstThree(0);
    click(form1().Command12);
    askFirstThree(0);
    click(form1().Command14);
    EXPECT_EQ(form1().Label18.caption(), "32768");
    EXPECT_EQ(form1().Label19.caption(), "100000");
}

TEST_F(KanjiTestTab, TheSoundBoxSaysWhatItDoes) {
    click(form1().Check5);
    EXPECT_EQ(form1().Check5.value(), 0);
    EXPECT_EQ(form1().Check5.caption(), "Sound off ");
    click(form1().Check5);
    EXPECT_EQ(form1().Check5.value(), 1);
    EXPECT_EQ(form1().Check5.caption(), "Sound on ");
}

TEST_F(KanjiTestTab, WithoutThePageFolderNoQuestionIsAsked) {
    std::filesystem::remove_all(html());
    click(form1().Command4);
    EXPECT_EQ(fakes.messages().size(), 1U);
    EXPECT_FALSE(answerButtonsEnabled());
    EXPECT_EQ(form1().Command4.caption(), "Start Test");
    EXPECT_EQ(shownPrompt(), -1);
}

TEST_F(KanjiTestTab, ARedPageThatCannotBeWrittenIsReportedAndTheAnswerCounts) {
    askFirstThree(2);
    std::filesystem::remove_all(html());
    click(form1().Command12);
    ASSERT_EQ(fakes.messages().size(), 1U);
    EXPECT_NE(fakes.messages()[0].text.find("test3.html"), std::string::npos);
    EXPECT_EQ(form1().Label19.caption(), "1");
    EXPECT_EQ(shownFaces(), std::vector<const ui::Image*>{&form1().Image4});
    EXPECT_EQ(shownRevealLabels(), std::vector<int>{2});
    EXPECT_FALSE(answerButtonsEnabled());
}

TEST_F(KanjiTestTab, EveryQuestionPromptsForTheKanjiInItsRightSlot) {
    chooseRange(3);
    for (int question = 0; question < 300; ++question) {
        click(question % 2 == 0 ? form1().Option1 : form1().Option3);
        const auto criterion =
            question % 2 == 0 ? quiz::Criterion::Readings : quiz::Criterion::Meaning;
        click(form1().Command4);
        const auto drawn = candidates();
        const int shown = shownPrompt();
        ASSERT_NE(shown, -1);
        const auto right = static_cast<std::size_t>(shown);
        ASSERT_EQ(slots[right].prompt.caption(), *quiz::testPrompt(store, drawn[right], criterion));
        std::set<std::string> glyphs;
        for (std::size_t i = 0; i < 3; ++i) {
            ASSERT_EQ(page(slots[i].page), testPage(drawn[i]));
            glyphs.insert(glyph(drawn[i]));
        }
        ASSERT_EQ(glyphs.size(), 3U);
    }
    EXPECT_EQ(form1().Label18.caption(), "0") << "questions left unanswered count nothing";
    EXPECT_EQ(form1().Label19.caption(), "0");
}

}  // namespace
}  // namespace quillory::testing
