#pragma once

#include <string_view>

#include "web/edge/PageFolder.h"
#include "web/edge/PrintCopies.h"
#include "web/http/HttpTypes.h"
#include "web/http/ServerLimits.h"

namespace quillory::web {

// What the front end sends from files: the page and its assets, the files of the folder "html"
// and the copies of pages kept for printing, each with the policy that says where it may be
// shown. A name that names nothing is 404.
class ServedFiles {
  public:
    // Each must outlive the served files.
    ServedFiles(const PageFolder& pages, const PrintCopies& printCopies,
                const ServerLimits& limits);

    Response page() const;
    Response asset(std::string_view name) const;
    Response file(std::string_view relative) const;
    Response printCopy(std::string_view number) const;

  private:
    const PageFolder& pages_;
    const PrintCopies& printCopies_;
    const ServerLimits& limits_;
};

// The answer to an address that names nothing.
Response notFound();

}  // namespace quillory::web
