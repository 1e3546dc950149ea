#pragma once

namespace game {

// The effects' objects by template name: the four reward icons, the three bubbles and the level-up
// star. Registering again replaces them.
class EffectTemplates {
  public:
    static void Register();

    // Interface size of a flying icon, in canvas units.
    static constexpr float kIconSize = 72.f;
};

}  // namespace game
