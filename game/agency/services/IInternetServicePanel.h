#pragma once

namespace game {

// The internet service's panel as a satellite launch sees it: the map is drawn again from the stored
// satellites, and the panel opens on the satellite map.
class IInternetServicePanel {
  public:
    virtual ~IInternetServicePanel() = default;
    virtual void RequestRefresh() = 0;
    virtual void OpenSatelliteMap() = 0;
};

}  // namespace game
