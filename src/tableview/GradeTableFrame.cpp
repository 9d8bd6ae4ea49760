#include "tableview/GradeTableFrame.h"

#include <cstddef>
#include <cstdint>

#include "mainwindow/BandLists.h"
#include "tableview/PrintRangeRules.h"
#include "tableview/TablePages.h"
#include "ui/Application.h"

namespace quillory {

GradeTableFrame::GradeTableFrame(Form1& form, frmview& view, Form3& printHost,
                                 const dictionary::Store& store, pages::PageWriter& pages)
    : form_(form), view_(view), printHost_(printHost), store_(store), pages_(pages) {
    form.Command10.onClick = [this] { Command10_Click(); };
    form.Command5.onClick = [this] { Command5_Click(); };
}

void GradeTableFrame::Command10_Click() {
    Combo1_Change();
}

void GradeTableFrame::Combo1_Change() {
    view_.WebBrowser1.navigate(pages_.file(kGradeTablePageName));
    const auto BandChoice = static_cast<std::int16_t>(form_.Combo1.listIndex());
    const auto band = bandOfItem(BandChoice);
    if (!band) {
        return;
    }
    const auto slot = static_cast<std::size_t>(*band);
    const int first = dictionary::kBandStart.at(slot);
    pages::PageFile page = pages_.page(kGradeTablePageName);
    page.writeLine(kGradeTablePageHead);
    writeKanjiRows(page, store_, kGradeTableRow, first, first + dictionary::kBandSize.at(slot) - 1);
    // A table that could not be written is reported and not shown over the old one.
    if (pages_.write(page)) {
        view_.show();
    }
}

void GradeTableFrame::Command5_Click() {
    const auto last = entryNumber(form_.Text4.text());
    const auto first = entryNumber(form_.Text2.text());
    if (!last || !first) {
        refuseRange();
        return;
    }
    printHost_.WebBrowser1.navigate(pages_.file(kPrintPageName));
    const auto range = kanjiRange(*first, *last, dictionary::kKanjiCount);
    if (!range) {
        refuseRange();
        return;
    }
    pages::PageFile page = pages_.page(kPrintPageName);
    page.writeLine(kPrintPageHead);
    writeKanjiRows(page, store_, kPrintPageRow, range->first, range->last);
    if (pages_.write(page)) {
        form_.app().services().printer.printPage(printHost_, page.file());
    }
}

void GradeTableFrame::refuseRange() {
    form_.app().services().messages.show("Please enter integer values from 1 to 1,945 inclusive.",
                                         "Quillory");
}

}  // namespace quillory
