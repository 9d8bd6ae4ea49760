#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/OpenDescriptor.h"

namespace quillory::platform {

// The way to the account's folder is checked as OpenSSH checks the way to a person's keys
// (StrictModes) and systemd resolves a path safely (chase() with CHASE_SAFE): a folder that
// another account can change could have Quillory's folder exchanged, at the moment it is opened,
// for one of that account's, whose pages would then run in the screen's origin.

// The most links a way may go through, as the kernel allows (ELOOP).
inline constexpr int kMostLinksOnTheWay = 40;

// Opens the folder `folder` (absolute) for `account`, walking from / one name at a time: each name
// is opened beneath the folder before it without following a link, and what that opening holds
// is checked, so the folder checked is the folder entered and nothing is looked up twice.
// - Every folder on the way belongs to root or to the account, and no other account can write
//   it; a folder others can write is passed only where root owns it and it has the sticky bit,
//   as /tmp.
// - A link on the way is followed where root or the account owns it and it stands in a folder
//   that only its owner can write (so a person's ~/.local may lead to a folder of theirs on
//   another disk), through at most kMostLinksOnTheWay links.
// - Of `folder`'s names, those after the first `namesThatMustExist` are made where missing, for
//   the account alone (0700), once everything above them has passed; the names a link leads to
//   must exist.
// Returns the folder reached, opened as a place to open names beneath (O_PATH). Throws
// FolderProblem where the way is refused, as a sentence naming the folder at fault, whose it is
// or who else can write it, and what the person can do, for the program folder
// `programFolder` the way leads to; a refused way makes nothing.
OpenDescriptor openCheckedWay(const std::filesystem::path& folder, std::size_t namesThatMustExist,
                              uid_t account, const std::filesystem::path& programFolder);

// The folder `name` in the checked folder `parent` (its path `path`, to name it), made where
// missing, for the account alone: entered without following a link, refused where it is not a
// folder, where it belongs to another account, or where another account can write it (what it
// holds may be that account's), and made 0700 again where others could enter it. Returns it
// opened read-only, close-on-exec. Throws FolderProblem, naming the folder.
OpenDescriptor holdOwnFolder(int parent, const std::string& name, const std::filesystem::path& path,
                             uid_t account);

}  // namespace quillory::platform
