/*
 * Answers where an object is on screen, what text it shows and whether it would react to a tap.
 * ScreenPointOf runs a layout pass first, so asking for a position can move elements; the other
 * two only read.
 */
#include "engine/ui/UiQuery.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"

namespace sa {

std::optional<Vec2> UiQuery::ScreenPointOf(GameObject& object) {
    // Lay out from the outermost canvas so list positions are current.
    GameObject* top = nullptr;
    for (GameObject* o = &object; o; o = o->parent()) {
        // No break here: later matches overwrite earlier ones, which leaves the outermost canvas.
        if (o->GetComponent<Canvas>()) top = o;
    }
    if (!top) return std::nullopt;
    // This has to come before FrameOf, which reads the positions that layout groups and scroll
    // limits may change.
    UiTree::Layout(*top);
    const UiFrame f = RectTransform::FrameOf(object);
    if (!f.valid) return std::nullopt;
    return f.ScreenRect().center();
}

std::optional<std::string> UiQuery::TextOf(GameObject& object) {
    // The object's own label wins over its input field, and a label further down is used only when
    // it has neither.
    if (const auto* l = object.GetComponent<Label>()) return l->text();
    if (const auto* f = object.GetComponent<InputField>()) return f->text();
    if (const auto* l = object.GetComponentInChildren<Label>(true)) return l->text();
    return std::nullopt;
}

bool UiQuery::IsInteractable(GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (auto* s : object.GetComponents<Selectable>()) {
        if (s->IsInteractable()) return true;
    }
    return false;
}

}  // namespace sa
