#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/presentation/effects/StreamEffect.h"

namespace game {

// Stars to the experience counter. While they fly the "xp/target" line keeps what it showed (Refresh
// writes it at every award); once they have landed it follows the stored line again, so it never
// lags the bar, which reads the stored experience.
class AddXP : public StreamEffect {
  public:
    sa::Handle<sa::Label> xpText2;
    sa::Handle<sa::Component> xpFormattedStringProvider;

    static inline sa::Handle<AddXP> reference;

    AddXP();
    static AddXP* GetAddXP();

    void Refresh();
    void Show(const std::string& formatted);

  protected:
    void Awake() override;
    void Start() override;
    void PauseLabel() override;
    void ResumeLabel() override;
    void OnAllLanded() override { ResumeLabel(); }
};

}  // namespace game
