/*
 * Builds the JavaScript source of the page's settings module as one string, each figure exported
 * as a constant taken from the program's own constants or from `limits`.
 */
#include "web/edge/PageSettings.h"

#include "ui/Colour.h"
#include "ui/Twips.h"
#include "web/screen/ColourText.h"

namespace quillory::web {

std::string pageSettingsModule(const ServerLimits& limits) {
    // Numbers are written in full with std::to_string, the durations as millisecond counts;
    // strings go between single quotes unchanged, so none may hold a quote or line break.
    return "// The program's own figures that the page must agree with, written by the program.\n"
           "export const twipsPerPixel = " +
           std::to_string(ui::kTwipsPerPixel) + ";\nexport const defaultFace = '" +
           colourText(ui::kButtonFace) +
           "';\nexport const maxEventsPerRequest = " + std::to_string(limits.maxEventsPerRequest) +
           ";\nexport const pollMilliseconds = " + std::to_string(kPagePollInterval.count()) +
           ";\nexport const patienceMilliseconds = " + std::to_string(limits.patience.count()) +
           ";\nexport const pageSandbox = '" + std::string(kPageSandbox) +
           "';\nexport const printCopySandbox = '" + std::string(kPrintCopySandbox) + "';\n";
}

}  // namespace quillory::web
