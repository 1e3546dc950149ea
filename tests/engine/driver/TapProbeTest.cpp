#include <gtest/gtest.h>

#include <string>

#include "engine/core/Screen.h"
#include "engine/driver/TapProbe.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "engine/world2d/WorldTap.h"
#include "tests/engine/world2d/World2dScene.h"

namespace sa::test {
namespace {

// A 1080 x 1920 screen over a camera at the origin showing 10 units of height (192 pixels a unit):
// interface boxes on a screen canvas, world objects with colliders below them.
class TapProbeTest : public World2dScene {
  protected:
    void SetUp() override {
        World2dScene::SetUp();
        Screen::SetSize(1080, 1920);
        GameObject* cam = world.CreateObject("Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0.f, 0.f, -10.f});
        cam->AddComponent<Camera>()->orthographicSize = 5.f;
        world.CreateObject("EventSystem")->AddComponent<EventSystem>();
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        world.CreateObject("Taps")->AddComponent<WorldTap>();
    }

    // An image box at a centre in screen pixels (origin bottom-left).
    GameObject* Element(const char* name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
        GameObject* o = world.CreateObject(name, parent ? parent : canvas);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rt->SetAnchoredPosition(parent ? Vec2{size.x * 0.5f, size.y * 0.5f} : centre);
        rt->SetSizeDelta(size);
        o->AddComponent<Image>();
        return o;
    }
    GameObject* Thing(const char* name, Vec3 pos, GameObject* parent = nullptr, bool collider = true) {
        GameObject* o = world.CreateObject(name, parent);
        o->transform().SetLocalPosition(pos);
        if (collider) o->AddComponent<BoxCollider2D>()->SetSize({1.f, 1.f});
        return o;
    }
    // What the driver would say about tapping the object at its own point ("" when the tap reaches it).
    std::string Verdict(GameObject& target) {
        const auto point = target.GetComponent<RectTransform>() ? UiQuery::ScreenPointOf(target)
                                                                 : WorldTap::ScreenPointOf(target);
        if (!point) return "no point";
        return TapProbe::Blocker(world, target, *point).value_or("");
    }

    GameObject* canvas = nullptr;
};

TEST_F(TapProbeTest, ATapReachesItsTargetOnlyWhenNothingElseIsOnTop) {
    GameObject* play = Element("Play", {540, 1700}, {300, 100});
    Element("Icon", {}, {100, 100}, play);  // on top of the button, but part of it
    GameObject* help = Element("Help", {540, 1500}, {300, 100});
    Element("Cover", {540, 1500}, {400, 150});  // later, so drawn over Help
    GameObject* info = Element("Info", {200, 1500}, {100, 100});
    Element("Glass", {200, 1500}, {150, 150})->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Element("Banner", {540, 200}, {1080, 200});

    GameObject* plot = Thing("Plot", {0.f, 0.f, 0.f});
    GameObject* sign = Thing("Sign", {0.f, (200.f - 960.f) / 192.f, 0.f});  // under the banner
    GameObject* crate = Thing("Crate", {2.f, 0.f, 0.f});
    Thing("Crow", {2.f, 0.f, -1.f});  // nearer the camera
    GameObject* shed = Thing("Shed", {-2.f, 0.f, 0.f}, nullptr, false);
    Thing("Door", {0.f, 0.f, 0.f}, shed);  // the shed is tapped through its door's collider
    GameObject* far = Thing("Far", {10.f, 0.f, 0.f});

    const struct {
        GameObject* target;
        std::string verdict;
    } cases[] = {
        {play, ""},
        {help, "the tap would hit Canvas/Cover instead"},
        {info, ""},
        {plot, ""},
        {sign, "the tap would hit Canvas/Banner instead"},
        {crate, "the tap would hit Crow instead"},
        {shed, ""},
        {far, "its point is off the screen"},
    };
    for (const auto& c : cases) EXPECT_EQ(Verdict(*c.target), c.verdict) << c.target->path();
}

TEST_F(TapProbeTest, NamesTheEmptyWorldWhenAnElementLetsTheTapThrough) {
    GameObject* box = Element("Box", {540, 960}, {300, 100});
    box->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(Verdict(*box), "the tap would hit the empty world instead");
    const TapProbe::Hit hit = TapProbe::At(world, {540, 960});
    EXPECT_EQ(hit.object, nullptr);
    EXPECT_TRUE(hit.world);
}

}  // namespace
}  // namespace sa::test
