#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/presentation/effects/StreamEffect.h"

namespace game {

// Stars to the experience counter. Once an award with effects has paused the "xp/target" line's
// refresh it stays off, and Refresh writes the line at every award.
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
};

}  // namespace game
