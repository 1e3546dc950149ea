#pragma once
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/presentation/effects/StreamEffect.h"

namespace game {

// Coins to the money counter. The label's live refresh holds still while they fly and each landing
// counts the label up by one, so the player sees the gain arrive; the refresh comes back when the
// last coin has landed and shows the real balance.
class AddMoney : public StreamEffect {
  public:
    sa::Handle<sa::Label> moneyText;
    sa::Handle<sa::Component> moneyIntProvider;  // the label's live refresh

    static inline sa::Handle<AddMoney> reference;

    AddMoney();
    static AddMoney* GetAddMoney();

    // The label's number plus one, grouped; nullopt when the text holds no number it can count on.
    static std::optional<std::string> CountedUp(const std::string& labelText);

  protected:
    void Awake() override;
    void PauseLabel() override;
    void ResumeLabel() override;
    void OnAllLanded() override;
    void OnArrive() override;
};

}  // namespace game
