/*
 * Turns a world into draw calls on a Renderer. RenderFrame takes the main camera's view to
 * RenderView, which clears the target, gathers the visible sprites, sorts them back to front and
 * draws each one, clipped once for each mask that affects it. Overlays run last.
 * RenderLayerToPicture uses the same path on a temporary headless target, with a culling mask of
 * one layer and no overlays.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace sa {

namespace {

// World box to renderer pixels (origin top-left, y down).
Rect ToTarget(const CameraView& view, const Rect& world) {
    // Projects the top-left and bottom-right corners. WorldToScreen measures y from the bottom, so
    // with a pixelHeight of 600 a top edge at 450 ends up 150 from the top.
    const Vec3 a = view.WorldToScreen({world.x, world.yMax(), 0.f});
    const Vec3 b = view.WorldToScreen({world.xMax(), world.y, 0.f});
    return {a.x, view.pixelHeight - a.y, b.x - a.x, a.y - b.y};
}

void DrawSprite(Renderer& renderer, const CameraView& view, const SpriteRenderer& s) {
    const Sprite& sprite = *s.sprite();
    auto texture = sprite.TextureFor(renderer);
    if (!texture) return;
    const Transform& t = s.transform();
    const Vec3 scale = t.lossyScale();
    const float ppu = view.pixelsPerUnit();
    const float w = std::fabs(sprite.worldSize().x * scale.x) * ppu;
    const float h = std::fabs(sprite.worldSize().y * scale.y) * ppu;
    // The negated comparisons drop NaN sizes as well as zero ones.
    if (!(w > 0.f) || !(h > 0.f)) return;
    const Vec3 p = view.WorldToScreen(t.position());
    const Vec2 pivot = sprite.pivot();
    // Picture rows run downwards, so the pivot's height from the bottom turns into a distance from the top.
    const Rect dst{p.x - pivot.x * w, (view.pixelHeight - p.y) - (1.f - pivot.y) * h, w, h};
    // The size above uses the absolute scale, so its sign is applied here: a negative scale
    // mirrors the sprite, and flipX on top of that mirrors it back.
    const bool fx = s.flipX != (scale.x < 0.f);
    const bool fy = s.flipY != (scale.y < 0.f);
    const Flip flip = static_cast<Flip>((fx ? 1 : 0) | (fy ? 2 : 0));
    // The world turns counter-clockwise; the target's angle runs clockwise.
    renderer.DrawTexture(*texture, {}, dst, -t.eulerZ(), {pivot.x, 1.f - pivot.y}, s.color, flip);
}

}  // namespace

RenderSystem& RenderSystem::Default() {
    static RenderSystem system;
    return system;
}

int RenderSystem::AddOverlay(Overlay overlay) {
    const int id = nextId_++;
    overlays_.push_back({id, std::move(overlay)});
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    // Ids only count up, so a stale id matches nothing instead of removing a later overlay.
    std::erase_if(overlays_, [id](const Entry& e) { return e.id == id; });
}

void RenderSystem::RenderFrame(World& world, Renderer& renderer) {
    if (Camera* camera = Camera::Main(world)) {
        RenderView(world, renderer, camera->View(), true);
        return;
    }
    renderer.SetClip(std::nullopt);
    renderer.Clear(CameraView().background);
    const auto overlays = overlays_;  // an overlay may add or remove overlays
    for (const Entry& e : overlays) e.overlay(renderer);
}

void RenderSystem::RenderView(World& world, Renderer& renderer, CameraView view, bool withOverlays) {
    // The view is a by-value copy, so the caller's stays unchanged. Its pixel size must be set
    // before the culling and projection below use it.
    view.pixelWidth = static_cast<float>(renderer.width());
    view.pixelHeight = static_cast<float>(renderer.height());
    renderer.SetClip(std::nullopt);
    renderer.Clear(view.background);

    struct Item {
        SpriteRenderer* sprite;
        int layer;
        float z;
        size_t creation;
    };
    std::vector<Item> items;
    const auto all = world.FindObjectsOfType<SpriteRenderer>();
    for (size_t i = 0; i < all.size(); ++i) {
        SpriteRenderer* s = all[i];
        if (!s->IsVisibleFrom(view)) continue;
        items.push_back({s, s->sortingLayerIndex(), s->transform().position().z, i});
    }
    // Layer outranks sortingOrder: layer 0 with order 3 draws before layer 1 with order 0. The
    // last key is the index in the found list; std::sort is not stable, so full ties could
    // otherwise come out in another order.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.sprite->sortingOrder != b.sprite->sortingOrder)
            return a.sprite->sortingOrder < b.sprite->sortingOrder;
        if (a.z != b.z) return a.z > b.z;  // farther from the camera first
        return a.creation < b.creation;
    });

    const auto masks = world.FindObjectsOfType<SpriteMask>();
    for (const Item& item : items) {
        bool masked = false;
        for (SpriteMask* m : masks) {
            if (!m->Affects(*item.sprite)) continue;
            // Several masks over one sprite show it inside any of them.
            masked = true;
            renderer.SetClip(ToTarget(view, m->WorldRect()));
            DrawSprite(renderer, view, *item.sprite);
        }
        if (masked) {
            // Lifts the last mask's clip so that it does not cut the next sprite.
            renderer.SetClip(std::nullopt);
        } else {
            DrawSprite(renderer, view, *item.sprite);
        }
    }

    if (!withOverlays) return;
    const auto overlays = overlays_;
    for (const Entry& e : overlays) e.overlay(renderer);
    // An overlay may leave its own clip set; later drawing on this renderer must not inherit it.
    renderer.SetClip(std::nullopt);
}

Picture RenderSystem::RenderLayerToPicture(World& world, int layer, float x, float y, float orthographicSize,
                                           int width, int height) {
    auto target = Renderer::CreateHeadless(width, height);
    // A size the headless renderer refuses and a layer outside 0..31 both give an empty picture.
    if (!target || layer < 0 || layer >= ObjectLayers::kCount) return {};
    CameraView view;
    view.position = {x, y, -10.f};
    view.orthographicSize = orthographicSize;
    // One bit only, so for layer 9 the mask is 1 << 9 = 512.
    view.cullingMask = ObjectLayers::Bit(layer);
    view.background = Color::Clear();
    RenderView(world, *target, view, false);
    return target->ReadPixels();
}

Picture RenderSystem::RenderLayerToPicture(World& world, std::string_view layerName, float x, float y,
                                           float orthographicSize, int width, int height) {
    const int layer = ObjectLayers::NameToLayer(layerName);
    if (layer < 0) {
        Log::Error("Unknown object layer: " + std::string(layerName));
        return {};
    }
    return RenderLayerToPicture(world, layer, x, y, orthographicSize, width, height);
}

}  // namespace sa
