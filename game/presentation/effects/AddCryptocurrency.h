#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/presentation/effects/StreamEffect.h"

namespace game {

// Crypto-coins to the coin counter. They fly at once from a spread along the start line. The coin
// market's label reads enableTextProvider and holds still while it is false.
class AddCryptocurrency : public StreamEffect {
  public:
    sa::Handle<sa::Label> coinText;
    sa::Handle<sa::Component> coinTextProvider;  // a plain live refresh on the label, if any

    static inline bool enableTextProvider = true;

    static inline sa::Handle<AddCryptocurrency> reference;

    AddCryptocurrency();
    // Named like the money effect's lookup, as the rest of the game calls it.
    static AddCryptocurrency* GetAddMoney();

    // "7 (+2)" -> "8": the number before the bracket plus one; nullopt without a bracket or a number.
    static std::optional<std::string> CountedUp(const std::string& labelText);

  protected:
    void Awake() override;
    bool Paced() const override;
    void Launch(sa::GameObject& icon) override;
    void PauseLabel() override;
    void ResumeLabel() override;
    void OnStreamEnd() override;
    void OnArrive() override;
};

}  // namespace game
