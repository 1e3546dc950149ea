/*
 * Drives the bonus moment from the frame clock and turns the pot's answers into animation, labels
 * and money. Update feeds the wait; when it ends, Play shows the announcement and starts a routine
 * that opens the pot three seconds later. From then on Update runs down the time while Money
 * handles taps. An empty pot or spent time leads to Stop, which closes the pot and starts a second
 * routine that hides the screen and pays. Both routines and the taps share the one pot, which
 * holds the phase and the sums.
 */
#include "game/agency/bonus/BonusMoment.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "game/agency/bonus/BonusParticle.h"
#include "game/agency/energy/EEEnergyGeneratorDialog.h"
#include "game/core/economy/IRewardEffects.h"
#include "game/core/signals/MissionSignal.h"
#include "game/core/store/ManagerLookup.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/visibility/ObjectShake.h"

namespace game {

namespace {

// The most coins the payout's effect flies, whatever the sum.
constexpr int kPayoutCoins = 40;
// The coin of a tap lands within this many pixels either side of its point.
constexpr int kCoinSpread = 150;

void Write(const sa::Handle<sa::Label>& label, const std::string& text) {
    if (sa::Label* l = label.get()) l->SetText(text);
}

void Show(const sa::Handle<sa::GameObject>& object, bool on) {
    if (sa::GameObject* o = object.get()) o->SetActive(on);
}

// Where an object rests: an interface element by its rect, a world object by its transform.
sa::Vec3 LocalPosition(const sa::GameObject* o) {
    // A missing object reads as zero, and SetLocalPosition ignores one, so saving and restoring
    // need no checks at the call.
    if (!o) return {};
    if (const auto* rect = o->GetComponent<sa::RectTransform>()) return sa::Vec3(rect->anchoredPosition());
    return o->transform().localPosition();
}

void SetLocalPosition(sa::GameObject* o, sa::Vec3 at) {
    if (!o) return;
    if (auto* rect = o->GetComponent<sa::RectTransform>())
        rect->SetAnchoredPosition(at.xy());
    else
        o->transform().SetLocalPosition(at);
}

sa::Vec2 Anchored(const sa::Handle<sa::GameObject>& object) {
    const sa::GameObject* o = object.get();
    const auto* rect = o ? o->GetComponent<sa::RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition() : sa::Vec2{};
}

}  // namespace

BonusMoment* BonusMoment::GetBonusMoment() {
    return FindManager(instance_);
}

void BonusMoment::Awake() {
    instance_ = sa::Handle<BonusMoment>(this);
}

// Records where the pieces rest before a moment has moved them; RestorePositions and the title's
// reset in Update depend on these values.
void BonusMoment::Start() {
    blackScreenDefaultPos = LocalPosition(starScreenBlackScreen.get());
    planetDefaultPos = LocalPosition(planet.get());
    starsDefaultPos = LocalPosition(stars.get());
    if (ObjectShake* title = titleShake.get()) defaultTitlePos = LocalPosition(&title->gameObject());
    pot.counter2 = 0.f;
    ShowSwitchItems(false);
}

void BonusMoment::Update(float dt) {
    // A new agency is named in its first conversation; no bonus before it has a name.
    if (Player::GetAgencyName().empty()) return;
    // The return above also keeps the wait from counting while the agency has no name, so the five
    // minutes begin once it is named.
    if (pot.Wait(dt, Player::IsUnlocked(Player::kCanDoBonus))) Play(BonusPot::kTapSeconds, BonusPot::kPlainPot);

    ObjectShake* title = titleShake.get();
    // Between shakes the title is put back on its recorded place each frame, so an offset left by
    // one shake does not carry into the next.
    if (title && !title->shaking()) SetLocalPosition(&title->gameObject(), defaultTitlePos);
    if (!pot.play) return;

    const BonusPot::Step step = pot.Advance(dt);
    // Stop clears pot.play, so the check above ends the following frames early and the closing
    // runs once.
    if (step.stop) {
        Stop();
        return;
    }
    if (step.shake && title) title->Shake();
    Write(timeText, Translation::Translate("Time left:") + " " + std::to_string(pot.SecondsLeft()));
}

void BonusMoment::HidePowerModuleDialog() {
    // The moment covers the screen; a power module left open under it would still take taps.
    try {
        // A failure here is logged and swallowed so that the bonus moment still goes on.
        if (EEEnergyGeneratorDialog* dialog = EEEnergyGeneratorDialog::GetEEEnergyGeneratorDialog()) dialog->Hide();
    } catch (const std::exception& e) {
        sa::Log::Error(std::string("[Error] ") + e.what());
    }
}

void BonusMoment::ShowSwitchItems(bool on) {
    for (const auto& item : bonusMomentSwitchItems) Show(item, on);
}

void BonusMoment::Play(float duration, std::int32_t maxMoney) {
    HidePowerModuleDialog();
    ShowSwitchItems(true);
    pot.moneyCounter = 0;
    Write(counterMoney, "0");
    Show(announcement, true);
    StartRoutine(OpenAfterAnnouncement(duration, maxMoney));
}

sa::Routine BonusMoment::OpenAfterAnnouncement(float duration, std::int32_t maxMoney) {
    // The pot is still closed during this wait: pot.play is false, so taps are refused and no time
    // runs down.
    co_await sa::WaitSeconds{BonusPot::kAnnouncementSeconds};
    // The balance is read after the wait, so the automatic share follows the money held when the
    // pot opens, not when it was announced.
    pot.Open(duration, maxMoney, Player::GetMoney());
    if (pot.automaticMoney) sa::Log::Info("portion " + std::to_string(pot.maxMoney));
    ShowBar(pot.money);
    if (sa::Animator* a = animator.get()) a->SetTrigger("Open");
    Write(timeText, Translation::Translate("Time left:") + " " + std::to_string(pot.SecondsLeft()));
    Show(announcement, false);
    // Repeated because a power module may have been opened during the announcement.
    HidePowerModuleDialog();
    Show(starScreen, true);
}

void BonusMoment::ShowBar(std::int32_t value) {
    if (sa::Bar* b = bar.get()) {
        b->SetMax(static_cast<float>(pot.maxMoney));
        b->SetValue(static_cast<float>(value));
    }
}

// In the automatic mode a tap only adds to pot.moneyCounter and the balance waits for CloseLater;
// in the plain mode paidNow is 1 and goes to the balance at once. With a plain pot of 100, the
// third tap leaves 97 in the pot, so the counter reads 3 while the bar shows 98.
void BonusMoment::Money() {
    const BonusPot::Take take = pot.Tap();
    if (!take.taken) return;
    SpawnParticles(pot.automaticMoney ? pot.portion : take.paidNow);
    // The bar keeps a tap behind, so its last step empties with the closing.
    ShowBar(take.shownLeft);
    if (pot.automaticMoney) Write(counterMoney, Player::FormatNumber(pot.moneyCounter));
    if (take.paidNow > 0) {
        Player::AddMoney(take.paidNow);
        Write(counterMoney, std::to_string(pot.maxMoney - pot.money));
    }
}

void BonusMoment::SpawnParticles(std::int32_t amount) {
    sa::GameObject* parent = particleParent.get();
    if (!parent) return;
    sa::Random& random = sa::Random::Default();
    if (!particleRes.empty()) {
        if (sa::GameObject* coin = sa::Templates::Default().Instantiate(world(), particleRes, parent)) {
            sa::Vec2 at = Anchored(particlePoint);
            at.x += static_cast<float>(random.Range(-kCoinSpread, kCoinSpread));
            if (auto* rect = coin->GetComponent<sa::RectTransform>()) rect->SetAnchoredPosition(at);
        }
    }
    if (!textParticleRes.empty()) {
        if (sa::GameObject* text = sa::Templates::Default().Instantiate(world(), textParticleRes, parent)) {
            const sa::Vec2 disc = random.InsideUnitCircle();
            const sa::Vec2 c = Anchored(center);
            // The random point of the unit circle is scaled by the radius: with 300, a draw of
            // (0.5, -0.2) puts the text 150 right of the centre and 60 below it.
            if (auto* rect = text->GetComponent<sa::RectTransform>())
                rect->SetAnchoredPosition({c.x + disc.x * particleTextRadius, c.y + disc.y * particleTextRadius});
            text->transform().SetLocalEulerZ(static_cast<float>(random.Range(-30, 30)));
            if (auto* particle = text->GetComponent<BonusParticle>()) {
                particle->direction = random.Range(0, 2) == 0 ? -1.f : 1.f;
                particle->speed = random.Range(15.f, 40.f);
            }
            if (auto* label = text->GetComponentInChildren<sa::Label>())
                label->SetText("+" + Player::FormatNumber(amount));
        }
    }
}

void BonusMoment::Stop() {
    // Close must come first, since it judges the money and time left as they stand and frees the
    // pot to count towards the next moment.
    if (pot.Close()) MissionSignal::TryAndUnlockOne(BonusPot::kMissionItem);
    if (sa::Animator* a = animator.get()) a->SetTrigger("Close");
    if (sa::GameObject* screen = starScreen.get()) {
        if (auto* a = screen->GetComponent<sa::Animator>()) {
            a->Reset();
            a->SetTrigger("Hide");
        }
    }
    StartRoutine(CloseLater());
}

void BonusMoment::RestorePositions() {
    SetLocalPosition(starScreenBlackScreen.get(), blackScreenDefaultPos);
    SetLocalPosition(stars.get(), starsDefaultPos);
    SetLocalPosition(planet.get(), planetDefaultPos);
}

sa::Routine BonusMoment::CloseLater() {
    // In the plain mode this is zero, as the taps have already paid, so nothing is paid twice.
    const std::int64_t payout = pot.Payout();
    // Taken now: the next moment may open its pot before this closing has paid.
    pot.moneyCounter = 0;
    co_await sa::WaitSeconds{BonusPot::kClosingSeconds};
    Show(starScreen, false);
    // Done after the screen is hidden, so the pieces are not seen jumping back.
    RestorePositions();
    if (sa::Component* audio = planetAudio.get()) audio->SetEnabled(false);
    if (payout > 0) {
        Player::AddMoney(payout);
        if (Player::IsParticlesEnabled())
            if (auto* effects = sa::World::CurrentService<IRewardEffects>())
                effects->MoneyEffect(sa::Screen::center(), static_cast<int>(std::min<std::int64_t>(payout, kPayoutCoins)));
    }
    ShowSwitchItems(false);
}

}  // namespace game
