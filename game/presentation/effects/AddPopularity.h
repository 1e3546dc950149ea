#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/presentation/effects/StreamEffect.h"

namespace game {

// Hearts to the popularity counter, leaving slowly at first and faster as the stream ages.
class AddPopularity : public StreamEffect {
  public:
    sa::Handle<sa::Label> popularityText;
    sa::Handle<sa::Component> popularityIntProvider;

    static inline sa::Handle<AddPopularity> reference;

    AddPopularity();
    static AddPopularity* GetAddPopularity();

    // One icon per 0.05 / (seconds the stream has run): the first after about 0.22 s.
    static bool AcceleratingPace(float counter, float speedFactorOverTime);

  protected:
    void Awake() override;
    bool Paced() const override { return AcceleratingPace(counter, speedFactorOverTime); }
    void PauseLabel() override;
    void ResumeLabel() override;
    void OnStreamEnd() override { ResumeLabel(); }
};

}  // namespace game
