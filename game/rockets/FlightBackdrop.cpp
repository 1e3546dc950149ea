/*
 * Each frame turns the main camera's height into a darkness from 0 to 1, which sets the sky's
 * colour and the stars' alpha. The sky tile follows the camera exactly, while the star tiles move
 * by whole tiles and so seem fixed in the world. Without a main camera nothing changes.
 */
#include "game/rockets/FlightBackdrop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Color.h"

namespace game {

namespace {
constexpr sa::Color kSky = sa::Color::Hex(0x6FB7FF);
constexpr sa::Color kSpace = sa::Color::Hex(0x0B1026);

sa::Color Mix(sa::Color a, sa::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.f};
}
}  // namespace

void FlightBackdrop::Update(float) {
    const sa::Camera* camera = sa::Camera::Main(world());
    if (!camera) return;
    const sa::Vec3 at = camera->transform().position();
    // With the default heights, a camera at 225 gives 0.5.
    const float t = std::clamp((at.y - groundY) / (spaceY - groundY), 0.f, 1.f);
    if (sa::SpriteRenderer* s = sky.get()) {
        s->color = Mix(kSky, kSpace, t);
        // The tile is 0.16 units square at scale 1; cover the view with room to spare.
        const float h = camera->orthographicSize * 2.f * 1.5f / 0.16f;
        s->transform().SetPosition({at.x, at.y, s->transform().position().z});
        s->transform().SetLocalScale({h, h, 1.f});
    }
    const float fx = std::floor(at.x / starTileSize), fy = std::floor(at.y / starTileSize);
    for (size_t i = 0; i < stars.size(); ++i) {
        sa::SpriteRenderer* s = stars[i].get();
        if (!s) continue;
        // Index 5 is the right column of the middle row; with the camera at x 25 its centre is 3.5
        // * 10.8 = 37.8.
        const float col = fx + static_cast<float>(static_cast<int>(i % 3) - 1);
        const float row = fy + static_cast<float>(static_cast<int>(i / 3) - 1);
        s->transform().SetPosition(
            {(col + 0.5f) * starTileSize, (row + 0.5f) * starTileSize, s->transform().position().z});
        // Invisible up to t = 1/7, fully shown from 6/7.
        s->color.a = std::clamp(t * 1.4f - 0.2f, 0.f, 1.f);
    }
}

}  // namespace game
