#include "game/presentation/tags/MultiTagManualCacher.h"

#include <vector>

#include "game/core/store/ManagerLookup.h"

namespace game {

MultiTagManualCacher* MultiTagManualCacher::GetMultiTagManualCacher() {
    return FindManager(instance_);
}

MultiTag* MultiTagManualCacher::FindByTag(std::string_view tag) const {
    for (const auto& entry : multiTags) {
        if (MultiTag::Usable(entry) && entry->ContainsTag(tag)) return entry.get();
    }
    return nullptr;
}

void MultiTagManualCacher::Update(float) {
    // Dead entries are left out so that nobody reading the list meets a removed component.
    std::erase_if(multiTags, [](const sa::Handle<MultiTag>& e) { return !e; });
    MultiTag::cache = multiTags;
}

}  // namespace game
