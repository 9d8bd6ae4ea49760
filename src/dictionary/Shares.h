#pragma once

#include <array>
#include <string_view>

#include "dictionary/Store.h"

// The builders of the dictionary content, one per share, each building its arrays in its fixed
// order. The start-up chain calls them: the start-up procedure, the splash window's activation,
// then the loads of the main window, the compounds window, the print host, the results window,
// the grade table window and the four content windows Form4 to Form7.
namespace quillory::dictionary {

void buildStartupShare(Store& store);
void buildSplashShare(Store& store);
void buildMainWindowShare(Store& store);
void buildCompoundsWindowShare(Store& store);
void buildPrintHostShare(Store& store);
void buildResultsWindowShare(Store& store);
void buildGradeTableWindowShare(Store& store);
void buildForm4Share(Store& store);
void buildForm5Share(Store& store);
void buildForm6Share(Store& store);
void buildForm7Share(Store& store);

struct Share {
    std::string_view name;  // e.g. "Startup"
    void (*build)(Store& store);
};

// Every share, in start-up order.
inline constexpr auto kShares = std::to_array<Share>({
    {"Startup", &buildStartupShare},
    {"Splash", &buildSplashShare},
    {"MainWindow", &buildMainWindowShare},
    {"CompoundsWindow", &buildCompoundsWindowShare},
    {"PrintHost", &buildPrintHostShare},
    {"ResultsWindow", &buildResultsWindowShare},
    {"GradeTableWindow", &buildGradeTableWindowShare},
    {"Form4", &buildForm4Share},
    {"Form5", &buildForm5Share},
    {"Form6", &buildForm6Share},
    {"Form7", &buildForm7Share},
});

// Builds the whole dictionary, as the start-up chain leaves it.
inline void buildEveryShare(Store& store) {
    for (const Share& share : kShares) {
        share.build(store);
    }
}

}  // namespace quillory::dictionary
