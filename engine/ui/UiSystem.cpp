#include "engine/ui/UiSystem.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiTree.h"

namespace sa {

void UiSystem::Draw(World& world, Renderer& renderer) {
    UiTree::LayoutAll(world);
    UiPainter painter(renderer, static_cast<float>(renderer.height()));
    painter.SetSpriteResolver(&sprites_);
    painter.SetTextDrawer(&text_);
    for (Canvas* c : UiTree::Canvases(world)) {
        const UiFrame f = c->RootFrame();
        if (f.valid) DrawTree(c->gameObject(), f, painter, 1.f);
    }
    renderer.SetClip(std::nullopt);
}

void UiSystem::DrawTree(GameObject& o, const UiFrame& frame, UiPainter& painter, float alpha) {
    for (auto* g : o.GetComponents<CanvasGroup>()) {
        if (g->isActiveAndEnabled()) alpha *= g->alpha();
    }
    if (alpha <= 0.f) return;
    painter.SetAlpha(alpha);
    painter.SetPixelScale(std::abs(frame.scale.y));
    for (auto* g : o.GetComponents<Graphic>()) {
        if (g->isActiveAndEnabled()) g->Draw(painter, frame);
    }
    const auto* list = o.GetComponent<ScrollList>();
    const bool clip = list && list->isActiveAndEnabled();
    if (clip) painter.PushClip(frame.ScreenRect());
    for (size_t i = 0; i < o.childCount(); ++i) {
        GameObject* c = o.child(i);
        if (!c || !c->activeInHierarchy() || c->destroyed() || c->GetComponent<Canvas>()) continue;
        DrawTree(*c, RectTransform::ChildFrame(frame, *c), painter, alpha);
    }
    if (clip) painter.PopClip();
}

}  // namespace sa
