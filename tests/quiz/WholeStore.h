#pragma once

#include "dictionary/Shares.h"
#include "dictionary/Store.h"

namespace quillory::testing {

// The dictionary as the start-up chain leaves it: every share built, in start-up order.
inline const dictionary::Store& wholeStore() {
    static const dictionary::Store store = [] {
        dictionary::Store built;
        for (const dictionary::Share& share : dictionary::availableShares()) {
            share.build(built);
        }
        return built;
    }();
    return store;
}

}  // namespace quillory::testing
