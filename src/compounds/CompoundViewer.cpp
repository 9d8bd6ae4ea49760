#include "compounds/CompoundViewer.h"

#include "compounds/CompoundPage.h"
#include "dictionary/Rules.h"

namespace quillory {

CompoundViewer::CompoundViewer(Form1& form1, Form2& form2, const dictionary::Store& store,
                               pages::PageWriter& pages)
    : form1_(form1), form2_(form2), store_(store), pages_(pages) {
    form1_.Command11.onClick = [this] { Command11_Click(); };
}

void CompoundViewer::Command11_Click() {
    const auto kanjiIndex = compounds::kanjiIndexOf(form1_.Label15.caption());
    const auto slot = kanjiIndex ? dictionary::slotRule(*kanjiIndex) : std::nullopt;
    if (!slot) {
        return;
    }
    // The page is written before the window changes, so that a page that cannot be written
    // leaves the window, its title and its view as they were. The view loads the page once this
    // click has returned, afresh from disk even at the same address.
    pages::PageFile page =
        compounds::viewPage(pages_.page(compounds::kCompoundPageName), store_, *slot);
    if (!pages_.write(page)) {
        return;
    }
    form2_.show();
    form2_.WebBrowser1.navigate(page.file());
    form2_.Label2.setCaption(compounds::compoundsTitle(*kanjiIndex));
}

}  // namespace quillory
