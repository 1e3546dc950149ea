/*
 * Runs a repeating cycle that spends energy on a random chance at the next word and then hands out
 * rewards. InitialActions writes the starting upgrades, KindStart hooks CycleCheck to the update
 * timer, and CycleCheck compares counter with maxTime to decide when Action runs. Upgrade levels
 * are read again at each use, so a purchase counts from the next check. ShowText only draws the
 * result and can give up without changing it.
 */
#include "game/tables/service/TAlienDecryptor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/util/Random.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/effects/ScreenPlacement.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/tables/service/IAlienCode.h"

namespace game {

TAlienDecryptor::TAlienDecryptor() : ServiceTable(200.f) {}

void TAlienDecryptor::InitialActions(sa::Json::Value& initialJson) {
    InjectAll({MakeUpgrade(kEnergy, 50, 5, 0, 30, 0, 1.4f), MakeUpgrade(kEfficiency, 1000, 1, 1, 5, 1, 1.2f),
               MakeUpgrade(kBonus, 150, 1, 1, 6, 1, 1.4f)},
              initialJson);
}

void TAlienDecryptor::KindStart() {
    textParticleRes = kTextEffect;
    updateTimer.AddListener([this] { CycleCheck(); });
}

// The bar is drawn with the length from the previous check, then the length is worked out again.
// Efficiency 4 makes it 200 div 4 = 50 seconds, so buying a level can end a running cycle at once.
void TAlienDecryptor::CycleCheck() {
    UpdateProgressBar(counter, maxTime);
    maxTime = CycleSeconds(200, GetUpgradeValueOnly(kEfficiency));
    if (counter < maxTime) return;
    // Set to zero rather than lowered by maxTime, so time past the end is dropped, not carried
    // over.
    counter = 0.f;
    Action();
    sa::Log::Info("Reset");
}

void TAlienDecryptor::Action() {
    ConsumeEnergy(GetUpgradeValueOnly(kEnergy));
    // 0 and 1 of a draw of 0, 1 or 2 decipher a word.
    if (sa::Random::Default().Range(0, 3) < 2) {
        std::string word;
        if (IAlienCode* code = world().services().Get<IAlienCode>())
            word = code->UnlockNextWord();
        else
            sa::Log::Warning("No alien code to decipher: " + world().services().Reason<IAlienCode>());
        // Every word already deciphered: the table says so rather than show an empty word.
        if (word.empty())
            ShowText(Translation::Translate("Nothing Found"), false);
        else
            ShowText(word, true);
    } else {
        ShowText(Translation::Translate("Nothing Found"), false);
    }
    Player::AddtXP(5, ProgressPosition(), true, IsOnScreen());
    // The rewards grow in step with the level, and a failed draw earns them too: Bonus 3 gives 90
    // experience, 1500 popularity and 150 money.
    const std::int32_t c = GetUpgradeValueOnly(kBonus);
    Player::SpawnXP(BubblePlace(), 1.f, 30 * c, gameObject());
    Player::SpawnPopularity(BubblePlace(), 1.f, 500 * c, gameObject());
    Player::SpawnMoney(BubblePlace(), 1.f, 50 * c, gameObject());
}

void TAlienDecryptor::ShowText(const std::string& text, bool found) {
    // The word is already unlocked by now, so leaving here loses only its display.
    if (!IsOnScreen() || textParticleRes.empty()) return;
    const auto tagged = MultiTag::FindObjectsContainingTag(kEffectsTag);
    if (tagged.empty()) return;
    sa::GameObject* effect = sa::Templates::Default().Instantiate(world(), textParticleRes, tagged.front());
    if (!effect) return;
    const sa::Vec3 at = ProgressPosition();
    ScreenPlacement::Place(*effect, {at.x, at.y});
    // The text belongs to a label on the effect's first child; without one the effect stays as
    // instantiated.
    sa::GameObject* child = effect->childCount() > 0 ? effect->child(0) : nullptr;
    if (sa::Label* label = child ? child->GetComponent<sa::Label>() : nullptr) {
        label->SetText(text);
        label->SetColor(found ? sa::Color{0.f, 1.f, 0.f, 1.f} : sa::Color{1.f, 0.f, 0.f, 1.f});
    }
}

}  // namespace game
