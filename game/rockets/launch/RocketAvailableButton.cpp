/*
 * Turns an owned ready-made rocket into a launch when its button is clicked. Use records the
 * outcome by rocket type, puts the flying rocket back on the reset pad, sends the truck and spends
 * the purchase. RotateLater then waits out the drive and has the pad raise its arm, and the pad's
 * countdown starts the rocket. Update checks availability every frame, so the button follows the
 * stored unlock flag by itself.
 */
#include "game/rockets/launch/RocketAvailableButton.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/world2d/BoxCollider2D.h"
#include "game/agency/services/ServiceKeys.h"
#include "game/core/store/Player.h"
#include "game/discoveries/IFeaturedPlanetList.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/rockets/launch/LaunchKeys.h"
#include "game/rockets/launch/LaunchNews.h"
#include "game/rockets/launch/Rocket.h"
#include "game/rockets/launch/RocketBase.h"
#include "game/rockets/launch/RocketData.h"
#include "game/rockets/launch/RocketStore.h"

namespace game {

bool RocketAvailableButton::Available() const {
    return Player::IsUnlocked(rocketID) && !isLaunching;
}

void RocketAvailableButton::Start() {
    if (auto* button = gameObject().GetComponent<WorldButton>()) {
        // The listener holds a handle, so a click after this component is gone does nothing.
        sa::Handle<RocketAvailableButton> self(this);
        button->onClick.AddListener([self] {
            if (RocketAvailableButton* b = self.get()) b->Use();
        });
    }
    // Set to the opposite of the wanted state, so that Show gets past its early return and applies
    // it whatever the scene had.
    shown_ = !Available();
    Show(Available());
}

// Switches the sprite, collider and children but not this object, whose Update has to bring them
// back.
void RocketAvailableButton::Show(bool on) {
    if (shown_ == on) return;
    shown_ = on;
    if (auto* sprite = gameObject().GetComponent<sa::SpriteRenderer>()) sprite->SetEnabled(on);
    if (auto* collider = gameObject().GetComponent<sa::BoxCollider2D>()) collider->SetEnabled(on);
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) gameObject().child(i)->SetActive(on);
}

void RocketAvailableButton::Update(float /*dt*/) {
    Show(Available());
}

void RocketAvailableButton::Use() {
    if (!Available()) return;
    const RocketData rocket = RocketStore::GetRocket(rocketID);
    if (rocket.type == RocketData::kMiner) {
        auto* featured = world().services().Get<IFeaturedPlanetList>();
        const auto selection = featured ? featured->Selected() : std::nullopt;
        // Checked before anything is stored, so a refused launch leaves the rocket owned and the
        // button usable.
        if (!selection) {
            Player::Warn("Please select a planet");
            return;
        }
        Player::Set(LaunchKeys::kCurrentFeaturedPlanet, selection->key);
        Player::UnlockItem(LaunchKeys::kExpedition);
        LaunchNews::Planet(selection->planet.name);
    } else if (rocket.type == RocketData::kSatellite) {
        Player::Increase(ServiceKeys::kInternetSatellites, 1);
        Player::UnlockItem(LaunchKeys::kExpedition);
        LaunchNews::Satellite();
    }
    if (Rocket* flying = rocketRealMode.get()) {
        // A finished flight deactivates the rocket's object, so it is woken here before PutOnPad
        // clears that flight's state.
        flying->gameObject().SetActive(true);
        flying->PutOnPad(kOnPad);
        if (auto* sprite = flying->gameObject().GetComponent<sa::SpriteRenderer>(); sprite && !rocket.spriteRes.empty())
            sprite->SetSprite(rocket.spriteRes);
    }
    if (RocketBase* pad = base.get()) pad->ResetRotor();
    if (sa::GameObject* t = truck.get())
        if (auto* animator = t->GetComponent<sa::Animator>()) animator->SetTrigger("Run");
    // Keeps the button hidden until the arm starts to turn, even if the same rocket is bought
    // again meanwhile.
    isLaunching = true;
    Player::LockItem(rocketID);
    Player::UnlockItem(LaunchKeys::kFirstRocketLaunch);
    // Frees the pad for the next purchase, which RocketButton refuses while this flag is set.
    Player::LockItem(LaunchKeys::kRocketOnPad);
    Player::Increase(LaunchKeys::kPadLaunches, 1);
    StartRoutine(RotateLater());
}

sa::Routine RocketAvailableButton::RotateLater() {
    co_await sa::WaitSeconds{kTruckSeconds};
    if (RocketBase* pad = base.get()) pad->Rotate90();
    isLaunching = false;
}

}  // namespace game
