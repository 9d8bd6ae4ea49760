#pragma once

#include <string>
#include <string_view>

namespace quillory::ui {

// The mode of every file the program writes into its folder: the account writes it, and the
// browser, and whoever the account lets into the folder, may read it.
inline constexpr unsigned kWrittenFileMode = 0644;

// Writes `bytes` whole as the file `name` of the open folder `folder`: into a fresh file of a
// name nobody can have prepared, renamed into place, so that a reader finds the old file or the
// new one and never part of either. Whatever stands at the name, a link included, is replaced and
// never written through. The file is made kWrittenFileMode whatever the umask. Returns 0 once
// the file is in place, otherwise the errno of what failed; after a failure the old file stays as
// it was and no temporary file is left.
int writeReplacing(int folder, const std::string& name, std::string_view bytes);

// Whether `name` is that of a file writeReplacing had not finished, as a killed run leaves it.
bool isUnfinishedWrite(std::string_view name);

}  // namespace quillory::ui
