#pragma once

namespace game {

// The corporations' open building dialog, which leaving for the map closes.
class ICorporationDialog {
  public:
    virtual ~ICorporationDialog() = default;
    // Closes the open corporation building dialog, if any.
    virtual void HideCurrent() = 0;
};

}  // namespace game
