#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "game/presentation/visibility/ObjectShake.h"

namespace game {
namespace {

// An interface element is drawn where its rect puts it: that is what shakes, and it comes back.
TEST(ObjectShakeRect, AnInterfaceElementShakesByItsRectAndSettlesWhereItWas) {
    sa::Random::Default().Seed(11);
    sa::World world;
    sa::GameObject* title = world.CreateObject("Title");
    auto* rect = title->AddComponent<sa::RectTransform>();
    rect->SetAnchoredPosition({40.f, -220.f});
    auto* shake = title->AddComponent<ObjectShake>();
    shake->shake_intensity = 14.f;
    shake->seconds = 0.25f;
    world.Frame(0.125f);

    shake->Shake();
    world.Frame(0.125f);
    const sa::Vec2 moved = rect->anchoredPosition();
    EXPECT_NE(moved, (sa::Vec2{40.f, -220.f}));
    EXPECT_LE((moved - sa::Vec2{40.f, -220.f}).Length(), 14.f + 1e-4f);
    world.Frame(0.125f);
    EXPECT_FALSE(shake->shaking());
    EXPECT_EQ(rect->anchoredPosition(), (sa::Vec2{40.f, -220.f}));

    // Hidden mid-shake, it is put back at once.
    shake->Shake();
    world.Frame(0.125f);
    title->SetActive(false);
    EXPECT_EQ(rect->anchoredPosition(), (sa::Vec2{40.f, -220.f}));
}

}  // namespace
}  // namespace game
