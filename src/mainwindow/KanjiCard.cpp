#include "mainwindow/KanjiCard.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "pages/PageFile.h"
#include "pages/PageTexts.h"
#include "pages/TextForms.h"
#include "ui/Application.h"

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

KanjiCard::KanjiCard(Form1& form, dictionary::Store& store, pages::PageWriter& pages)
    : form_(form), store_(store), pages_(pages) {
    form.Command1.onClick = [this] { Command1_Click(); };
    form.Command2.onClick = [this] { Command2_Click(); };
    form.Command3.onClick = [this] { Command3_Click(); };
    form.Check1.onClick = [this] { Check1_Click(); };
    form.Check2.onClick = [this] { Check2_Click(); };
    form.Check3.onClick = [this] { Check3_Click(); };
    form.Check4.onClick = [this] { Check4_Click(); };
    form.Check6.onClick = [this] { Check6_Click(); };
}

double KanjiCard::currentKanjiIndex() const {
    const std::string& caption = form_.Label15.caption();
    double value = 0;
    const auto [end, error] =
        std::from_chars(caption.data(), caption.data() + caption.size(), value);
    if (error != std::errc{} || end != caption.data() + caption.size()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return value;
}

std::optional<KanjiCard::CardValues> KanjiCard::cardValues(int band, double inBand) const {
    // Only a whole position inside every one of the band's arrays is read.
    if (!(inBand >= 0) || std::trunc(inBand) != inBand || inBand >= dictionary::kKanjiCount) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(inBand);
    const auto text = [&](Table table) -> const std::string_view* {
        const auto* values = store_.textArray(table, band);
        return values != nullptr && index < values->size() ? &(*values)[index] : nullptr;
    };
    const auto number = [&](Table table) -> const std::int16_t* {
        const auto* values = store_.numberArray(table, band);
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

void KanjiCard::writeCardPage(const std::string& line) {
    pages_.writeLine("kandic.html", line);
}

void KanjiCard::setCardLabels(const CardValues& values) {
    form_.Label4.setCaption(values.meaning);
    form_.Label5.setCaption(values.onReading);
    form_.Label6.setCaption(values.kunReading);
    form_.Label10.setCaption(pages::captionText(std::int64_t{values.nelson}));
    form_.Label12.setCaption(pages::captionText(std::int64_t{values.strokes}));
    form_.Label14.setCaption(pages::captionText(std::int64_t{values.kanjiNumber}));
}

void KanjiCard::ShowKanjiCard(int band, double inBand) {
    const auto values = cardValues(band, inBand);
    if (!values) {
        return;
    }
    const bool concealed = form_.Check4.value() == 1;
    writeCardPage(std::string(pages::kKanjiPageHead) + (concealed ? "" : values->glyph));
    form_.WebBrowser1.refresh();
    setCardLabels(*values);
}

void KanjiCard::cardBandPass(int displayValue) {
    for (int band = 0; band < kBandCount; ++band) {
        const double k = currentKanjiIndex();
        if (form_.Check4.value() == displayValue && bandStart(band) <= k && k <= bandLast(band)) {
            ShowKanjiCard(band, k - bandStart(band));
        }
    }
}

void KanjiCard::Command1_Click() {
    form_.Label15.setCaption(pages::captionText(currentKanjiIndex() + 1));
    for (const int displayValue : {0, 1}) {
        cardBandPass(displayValue);
        // Past the last kanji the card starts again at the first.
        if (form_.Check4.value() == displayValue && currentKanjiIndex() > kLastKanjiIndex) {
            form_.Label15.setCaption("0");
            ShowKanjiCard(0, 0);
        }
    }
}

void KanjiCard::Command2_Click() {
    form_.Label15.setCaption(pages::captionText(currentKanjiIndex() - 1));
    for (const int displayValue : {0, 1}) {
        // Before the first kanji the card stays on it; the band pass then shows it once more.
        if (form_.Check4.value() == displayValue && currentKanjiIndex() < 0) {
            form_.Label15.setCaption("0");
            ShowKanjiCard(0, 0);
        }
        cardBandPass(displayValue);
    }
}

void KanjiCard::Command3_Click() {
    pages::PageFile page = pages_.page("kandic.html");
    ui::RandomSource& random = form_.app().services().random;
    // Reseeded at every click, so that two quick clicks draw apart.
    random.reseed();
    const bool concealed = form_.Check4.value() == 1;
    // Without the kanji on the card the last kanji of band 9 and all of band 10 stay out of the
    // draw; with it only the very last kanji does.
    const float multiplier = concealed ? 1799.0F : 1944.0F;
    // The draw is a single-precision number below 1, so n stays below the multiplier.
    const float draw =
        std::clamp(static_cast<float>(random.next()), 0.0F, std::nextafter(1.0F, 0.0F));
    const auto n = static_cast<std::int16_t>(std::floor(draw * multiplier));
    form_.Label15.setCaption(pages::captionText(std::int64_t{n}));

    for (int band = 0; band < kBandCount; ++band) {
        if (bandStart(band) <= n && n <= bandLast(band)) {
            const auto values = cardValues(band, currentKanjiIndex() - bandStart(band));
            if (!values) {
                continue;
            }
            page.writeLine(std::string(pages::kKanjiPageHead) + (concealed ? "" : values->glyph));
            pages_.write(page);
            form_.WebBrowser1.refresh();
            setCardLabels(*values);
        }
    }
}

void KanjiCard::Check1_Click() {
    form_.Label4.setVisible(form_.Check1.value() != 1);
}

void KanjiCard::Check2_Click() {
    form_.Label5.setVisible(form_.Check2.value() != 1);
}

void KanjiCard::Check3_Click() {
    form_.Label6.setVisible(form_.Check3.value() != 1);
}

void KanjiCard::Check6_Click() {
    form_.Label14.setVisible(form_.Check6.value() != 1);
    form_.Label10.setVisible(form_.Check6.value() != 1);
}

void KanjiCard::Check4_Click() {
    if (form_.Check4.value() == 1) {
        writeCardPage(std::string(pages::kKanjiPageHead));
        form_.WebBrowser1.refresh();
    }
    if (form_.Check4.value() == 0) {
        for (int band = 0; band < kBandCount; ++band) {
            const double k = currentKanjiIndex();
            if (bandStart(band) <= k && k <= bandLast(band)) {
                const auto values = cardValues(band, k - bandStart(band));
                if (!values) {
                    continue;
                }
                writeCardPage(std::string(pages::kKanjiPageHead) + values->glyph);
                form_.WebBrowser1.refresh();
            }
        }
    }
}

}  // namespace quillory
