#include "app/Program.h"

namespace quillory {

Program::Program(ui::Application& app, dictionary::Store& store) : app_(app), store_(store) {
    order_.splash = &splash_;
    // Each of these loads builds its share of the dictionary before the next one starts.
    order_.loadedWithMain = {&form2_, &form3_, &search_, &view_, &form4_,
                             &form5_, &form6_, &form7_,  &kana_};
    order_.unloadedOnClose = {&splash_, &form2_, &form3_, &search_, &view_,
                              &form4_,  &form5_, &form6_, &form7_,  &kana_};
    // The content windows stay loaded: the end that follows "Exit" takes them with it.
    order_.unloadedOnExit = {&splash_, &form2_, &form3_, &search_, &view_, &kana_};
}

}  // namespace quillory
