#pragma once

#include <filesystem>

#include "platform/ProgramFolder.h"

namespace quillory::platform {

// The folder this process writes in, chosen by the one rule and, where it is the account's own,
// made. Throws FolderProblem as chooseProgramFolder and makeOwnFolder do.
ProgramFolder prepareProgramFolder();

// Makes the account's own folder and the "html" folder in it, each for the account alone, where
// they are missing. Throws FolderProblem, naming the folder, where one cannot be made, where a
// file or a link stands in its place, or where it belongs to another account; nothing is removed
// or changed then.
void makeOwnFolder(const ProgramFolder& folder);

// Copies every file that ships into the folder "html" opened as `html` (its path `htmlPath`, to
// name it), over the copies an earlier start made, so that an upgrade brings its new pages; what
// the program wrote there itself stays. Each file is written under a temporary name and renamed
// into place, so a file is either the old one or the new one, never half of either. Throws
// FolderProblem, naming the folder, where a file cannot be copied, the disk being full among
// other reasons.
void fillFromShipped(int html, const std::filesystem::path& htmlPath,
                     const std::filesystem::path& shipped);

}  // namespace quillory::platform
