#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/agency/services/InternetServiceSatelliteEntity.h"

namespace game {

class ASInternetService;

// One satellite on the service's map: its record, and its outline shown while it is the one selected.
class ASInternetServiceSatellite : public sa::Component {
  public:
    sa::Handle<sa::GameObject> outline;
    InternetServiceSatelliteEntity entity;
    sa::Handle<ASInternetService> service;

    // The tap on the satellite.
    void OnTap();

  protected:
    void Update(float dt) override;
};

}  // namespace game
