#pragma once
#include "engine/core/Component.h"

namespace game {

// Keeps the master volume at the stored "prop_volume" percent (full when never set), and the music's and
// the effects' volumes at theirs.
class SettingVolumeSetup : public sa::Component {
  public:
    // The master volume the stored setting asks for, 0..1.
    static float StoredVolume();

  protected:
    void Update(float dt) override;
};

}  // namespace game
