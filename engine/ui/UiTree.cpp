#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"

namespace sa {

namespace {

bool LetsTouchesThrough(const GameObject& o) {
    for (auto* g : o.GetComponents<CanvasGroup>()) {
        if (g->isActiveAndEnabled() && !g->blocksRaycasts()) return true;
    }
    return false;
}

bool Clips(const GameObject& o) {
    const auto* s = o.GetComponent<ScrollList>();
    return s && s->isActiveAndEnabled();
}

GameObject* HitTest(GameObject& o, const UiFrame& frame, Vec2 p) {
    if (LetsTouchesThrough(o)) return nullptr;
    const bool inside = frame.ScreenRect().Contains(p);
    if (inside || !Clips(o)) {
        // Later children draw on top, so they are asked first.
        for (size_t i = o.childCount(); i-- > 0;) {
            GameObject* c = o.child(i);
            if (!c || !c->activeInHierarchy() || c->destroyed() || c->GetComponent<Canvas>()) continue;
            if (GameObject* hit = HitTest(*c, RectTransform::ChildFrame(frame, *c), p)) return hit;
        }
    }
    if (!inside) return nullptr;
    for (auto* g : o.GetComponents<Graphic>()) {
        if (g->isActiveAndEnabled() && g->raycastTarget()) return &o;
    }
    return nullptr;
}

}  // namespace

std::vector<Canvas*> UiTree::Canvases(World& world) {
    std::vector<Canvas*> out;
    for (Canvas* c : world.FindObjectsOfType<Canvas>()) {
        if (c->isActiveAndEnabled() && !c->gameObject().destroyed()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

GameObject* UiTree::Raycast(World& world, Vec2 p) {
    const auto canvases = Canvases(world);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const UiFrame f = (*it)->RootFrame();
        if (!f.valid) continue;
        if (GameObject* hit = HitTest((*it)->gameObject(), f, p)) return hit;
    }
    return nullptr;
}

void UiTree::Layout(GameObject& root) {
    if (!root.activeInHierarchy()) return;
    for (size_t i = 0; i < root.childCount(); ++i) {
        if (GameObject* c = root.child(i)) Layout(*c);
    }
    for (auto* g : root.GetComponents<LayoutGroup>()) {
        if (g->isActiveAndEnabled()) g->Relayout();
    }
    if (auto* s = root.GetComponent<ScrollList>(); s && s->isActiveAndEnabled()) s->Clamp();
}

void UiTree::LayoutAll(World& world) {
    for (Canvas* c : Canvases(world)) Layout(c->gameObject());
}

}  // namespace sa
