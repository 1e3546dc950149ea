/*
 * Polls the `chosen` predicate every frame and repaints image and label from the answer, so no
 * change notification is needed; an unset predicate counts as not chosen.
 */
#include "game/presentation/settings/SettingChoice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

void SettingChoice::Update(float) {
    const bool on = IsChosen();
    sa::Image* target = image.get();
    if (!target) target = gameObject().GetComponent<sa::Image>();
    if (target) target->SetSprite(on ? chosenSprite : otherSprite);
    if (sa::Label* l = label.get()) l->SetColor(on ? chosenTextColor : otherTextColor);
}

}  // namespace game
