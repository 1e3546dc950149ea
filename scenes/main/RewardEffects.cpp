/*
 * Passes the economy's reward calls on to the scene's effect objects. Each effect is looked up
 * again on every call, so no pointer can go stale here, and a call without its effect does
 * nothing. Bubbles come from a named template and are given their worth before they are returned.
 */
#include "scenes/main/RewardEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/presentation/effects/AddCryptocurrency.h"
#include "game/presentation/effects/AddMoney.h"
#include "game/presentation/effects/AddPopularity.h"
#include "game/presentation/effects/AddXP.h"
#include "game/presentation/effects/MoneyTouch.h"
#include "game/presentation/effects/PopTouch.h"
#include "game/presentation/effects/XPTouch.h"

namespace scenes {

void RewardEffects::MoneyEffect(sa::Vec3 screenPos, int count) {
    if (auto* effect = game::AddMoney::GetAddMoney()) effect->Add(screenPos, count);
}

void RewardEffects::XPEffect(sa::Vec3 screenPos, int count) {
    if (auto* effect = game::AddXP::GetAddXP()) effect->Add(screenPos, count);
}

void RewardEffects::PopularityEffect(sa::Vec3 screenPos, int count) {
    if (auto* effect = game::AddPopularity::GetAddPopularity()) effect->Add(screenPos, count);
}

void RewardEffects::CryptoEffect(sa::Vec3 screenPos, int count) {
    // The accessor is named after money, but it belongs to the cryptocurrency class.
    if (auto* effect = game::AddCryptocurrency::GetAddMoney()) effect->Add(screenPos, count);
}

void RewardEffects::RefreshXPLabel(const std::string& text) {
    if (auto* xp = game::AddXP::GetAddXP()) xp->Show(text);
}

sa::GameObject* RewardEffects::MakeBubble(const std::string& assetName, sa::GameObject& parent, int worth) {
    sa::GameObject* bubble = sa::Templates::Default().Instantiate(parent.world(), assetName, &parent);
    if (!bubble) return nullptr;
    // The template's components decide what the bubble pays: each touch component it carries gets
    // the full worth.
    if (auto* m = bubble->GetComponent<game::MoneyTouch>()) m->money = worth;
    if (auto* x = bubble->GetComponent<game::XPTouch>()) x->xp = worth;
    if (auto* p = bubble->GetComponent<game::PopTouch>()) p->pop = worth;
    return bubble;
}

}  // namespace scenes
