#pragma once

#include <string>

namespace quillory::web {

// A page on this machine that leads the browser to the program's address, so that the address,
// key and all, is on no command line (every local account may read those for the browser's whole
// life): the browser is opened on this file instead. It lies in a folder of its own that only
// this user may enter, under $XDG_RUNTIME_DIR where that is the user's private folder, else in
// the temporary folder; file and folder are removed with this object.
class LaunchFile {
  public:
    // Throws std::runtime_error, in words for the user, when no such file can be written.
    explicit LaunchFile(const std::string& address);
    ~LaunchFile();
    LaunchFile(const LaunchFile&) = delete;
    LaunchFile& operator=(const LaunchFile&) = delete;

    const std::string& path() const { return path_; }

  private:
    void remove();

    std::string folder_;
    std::string path_;
};

}  // namespace quillory::web
