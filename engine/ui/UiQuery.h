#pragma once
#include <optional>
#include <string>

#include "engine/util/Vec2.h"

namespace sa {

class GameObject;

// What the playtest driver asks of the interface.
class UiQuery {
  public:
    // Centre of the object's box in screen pixels (bottom-left origin), after layout; nullopt for
    // objects not under a canvas (world objects are found through the camera instead).
    static std::optional<Vec2> ScreenPointOf(GameObject& object);
    // The text the object shows: its label, its text field's text, else the first label below it.
    static std::optional<std::string> TextOf(GameObject& object);
    // A widget that would act on a tap now: active, interactable, under no group that forbids it.
    static bool IsInteractable(GameObject& object);
};

}  // namespace sa
