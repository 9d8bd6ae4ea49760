#include "tableview/Form3.h"

#include "dictionary/Shares.h"
#include "tableview/PrintRangeRules.h"
#include "tableview/TablePages.h"
#include "ui/Application.h"

namespace quillory {

namespace {

// The start-up page covers the first band only.
constexpr int kStartPageHighestNumber = 80;

}  // namespace

Form3::Form3(ui::Application& app, dictionary::Store& store, pages::PageWriter& pages,
             const Form1& form1)
    : Form(app, "Form3"), store_(store), pages_(pages), form1_(form1) {
    setCaption("Form3");
    move(1860, 360, 8595, 1065);
    WebBrowser1.move(90, 180, 8400, 735);
}

void Form3::Form_Load() {
    writeStartPage();
    // The share is built whatever the print-range boxes hold: the dictionary never depends on
    // text in a window.
    dictionary::buildPrintHostShare(store_);
}

void Form3::writeStartPage() {
    const auto from = entryNumber(form1_.Text2.text());
    const auto to = entryNumber(form1_.Text4.text());
    if (!from || !to) {
        app().services().messages.show("Please enter integer values from 1 to 80 inclusive.",
                                       "Quillory");
        return;
    }
    WebBrowser1.navigate(pages_.file(kPrintPageName));
    const auto range = kanjiRange(*from, *to, kStartPageHighestNumber);
    if (!range) {
        return;
    }
    pages::PageFile page = pages_.page(kPrintPageName);
    page.writeLine(kPrintStartHead);
    // Equal ends give the head alone: nothing reads this page before a print rewrites it.
    if (range->first != range->last) {
        writeKanjiRows(page, store_, kPrintPageRow, range->first, range->last);
    }
    pages_.write(page);
}

}  // namespace quillory
