#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace quillory::web {

// The pages the program asked to print, each as it was when asked, for the browser to fetch at
// an address of its own. Only the last few are kept: a browser fetches its copy as soon as it
// learns of the request, so an older one is no longer wanted and memory stays bounded. Kept on
// the user-interface thread, read on the server's thread.
class PrintCopies {
  public:
    static constexpr std::string_view kAddressPrefix = "printed/";

    explicit PrintCopies(std::size_t kept = 8) : kept_(kept) {}

    struct Copy {
        unsigned long long number;
        std::string bytes;
        std::string type;  // as the page is served
    };

    // Keeps a copy and returns its address, relative to the page.
    std::string keep(std::string bytes, std::string type);
    // The copy behind the number of an address; nothing for one never kept or no longer kept.
    std::optional<Copy> find(std::string_view number) const;

  private:
    std::size_t kept_;
    mutable std::mutex mutex_;
    std::deque<Copy> copies_;
    unsigned long long lastNumber_ = 0;
};

}  // namespace quillory::web
