#pragma once

#include <sys/types.h>

#include <filesystem>

#include "platform/ProgramFolder.h"

namespace quillory::platform {

// The folder this process writes in, chosen by the one rule and held; where it is the account's
// own, made. Throws FolderProblem as chooseProgramFolder and makeOwnFolder do.
ProgramFolder prepareProgramFolder();

// Makes the account's own folder and the "html" folder in it, each for `account` alone, where
// they are missing, and holds them in `folder`'s descriptors. The way there is checked as
// openCheckedWay says, and the two folders as holdOwnFolder says. Throws FolderProblem, naming the
// folder, where the way is refused, where a folder cannot be made, where a file or a link stands
// in its place, or where it belongs to another account; nothing is made then.
void makeOwnFolder(ProgramFolder& folder, uid_t account);

// Brings the folder "html" opened as `html` (its path `htmlPath`, to name it) up to what ships in
// `shipped`, so that an upgrade brings its new pages: each shipped file whose copy there differs
// from it, or is missing, is replaced whole (ui::writeReplacing), and a copy that is the same is
// left as it is; what the program wrote there itself stays. Throws FolderProblem, naming the
// folder and which files it had already replaced, where a file cannot be copied, the disk being
// full among other reasons.
void fillFromShipped(int html, const std::filesystem::path& htmlPath,
                     const std::filesystem::path& shipped);

}  // namespace quillory::platform
