/*
 * When no label is set it is looked up on the component's own object; if none is found, the value
 * is dropped.
 */
#include "game/core/stats/ValueDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace game {

sa::Label* ValueDisplay::label() {
    if (!text) text = sa::Handle<sa::Label>(gameObject().GetComponent<sa::Label>());
    return text.get();
}

void ValueDisplay::Show(std::string value) {
    if (sa::Label* l = label()) l->SetText(std::move(value));
}

}  // namespace game
