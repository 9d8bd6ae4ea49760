#include "startup/ShareBuilding.h"

#include "dictionary/Shares.h"

namespace quillory {

void buildShare(dictionary::Store& store, std::string_view name) {
    for (const auto& share : dictionary::availableShares()) {
        if (share.name == name) {
            share.build(store);
        }
    }
}

}  // namespace quillory
