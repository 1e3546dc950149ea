/*
 * Draws a world's interface through a painter built anew for each frame. Draw lays out all
 * canvases first, then DrawTree walks each one, handing frame and alpha down by value and setting
 * them on the painter before an object's graphics run. Attach registers that Draw as an overlay,
 * and Detach removes it.
 */
#include "engine/ui/UiSystem.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiTree.h"

namespace sa {

UiSystem::UiSystem() {
    // The library is asked on each call, so nothing is cached here. A missing sprite or texture
    // gives nullopt; src and border keep their defaults, meaning the whole texture without
    // slicing.
    sprites_ = [](const std::string& name, Renderer& r) -> std::optional<UiSprite> {
        const auto sprite = SpriteLibrary::Default().Get(name);
        if (!sprite) return std::nullopt;
        UiSprite s;
        s.texture = sprite->TextureFor(r);
        if (!s.texture) return std::nullopt;
        return s;
    };
    text_ = [](Renderer& r, const Label& label, const Rect& box, const Color& color, float pixelScale) {
        TextRenderer::Default().Draw(r, label.text(), label.Style(color, pixelScale), box);
    };
}

UiSystem::~UiSystem() {
    Detach();
}

void UiSystem::Attach(World& world, RenderSystem& renderSystem) {
    // Drops an earlier registration first; otherwise its id would be overwritten and that overlay
    // could no longer be removed.
    Detach();
    attached_ = &renderSystem;
    // The callback keeps this object and the world by reference, so both must live until Detach.
    overlay_ = renderSystem.AddOverlay([this, &world](Renderer& r) { Draw(world, r); });
}

void UiSystem::Detach() {
    if (attached_) attached_->RemoveOverlay(overlay_);
    attached_ = nullptr;
    overlay_ = 0;
}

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
        // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. The parameter is a copy, so
        // siblings of this branch are unaffected.
        if (g->isActiveAndEnabled()) alpha *= g->alpha();
    }
    if (alpha <= 0.f) return;
    painter.SetAlpha(alpha);
    painter.SetPixelScale(std::abs(frame.scale.y));
    // An object's graphics run before its children, which overwrite the painter's alpha and scale,
    // so neither needs restoring afterwards.
    for (auto* g : o.GetComponents<Graphic>()) {
        if (g->isActiveAndEnabled()) g->Draw(painter, frame);
    }
    const auto* list = o.GetComponent<ScrollList>();
    const bool clip = list && list->isActiveAndEnabled();
    // Pushed after the list's own graphics, so the clip covers only its children.
    if (clip) painter.PushClip(frame.ScreenRect());
    for (size_t i = 0; i < o.childCount(); ++i) {
        GameObject* c = o.child(i);
        // A nested canvas is skipped because Draw gives it a turn of its own, starting from alpha
        // 1 and outside this clip.
        if (!c || !c->activeInHierarchy() || c->destroyed() || c->GetComponent<Canvas>()) continue;
        DrawTree(*c, RectTransform::ChildFrame(frame, *c), painter, alpha);
    }
    if (clip) painter.PopClip();
}

}  // namespace sa
