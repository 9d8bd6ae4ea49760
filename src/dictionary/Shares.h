#pragma once

#include <span>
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

// The shares whose content is compiled into this build, in start-up order. Only the shares
// listed here may be called: the others have no content yet.
std::span<const Share> availableShares();

}  // namespace quillory::dictionary
