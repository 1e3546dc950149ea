/*
 * Fills the default template registry with builders for reward icons, tappable bubbles and the
 * level-up star. Registering only stores a lambda; the object is built under the given parent when
 * that lambda runs. Icons are interface images sized in canvas units, while bubbles and the star
 * carry their sprite on a child object. The icon names must match the resource strings that the
 * stream effects set, such as "MoneyParticle".
 */
#include "game/presentation/effects/EffectTemplates.h"

#include "game/core/economy/PlayerEconomy.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world2d/CircleCollider2D.h"
#include "engine/world2d/Rigidbody2D.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/effects/MoneyTouch.h"
#include "game/presentation/effects/PopTouch.h"
#include "game/presentation/effects/ScaleAnimation.h"
#include "game/presentation/effects/XPTouch.h"

namespace game {

namespace {

// The lambda copies the sprite name into a string but keeps name as a bare pointer, so name must
// live as long as the registration, as a literal does.
void RegisterIcon(const char* name, const char* sprite) {
    const std::string art = sprite;
    sa::Templates::Default().Register(name, [art, name](sa::World& world, sa::GameObject* parent) {
        sa::GameObject* icon = world.CreateObject(name, parent);
        auto* rect = icon->AddComponent<sa::RectTransform>();
        rect->SetSizeDelta({EffectTemplates::kIconSize, EffectTemplates::kIconSize});
        auto* image = icon->AddComponent<sa::Image>();
        image->SetSprite(art);
        image->SetRaycastTarget(false);  // taps go through the flying icons
        return icon;
    });
}

// Sprites are drawn at twice their on-screen size, so the art sits at half scale.
sa::GameObject* AddArt(sa::GameObject* owner, const char* sprite, int order) {
    // A child of its own lets the art be scaled without touching the owner's transform or
    // collider.
    sa::GameObject* art = owner->world().CreateObject("Art", owner);
    art->transform().SetLocalScale({0.5f, 0.5f, 1.f});
    auto* renderer = art->AddComponent<sa::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->sortingLayerName = "Foreground";
    renderer->sortingOrder = order;
    return art;
}

// Touch is the component that decides what a tap on the bubble pays. The lambda keeps both names
// as bare pointers, so callers must pass strings that stay alive, such as literals.
template <typename Touch>
void RegisterBubble(const char* name, const char* sprite) {
    sa::Templates::Default().Register(name, [name, sprite](sa::World& world, sa::GameObject* parent) {
        sa::GameObject* bubble = world.CreateObject(name, parent);
        // The art pops in; the collider stays whole so the bubble can be tapped at once.
        auto* pop = AddArt(bubble, sprite, 20)->AddComponent<ScaleAnimation>();
        pop->playOnStart = true;
        pop->startInvisible = true;
        pop->from = {0.1f, 0.1f, 1.f};
        // The same half scale that AddArt sets, so the pop ends at the art's normal size.
        pop->to = {0.5f, 0.5f, 1.f};
        pop->speed = 2.f;
        bubble->AddComponent<sa::CircleCollider2D>()->SetRadius(PlayerEconomy::kBubbleHitRadius);
        // BubbleTouch looks for this button in its Start and hooks the tap to it.
        bubble->AddComponent<WorldButton>();
        bubble->AddComponent<Touch>();
        return bubble;
    });
}

}  // namespace

void EffectTemplates::Register() {
    RegisterIcon("MoneyParticle", "fx_coin");
    RegisterIcon("XPParticle", "fx_star");
    RegisterIcon("PopularityParticle", "fx_heart");
    RegisterIcon("CryptocurrencyParticle", "fx_crypto");

    RegisterBubble<MoneyTouch>("MoneyTouchParticle", "fx_bubble_money");
    RegisterBubble<XPTouch>("XPTouchParticle", "fx_bubble_xp");
    RegisterBubble<PopTouch>("PopTouchParticle", "fx_bubble_popularity");

    // The star gets a body with 0.3 of normal gravity, and its order of 30 draws it over the
    // bubbles' 20 in the same sorting layer.
    sa::Templates::Default().Register("XPParticleLevelUp", [](sa::World& world, sa::GameObject* parent) {
        sa::GameObject* star = world.CreateObject("XPParticleLevelUp", parent);
        AddArt(star, "fx_sparkle", 30);
        auto* body = star->AddComponent<sa::Rigidbody2D>();
        body->SetGravityScale(0.3f);
        return star;
    });
}

}  // namespace game
