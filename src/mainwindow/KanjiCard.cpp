// The kanji card: its page, its labels, and the buttons and check boxes that move or hide it.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "dictionary/Store.h"
#include "mainwindow/Form1.h"
#include "pages/PageFile.h"
#include "pages/PageTexts.h"
#include "pages/TextForms.h"
#include "startup/Module1.h"

namespace quillory {

namespace {

using dictionary::kBandCount;
using dictionary::kBandStart;
using dictionary::Table;

constexpr int kLastKanjiIndex = dictionary::kKanjiCount - 1;

int bandStart(int band) {
    return kBandStart.at(static_cast<std::size_t>(band));
}

int bandLast(int band) {
    return band == kBandCount - 1 ? kLastKanjiIndex : bandStart(band + 1) - 1;
}

}  // namespace

double Form1::currentKanjiIndex() const {
    const std::string& caption = Label15.caption();
    double value = 0;
    const auto [end, error] =
        std::from_chars(caption.data(), caption.data() + caption.size(), value);
    if (error != std::errc{} || end != caption.data() + caption.size()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return value;
}

std::optional<Form1::CardValues> Form1::cardValues(int band, double inBand) const {
    // Only a whole position inside every one of the band's arrays is read.
    if (!(inBand >= 0) || std::trunc(inBand) != inBand || inBand >= dictionary::kKanjiCount) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(inBand);
    const dictionary::Store& store = module_.store();
    const auto text = [&](Table table) -> const std::string_view* {
        const auto* values = store.textArray(table, band);
        return values != nullptr && index < values->size() ? &(*values)[index] : nullptr;
    };
    const auto number = [&](Table table) -> const std::int16_t* {
        const auto* values = store.numberArray(table, band);
        return values != nullptr && index < values->size() ? &(*values)[index] : nullptr;
    };
    const auto* glyph = text(Table::GlyphTable);
    const auto* meaning = text(Table::MeaningTable);
    const auto* onReading = text(Table::OnReadingTable);
    const auto* kunReading = text(Table::KunReadingTable);
    const auto* nelson = number(Table::NelsonTable);
    const auto* strokes = number(Table::StrokeTable);
    const auto* kanjiNumber = number(Table::KanjiNumberTable);
    if (glyph == nullptr || meaning == nullptr || onReading == nullptr || kunReading == nullptr ||
        nelson == nullptr || strokes == nullptr || kanjiNumber == nullptr) {
        return std::nullopt;
    }
    return CardValues{std::string(*glyph),
                      std::string(*meaning),
                      std::string(*onReading),
                      std::string(*kunReading),
                      *nelson,
                      *strokes,
                      *kanjiNumber};
}

void Form1::writeCardPage(const std::string& line) {
    pages::PageFile page(module_.pagePath("kandic.html"));
    page.writeLine(line);
    module_.writePage(page);
}

void Form1::setCardLabels(const CardValues& values) {
    Label4.setCaption(values.meaning);
    Label5.setCaption(values.onReading);
    Label6.setCaption(values.kunReading);
    Label10.setCaption(pages::captionText(std::int64_t{values.nelson}));
    Label12.setCaption(pages::captionText(std::int64_t{values.strokes}));
    Label14.setCaption(pages::captionText(std::int64_t{values.kanjiNumber}));
}

void Form1::ShowKanjiCard(int band, double inBand) {
    const auto values = cardValues(band, inBand);
    if (!values) {
        return;
    }
    const bool concealed = Check4.value() == 1;
    writeCardPage(std::string(pages::KanjiPageHead) + (concealed ? "" : values->glyph));
    WebBrowser1.refresh();
    setCardLabels(*values);
}

void Form1::cardBandPass(int displayValue) {
    for (int band = 0; band < kBandCount; ++band) {
        const double k = currentKanjiIndex();
        if (Check4.value() == displayValue && bandStart(band) <= k && k <= bandLast(band)) {
            ShowKanjiCard(band, k - bandStart(band));
        }
    }
}

void Form1::Command1_Click() {
    Label15.setCaption(pages::captionText(currentKanjiIndex() + 1));
    for (const int displayValue : {0, 1}) {
        cardBandPass(displayValue);
        // Past the last kanji the card starts again at the first.
        if (Check4.value() == displayValue && currentKanjiIndex() > kLastKanjiIndex) {
            Label15.setCaption("0");
            ShowKanjiCard(0, 0);
        }
    }
}

void Form1::Command2_Click() {
    Label15.setCaption(pages::captionText(currentKanjiIndex() - 1));
    for (const int displayValue : {0, 1}) {
        // Before the first kanji the card stays on it; the band pass then shows it once more.
        if (Check4.value() == displayValue && currentKanjiIndex() < 0) {
            Label15.setCaption("0");
            ShowKanjiCard(0, 0);
        }
        cardBandPass(displayValue);
    }
}

void Form1::Command3_Click() {
    pages::PageFile page(module_.pagePath("kandic.html"));
    ui::RandomSource& random = app().services().random;
    // Reseeded at every click, so that two quick clicks draw apart.
    random.reseed();
    const bool concealed = Check4.value() == 1;
    // Without the kanji on the card the last kanji of band 9 and all of band 10 stay out of the
    // draw; with it only the very last kanji does.
    const float multiplier = concealed ? 1799.0F : 1944.0F;
    // The draw is a single-precision number below 1, so n stays below the multiplier.
    const float draw =
        std::clamp(static_cast<float>(random.next()), 0.0F, std::nextafter(1.0F, 0.0F));
    const auto n = static_cast<std::int16_t>(std::floor(draw * multiplier));
    Label15.setCaption(pages::captionText(std::int64_t{n}));

    for (int band = 0; band < kBandCount; ++band) {
        if (bandStart(band) <= n && n <= bandLast(band)) {
            const auto values = cardValues(band, currentKanjiIndex() - bandStart(band));
            if (!values) {
                continue;
            }
            page.writeLine(std::string(pages::KanjiPageHead) + (concealed ? "" : values->glyph));
            module_.writePage(page);
            WebBrowser1.refresh();
            setCardLabels(*values);
        }
    }
}

void Form1::Check1_Click() {
    Label4.setVisible(Check1.value() != 1);
}

void Form1::Check2_Click() {
    Label5.setVisible(Check2.value() != 1);
}

void Form1::Check3_Click() {
    Label6.setVisible(Check3.value() != 1);
}

void Form1::Check6_Click() {
    Label14.setVisible(Check6.value() != 1);
    Label10.setVisible(Check6.value() != 1);
}

void Form1::Check4_Click() {
    if (Check4.value() == 1) {
        writeCardPage(module_.KanjiPageHead);
        WebBrowser1.refresh();
    }
    if (Check4.value() == 0) {
        for (int band = 0; band < kBandCount; ++band) {
            const double k = currentKanjiIndex();
            if (bandStart(band) <= k && k <= bandLast(band)) {
                const auto values = cardValues(band, k - bandStart(band));
                if (!values) {
                    continue;
                }
                writeCardPage(module_.KanjiPageHead + values->glyph);
                WebBrowser1.refresh();
            }
        }
    }
}

}  // namespace quillory
