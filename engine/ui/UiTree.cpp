/*
 * Walks the canvas trees for layout and for touches. Layout runs children before parents, so sizes
 * settle from the inside out; LayoutAll does so for a whole world but enters only branches that
 * hold a layout group or scroll list. Raycast goes through canvases and children in reverse
 * drawing order, so the element on top answers first. Canvases supplies the shared order for
 * drawing and touches.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"

namespace sa {

namespace {

// The branches that hold a layout group or a scroll list: a frame lays out only these, instead of
// asking every element of every canvas for its components.
void MarkBranch(std::vector<const GameObject*>& marked, const GameObject& holder) {
    // Marks the holder and its ancestors up to the root, so a walk down from a canvas finds an
    // unbroken path to it. Holders with common ancestors add duplicates, which LayoutAll removes.
    for (const GameObject* o = &holder; o; o = o->parent()) marked.push_back(o);
}

void LayoutMarked(GameObject& root, const std::vector<const GameObject*>& marked) {
    if (!root.activeInHierarchy()) return;
    for (size_t i = 0; i < root.childCount(); ++i) {
        GameObject* c = root.child(i);
        // The search needs marked to be sorted. A child missing from it has no layout group or
        // scroll list below it, so its branch can be skipped.
        if (c && std::binary_search(marked.begin(), marked.end(), c)) LayoutMarked(*c, marked);
    }
    for (auto* g : root.GetComponents<LayoutGroup>()) {
        if (g->isActiveAndEnabled()) g->Relayout();
    }
    // Clamped last, because the relayouts above and in the children may have changed the content's
    // height and with it the scroll limit.
    if (auto* s = root.GetComponent<ScrollList>(); s && s->isActiveAndEnabled()) s->Clamp();
}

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

// The element's screen rect grown about its centre to at least minSize canvas units a side.
Rect HitRect(const UiFrame& frame, Vec2 minSize) {
    Rect r = frame.ScreenRect();
    const float w = std::max(r.w, minSize.x * std::abs(frame.scale.x));
    const float h = std::max(r.h, minSize.y * std::abs(frame.scale.y));
    // A box 20 pixels wide with a minimum of 44 units at scale 2 becomes 88 wide, 34 more on each
    // side. A box already large enough is unchanged.
    return {r.x - (w - r.w) * 0.5f, r.y - (h - r.h) * 0.5f, w, h};
}

GameObject* HitTest(GameObject& o, const UiFrame& frame, Vec2 p) {
    // Drops the whole branch: children are not asked, whatever their own groups say.
    if (LetsTouchesThrough(o)) return nullptr;
    const bool inside = frame.ScreenRect().Contains(p);
    // Children may overhang their parent, so they are asked even when the point is outside it.
    // Only a running scroll list stops that, as its children are not drawn beyond its window.
    if (inside || !Clips(o)) {
        // Later children draw on top, so they are asked first.
        for (size_t i = o.childCount(); i-- > 0;) {
            GameObject* c = o.child(i);
            if (!c || !c->activeInHierarchy() || c->destroyed() || c->GetComponent<Canvas>()) continue;
            if (GameObject* hit = HitTest(*c, RectTransform::ChildFrame(frame, *c), p)) return hit;
        }
    }
    // The object's own graphics come after its children, which are drawn over them. Any one that
    // takes touches is enough, and the object is returned rather than the graphic.
    for (auto* g : o.GetComponents<Graphic>()) {
        if (!g->isActiveAndEnabled() || !g->raycastTarget()) continue;
        if (inside || HitRect(frame, g->minHitSize()).Contains(p)) return &o;
    }
    return nullptr;
}

}  // namespace

std::vector<Canvas*> UiTree::Canvases(World& world) {
    std::vector<Canvas*> out;
    for (Canvas* c : world.FindObjectsOfType<Canvas>()) {
        if (c->isActiveAndEnabled() && !c->gameObject().destroyed()) out.push_back(c);
    }
    // A stable sort keeps canvases of equal order in the sequence they were found, so drawing and
    // touches agree on which is on top.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

GameObject* UiTree::Raycast(World& world, Vec2 p) {
    const auto canvases = Canvases(world);
    // The canvas drawn last is on top, so it is asked first.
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
    // Runs after the children and this object's groups, so the limits are taken from the content's
    // new size.
    if (auto* s = root.GetComponent<ScrollList>(); s && s->isActiveAndEnabled()) s->Clamp();
}

void UiTree::LayoutAll(World& world) {
    // The same walk as Layout (innermost first, children in order) over the marked branches only.
    std::vector<const GameObject*> marked;
    world.VisitObjectsOfType<LayoutGroup>([&](LayoutGroup* g) {
        MarkBranch(marked, g->gameObject());
        return false;
    });
    world.VisitObjectsOfType<ScrollList>([&](ScrollList* s) {
        MarkBranch(marked, s->gameObject());
        return false;
    });
    // With no layout group or scroll list in the world there is nothing to place, so the canvases
    // are not even collected.
    if (marked.empty()) return;
    // Sorting serves both steps that follow: unique removes only adjacent duplicates, and the
    // binary searches need order.
    std::sort(marked.begin(), marked.end());
    marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
    for (Canvas* c : Canvases(world)) {
        if (std::binary_search(marked.begin(), marked.end(), &c->gameObject()))
            LayoutMarked(c->gameObject(), marked);
    }
}

}  // namespace sa
