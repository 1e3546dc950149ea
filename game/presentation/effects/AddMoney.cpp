/*
 * Runs the coin stream for the money counter. While the label's refresh component is disabled, a
 * landing reads the label's own text, adds one and writes it back, so the text itself is the
 * running count and no balance is changed here.
 */
#include "game/presentation/effects/AddMoney.h"

#include <cstdint>

#include "engine/util/NumberFormat.h"
#include "game/core/store/ManagerLookup.h"

namespace game {

AddMoney::AddMoney() : StreamEffect(EffectSounds::Source::Money) {
    resource = "MoneyParticle";
    audioClip = "sound_money";
}

AddMoney* AddMoney::GetAddMoney() {
    return FindManager(reference);
}

void AddMoney::Awake() {
    reference = sa::Handle<AddMoney>(this);
}

// Characters other than digits and a leading minus are skipped, so separators do no harm: "1,234"
// is read as 1234 and gives 1235, "-5" gives -4.
std::optional<std::string> AddMoney::CountedUp(const std::string& labelText) {
    std::int64_t value = 0;
    int digits = 0;
    bool negative = false;
    for (const char c : labelText) {
        if (c >= '0' && c <= '9') {
            // More digits than any balance has: not a count to go on from.
            if (++digits > 18) return std::nullopt;
            // At most 18 digits get here, so neither this nor the added one can overflow 64 bits.
            value = value * 10 + (c - '0');
        } else if (c == '-' && digits == 0) {
            negative = true;  // a debt counts up toward zero
        }
    }
    if (digits == 0) return std::nullopt;
    return sa::NumberFormat::Grouped((negative ? -value : value) + 1);
}

void AddMoney::PauseLabel() {
    if (sa::Component* refresh = moneyIntProvider.get()) refresh->SetEnabled(false);
}

void AddMoney::ResumeLabel() {
    if (sa::Component* refresh = moneyIntProvider.get()) refresh->SetEnabled(true);
}

void AddMoney::OnAllLanded() {
    ResumeLabel();
}

void AddMoney::OnArrive() {
    sa::Label* label = moneyText.get();
    if (!label) return;
    if (auto next = CountedUp(label->text())) label->SetText(*next);
}

}  // namespace game
