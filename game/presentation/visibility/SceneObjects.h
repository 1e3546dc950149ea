#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

// The show/hide rules read and switch objects set in the scene, which may be missing or already on
// their way out; these treat such an object as hidden and leave it alone.
class SceneObjects {
  public:
    static bool IsActive(const sa::Handle<sa::GameObject>& object) {
        const sa::GameObject* o = object.get();
        return o && !o->destroyed() && o->activeInHierarchy();
    }
    static void SetActive(const sa::Handle<sa::GameObject>& object, bool active) {
        sa::GameObject* o = object.get();
        if (o && !o->destroyed()) o->SetActive(active);
    }
};

}  // namespace game
