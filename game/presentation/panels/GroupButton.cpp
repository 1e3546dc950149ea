/*
 * Marks the current choice of a group through one stored value. Choose writes this button's id
 * under the shared key, and Update compares that value with the id each frame, so the buttons need
 * no links to one another.
 */
#include "game/presentation/panels/GroupButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/core/store/Player.h"
#include "game/presentation/PresentationKeys.h"

namespace game {

void GroupButton::Choose() {
    Player::Set(PresentationKeys::Choice(choiceKey), id);
}

bool GroupButton::chosen() const {
    return Player::Get(PresentationKeys::Choice(choiceKey)) == id;
}

void GroupButton::Update(float) {
    const sa::Color& c = chosen() ? choosedColor : notChoosedColor;
    if (image)
        if (auto* img = gameObject().GetComponent<sa::Image>()) img->SetColor(c);
    if (rawImage)
        if (auto* raw = gameObject().GetComponent<sa::RawImage>()) raw->SetColor(c);
}

}  // namespace game
