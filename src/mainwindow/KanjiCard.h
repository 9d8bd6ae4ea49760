#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dictionary/Store.h"
#include "mainwindow/Form1.h"
#include "pages/PageWriter.h"

namespace quillory {

// The kanji card of the main window: its page in WebBrowser1, its six labels, the buttons that
// move it (Increment, Decrement, Kanji Jump) and the "Conceal" check boxes.
class KanjiCard {
  public:
    KanjiCard(Form1& form, dictionary::Store& store, pages::PageWriter& pages);
    KanjiCard(const KanjiCard&) = delete;
    KanjiCard& operator=(const KanjiCard&) = delete;

    // The card update: writes the card page for the kanji at position `inBand` of `band` (its
    // glyph, or none while "Kanji display" is ticked), shows it, and sets the six card labels
    // from the same kanji. A position outside the band's arrays changes nothing.
    void ShowKanjiCard(int band, double inBand);

    void Command1_Click();  // Increment
    void Command2_Click();  // Decrement
    void Command3_Click();  // Kanji Jump
    void Check1_Click();    // English readings
    void Check2_Click();    // On readings
    void Check3_Click();    // Kun readings
    void Check4_Click();    // Kanji display
    void Check6_Click();    // Kanji no. and Nelson

  private:
    // The values the card shows for one kanji.
    struct CardValues {
        std::string glyph;
        std::string meaning;
        std::string onReading;
        std::string kunReading;
        std::int16_t nelson;
        std::int16_t strokes;
        std::int16_t kanjiNumber;
    };

    // The current kanji: the caption of Label15 as a number, read afresh at every use; not a
    // number when the caption holds none.
    double currentKanjiIndex() const;
    // The card's values of kanji `inBand` of `band`, read by position from the band arrays;
    // nothing when that position lies outside an array or the band is not in the store.
    std::optional<CardValues> cardValues(int band, double inBand) const;
    // Tests every band in turn against the current kanji and, when "Kanji display" has the value
    // `displayValue`, shows the card of the band that holds it.
    void cardBandPass(int displayValue);
    void writeCardPage(const std::string& line);
    void setCardLabels(const CardValues& values);

    Form1& form_;
    dictionary::Store& store_;
    pages::PageWriter& pages_;
};

}  // namespace quillory
