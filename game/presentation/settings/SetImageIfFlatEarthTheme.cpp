#include "game/presentation/settings/SetImageIfFlatEarthTheme.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/presentation/settings/ThemeButton.h"

namespace game {

void SetImageIfFlatEarthTheme::Start() {
    if (spriteRenderer) {
        if (auto* r = gameObject().GetComponent<sa::SpriteRenderer>()) defaultRendererSprite_ = r->sprite();
    } else if (auto* image = gameObject().GetComponent<sa::Image>()) {
        defaultSprite = image->sprite();
    }
    Show(ThemeButton::IsFlatEarth(), true);
}

void SetImageIfFlatEarthTheme::Update(float) {
    // Follows the theme both ways, also when it started under the other one: a theme chosen in the
    // settings shows at once instead of after the next start.
    if (useUpdate) Show(ThemeButton::IsFlatEarth());
}

void SetImageIfFlatEarthTheme::Show(bool flat, bool force) {
    if (flat == play && !force) return;
    play = flat;
    if (spriteRenderer) {
        auto* r = gameObject().GetComponent<sa::SpriteRenderer>();
        if (!r) return;
        if (flat) {
            r->SetSprite(std::string_view(sprite));
        } else {
            r->SetSprite(defaultRendererSprite_);
        }
        return;
    }
    if (auto* image = gameObject().GetComponent<sa::Image>()) image->SetSprite(flat ? sprite : defaultSprite);
}

}  // namespace game
