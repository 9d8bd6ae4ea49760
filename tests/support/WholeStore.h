#pragma once

#include "dictionary/Shares.h"
#include "dictionary/Store.h"

namespace quillory::testing {

// The dictionary as the start-up chain leaves it, built once for all the tests that read it.
inline const dictionary::Store& wholeStore() {
    static const dictionary::Store store = [] {
        dictionary::Store built;
        dictionary::buildEveryShare(built);
        return built;
    }();
    return store;
}

}  // namespace quillory::testing
