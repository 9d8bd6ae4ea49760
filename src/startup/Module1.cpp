#include "startup/Module1.h"

#include "dictionary/Shares.h"

namespace quillory {

Module1::Module1(dictionary::Store& store, ui::Form& splash) : store_(store), splash_(splash) {}

void Module1::Main() {
    splash_.show();
    splash_.repaint();
    dictionary::buildStartupShare(store_);
}

}  // namespace quillory
