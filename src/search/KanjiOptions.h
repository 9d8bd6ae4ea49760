#pragma once

#include "mainwindow/Form1.h"
#include "ui/OptionButton.h"

namespace quillory::search {

// Repaints the main window's kanji search options, "English Reading" to "No. of Strokes", as a
// search does before it scans.
inline void repaintKanjiOptions(Form1& form) {
    for (ui::OptionButton* option : {&form.Option4, &form.Option5, &form.Option6, &form.Option7,
                                     &form.Option8, &form.Option9}) {
        option->refresh();
    }
}

}  // namespace quillory::search
