/*
 * Finds scene objects by tag through three sources: a search of the current world, a cache that
 * Awake and OnDestroy maintain, and a list published from outside. The two cached lookups share
 * one filter that skips dead entries and objects being destroyed. Results hold one entry per
 * matching component, so an object with two matching MultiTags appears twice.
 */
#include "game/presentation/tags/MultiTag.h"

#include <algorithm>

namespace game {

namespace {

std::vector<sa::GameObject*> ObjectsWithTag(const std::vector<sa::Handle<MultiTag>>& list,
                                            std::string_view tag) {
    std::vector<sa::GameObject*> out;
    for (const auto& entry : list) {
        if (MultiTag::Usable(entry) && entry->ContainsTag(tag)) out.push_back(&entry->gameObject());
    }
    return out;
}

}  // namespace

bool MultiTag::Usable(const sa::Handle<MultiTag>& entry) {
    const MultiTag* t = entry.get();
    return t && !t->gameObject().destroyed();
}

std::vector<sa::GameObject*> MultiTag::FindObjectsContainingTag(std::string_view tag) {
    std::vector<sa::GameObject*> out;
    sa::World* world = sa::World::Current();
    if (!world) return out;
    for (MultiTag* t : world->FindObjectsOfType<MultiTag>(false)) {
        if (!t->gameObject().destroyed() && t->ContainsTag(tag)) out.push_back(&t->gameObject());
    }
    return out;
}

std::vector<sa::GameObject*> MultiTag::FindObjectsContainingTagFromAwakeCache(std::string_view tag) {
    // An object marked as destroyed leaves the cache here, even before its OnDestroy runs. The
    // manual cache is only filtered, since its publisher replaces it as a whole.
    std::erase_if(awakeCache, [](const sa::Handle<MultiTag>& e) { return !Usable(e); });
    return ObjectsWithTag(awakeCache, tag);
}

std::vector<sa::GameObject*> MultiTag::FindObjectsContainingTagFromManualCache(std::string_view tag) {
    return ObjectsWithTag(cache, tag);
}

void MultiTag::DestroyObjectsContainingTag(std::string_view tag) {
    // The search returns a finished list before the first Destroy, so the loop does not walk a
    // collection that destruction may change.
    for (sa::GameObject* o : FindObjectsContainingTag(tag)) o->world().Destroy(o);
}

bool MultiTag::ContainsTagOrNull(const sa::GameObject* object, std::string_view tag) {
    // A null object, or one without a MultiTag, simply counts as untagged.
    if (!object) return false;
    const auto* t = object->GetComponent<MultiTag>();
    return t && t->ContainsTag(tag);
}

bool MultiTag::ContainsTag(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

MultiTag& MultiTag::AddTag(std::string tag) {
    tags.push_back(std::move(tag));
    return *this;
}

void MultiTag::Awake() {
    awakeCache.emplace_back(this);
}

void MultiTag::OnDestroy() {
    // Entries whose handles have already died are swept out along with this one.
    std::erase_if(awakeCache, [this](const sa::Handle<MultiTag>& e) { return !e || e.get() == this; });
}

}  // namespace game
