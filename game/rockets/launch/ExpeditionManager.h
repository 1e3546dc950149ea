#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Label;
}

namespace game {

// The expedition that follows every launch: it counts down minutes and seconds (kept in the store, so
// a run picks up where the last left off) and, while it runs, no ready-made rocket can be bought.
class ExpeditionManager : public sa::Component {
  public:
    static constexpr const char* kIdle = "--:--";

    sa::Handle<sa::Label> robotMinerExpeditionTimer, satelliteLaunchExpeditionTimer;
    float min = 3.f;
    float second = 2.f;
    bool expedition = false;

    // "MM:SS", each part at least two digits.
    static std::string TimerText(float min, float second);
    static bool Running();

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    float configuredMin_ = 3.f;
    float configuredSecond_ = 2.f;
};

}  // namespace game
