#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace game {

// Free-form tags on a scene object; code finds objects by tag instead of holding references.
// Tags compare exactly, case included.
class MultiTag : public sa::Component {
  public:
    std::vector<std::string> tags;

    // Every MultiTag in the order it was first activated (its creation); hidden ones stay listed.
    static inline std::vector<sa::Handle<MultiTag>> awakeCache;
    // Republished every frame by the scene's MultiTagManualCacher; may hold never-activated objects.
    static inline std::vector<sa::Handle<MultiTag>> cache;

    // Objects active in the current world carrying the tag, in the engine's order.
    static std::vector<sa::GameObject*> FindObjectsContainingTag(std::string_view tag);
    // The same over every MultiTag ever created, hidden ones included, in creation order.
    static std::vector<sa::GameObject*> FindObjectsContainingTagFromAwakeCache(std::string_view tag);
    // The same over the last published manual cache, in its order.
    static std::vector<sa::GameObject*> FindObjectsContainingTagFromManualCache(std::string_view tag);
    static void DestroyObjectsContainingTag(std::string_view tag);

    static bool ContainsTagOrNull(const sa::GameObject* object, std::string_view tag);
    // Removes every component of kind T from the object, at the end of the frame.
    template <typename T>
    static void DestroyComponents(sa::GameObject* object);

    bool ContainsTag(std::string_view tag) const;
    // Appends even when the tag is already there.
    MultiTag& AddTag(std::string tag);

    // Alive, on an object not on its way out.
    static bool Usable(const sa::Handle<MultiTag>& entry);

  protected:
    void Awake() override;
    void OnDestroy() override;
};

template <typename T>
void MultiTag::DestroyComponents(sa::GameObject* object) {
    if (!object) return;
    for (T* c : object->GetComponents<T>()) object->world().Destroy(c);
}

}  // namespace game
