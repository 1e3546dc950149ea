#pragma once
#include "engine/core/Component.h"

namespace game {

// Keeps the master volume at the stored "prop_volume" percent (full when never set).
class SettingVolumeSetup : public sa::Component {
  public:
    
    // The master volume the stored setting asks for, 0..1.
    static float StoredVolume();

  protected:
    void Update(float dt) override;
};

}  // namespace game
