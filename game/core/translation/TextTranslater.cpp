/*
 * Swaps an English label for its translation and refreshes the layout around it. Update watches
 * the label each frame, and the first translation sets defined, which starts the countdown to the
 * component's removal.
 */
#include "game/core/translation/TextTranslater.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/core/translation/Translation.h"

namespace game {

void TextTranslater::Start() {
    if (!text) text = sa::Handle<sa::Label>(gameObject().GetComponent<sa::Label>());
    if (sa::Component* layout = verticalLayout.get()) oldVerticalLayoutBool = layout->enabled();
}

void TextTranslater::Update(float dt) {
    sa::Label* label = text.get();
    if (label && Translation::CURRENT_LANG != Translation::kEnglish &&
        Translation::IsInEnglish(label->text())) {
        label->SetText(Translation::Translate(label->text()));
        defined = true;
    }
    // Until a first translation the component stays and waits, so a language chosen later still
    // takes effect.
    if (!defined) return;
    if (sa::Component* layout = verticalLayout.get()) {
        // Off and back on: the layout is rebuilt for the new text length.
        layout->SetEnabled(false);
        layout->SetEnabled(oldVerticalLayoutBool);
    }
    destroy += dt;
    if (destroy >= kLifetime) world().Destroy(this);
}

}  // namespace game
