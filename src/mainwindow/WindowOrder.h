#pragma once

#include <vector>

#include "ui/Form.h"

namespace quillory {

// The other windows as the main window's life meets them, each list in its order. The program's
// registry fills it once every window exists; the main window only loops over it.
struct WindowOrder {
    ui::Form* splash = nullptr;              // hidden once the main window is active
    std::vector<ui::Form*> loadedWithMain;   // loaded hidden at the end of the main window's load
    std::vector<ui::Form*> unloadedOnClose;  // unloaded when the main window is closed
    std::vector<ui::Form*> unloadedOnExit;   // unloaded by "Exit" before the program ends
};

}  // namespace quillory
