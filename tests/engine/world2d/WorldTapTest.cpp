/*
 * Sends touches into a small 2D world and checks which object hears the press, the release and the
 * click. Each test places colliders with a probe attached, sends a touch given in world units, and
 * compares the shared log with the expected lines in order. A touch takes two frames, one for the
 * press and one for the release, and is turned into screen pixels through the main camera, so the
 * camera and the screen size must be set up first. The last test lays a button over the world to
 * show that the interface is served first.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ObjectLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world2d/IWorldClickHandler.h"
#include "engine/world2d/WorldTap.h"
#include "tests/engine/world2d/World2dScene.h"

namespace sa::test {
namespace {

// Logs "<object> press|release|click".
class TapProbe : public Component, public IWorldClickHandler {
  public:
    // Points at the fixture's log and owns nothing. It has to be set before the first touch,
    // because Add uses it without a null check. Sharing one log between the probes is what makes
    // the order of events across objects visible.
    std::vector<std::string>* log = nullptr;
    void OnWorldPress() override { Add("press"); }
    void OnWorldRelease() override { Add("release"); }
    void OnWorldClick() override { Add("click"); }

  private:
    void Add(const char* what) { log->push_back(gameObject().name() + " " + what); }
};

// A camera at the origin showing 10 units of height on a 1080 x 1920 screen, an event system with
// a screen canvas, and the tap surface.
class WorldTapTest : public World2dScene {
  protected:
    void SetUp() override {
        World2dScene::SetUp();
        Screen::SetSize(1080, 1920);
        // The input state is shared by the whole process, so it is emptied here and again in
        // TearDown; a touch left over from one test could otherwise reach the next.
        Input::Get().Clear();
        GameObject* cam = world.CreateObject("Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0.f, 0.f, -10.f});
        // This is half the visible height, so 10 units fill 1920 pixels and one unit is 192
        // pixels. The world origin falls on the screen centre, (540, 960).
        cam->AddComponent<Camera>()->orthographicSize = 5.f;
        events = world.CreateObject("EventSystem")->AddComponent<EventSystem>();
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        tap = world.CreateObject("Taps")->AddComponent<WorldTap>();
    }
    void TearDown() override {
        Input::Get().Clear();
        World2dScene::TearDown();
    }

    GameObject* Tappable(const char* name, Vec3 localPos, Vec2 size, GameObject* parent = nullptr) {
        GameObject* o = world.CreateObject(name, parent);
        o->transform().SetLocalPosition(localPos);
        o->AddComponent<BoxCollider2D>()->SetSize(size);
        o->AddComponent<TapProbe>()->log = &log;
        return o;
    }
    static Vec2 ScreenOf(Vec2 worldPoint) { return Camera::Main()->WorldToScreen(Vec3(worldPoint)).xy(); }
    void Frame() {
        // The world runs before the input moves on, so the press or release queued just before is
        // still new when the tap surface looks at it.
        world.Frame(kStep);
        Input::Get().BeginFrame();
    }
    void Touch(Vec2 pressAt, Vec2 releaseAt) {
        Input::Get().Press(0, ScreenOf(pressAt));
        Frame();
        Input::Get().Release(0, ScreenOf(releaseAt));
        Frame();
    }

    EventSystem* events = nullptr;
    GameObject* canvas = nullptr;
    WorldTap* tap = nullptr;
    std::vector<std::string> log;
};

TEST_F(WorldTapTest, ATapReachesTheNearestThenNewestColliderUnderIt) {
    GameObject* table = Tappable("Table", {0.f, 0.f, 0.f}, {4.f, 4.f});
    Tappable("Bubble", {0.f, 0.f, -10.f}, {1.f, 1.f}, table);
    Tappable("Older", {3.f, 3.f, 0.f}, {1.f, 1.f});
    Tappable("Newer", {3.f, 3.f, 0.f}, {1.f, 1.f});
    Tappable("Asteroid", {-3.f, 3.f, 0.f}, {1.f, 1.f})->SetLayer(9);
    Tappable("Cloud", {-3.f, 3.f, -5.f}, {2.f, 2.f});
    // The bubble reaches 0.5 units from the origin and the table 2, so (1.5, 0) is on the table
    // alone and (0, -4) is on nothing. The cloud at z -5 covers the asteroid at z 0, and only the
    // mask for layer 9 lets the tap through to it.
    struct Case {
        const char* what;
        Vec2 at;
        uint32_t layers;
        std::vector<std::string> want;
    } cases[] = {
        {"a bubble beats its table",
         {0.f, 0.f},
         ObjectLayers::kEverything,
         {"Bubble press", "Bubble release", "Bubble click"}},
        {"the table around it",
         {1.5f, 0.f},
         ObjectLayers::kEverything,
         {"Table press", "Table release", "Table click"}},
        {"equal depth: the newest",
         {3.f, 3.f},
         ObjectLayers::kEverything,
         {"Newer press", "Newer release", "Newer click"}},
        {"nearer across layers",
         {-3.f, 3.f},
         ObjectLayers::kEverything,
         {"Cloud press", "Cloud release", "Cloud click"}},
        {"limited to layer 9",
         {-3.f, 3.f},
         ObjectLayers::Bit(9),
         {"Asteroid press", "Asteroid release", "Asteroid click"}},
        {"nothing there", {0.f, -4.f}, ObjectLayers::kEverything, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        tap->layerMask = c.layers;
        Touch(c.at, c.at);
        EXPECT_EQ(log, c.want);
        // This holds for the miss as well: the case before it taps at x -3, so reading 0 there
        // shows that the point is updated even when no collider is hit.
        EXPECT_NEAR(tap->lastWorldPoint().x, c.at.x, 1e-3f);
    }
}

TEST_F(WorldTapTest, PressAndReleaseStayWithThePressedObjectTheClickGoesWhereTheFingerLifts) {
    GameObject* table = Tappable("Table", {0.f, 0.f, 0.f}, {4.f, 4.f});
    GameObject* bubble = Tappable("Bubble", {0.f, 0.f, -10.f}, {1.f, 1.f}, table);
    Touch({1.5f, 0.f}, {0.f, 0.f});
    EXPECT_EQ(log, (std::vector<std::string>{"Table press", "Table release", "Bubble click"}));

    // Hidden, disabled or removed colliders are not there for taps.
    struct Case {
        const char* what;
        // Destroying the bubble cannot be undone and leaves its pointer unusable, so that case has
        // to stay last.
        std::function<void()> arrange, undo;
    } cases[] = {
        {"bubble hidden", [&] { bubble->SetActive(false); }, [&] { bubble->SetActive(true); }},
        {"bubble collider off", [&] { bubble->GetComponent<BoxCollider2D>()->SetEnabled(false); },
         [&] { bubble->GetComponent<BoxCollider2D>()->SetEnabled(true); }},
        {"bubble destroyed", [&] { world.Destroy(bubble); }, [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        log.clear();
        Touch({0.f, 0.f}, {0.f, 0.f});
        EXPECT_EQ(log, (std::vector<std::string>{"Table press", "Table release", "Table click"}));
        c.undo();
    }
}

TEST_F(WorldTapTest, AnInterfaceButtonOverTheWorldTakesTheTap) {
    GameObject* target = Tappable("Pad", {0.f, 0.f, 0.f}, {2.f, 2.f});
    const auto aim = WorldTap::ScreenPointOf(*target);
    // An assertion that ends the test, because the optional is dereferenced right after it.
    ASSERT_TRUE(aim.has_value());
    EXPECT_NEAR(aim->x, 540.f, 1e-3f);
    EXPECT_NEAR(aim->y, 960.f, 1e-3f);

    GameObject* b = world.CreateObject("Button", canvas);
    auto* rt = b->AddComponent<RectTransform>();
    // With both anchors in the corner (0, 0), the position counts from that corner, which puts the
    // button over the centre of the pad.
    rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rt->SetAnchoredPosition({540.f, 960.f});
    rt->SetSizeDelta({300.f, 150.f});
    b->AddComponent<Image>();
    int clicks = 0;
    b->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    Touch({0.f, 0.f}, {0.f, 0.f});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.empty());
    // 0.9 units are 172.8 pixels, more than half the button's 300 by 150, while the pad reaches a
    // full unit from its centre.
    Touch({0.9f, 0.9f}, {0.9f, 0.9f});  // beside the button, still on the pad
    EXPECT_EQ(log, (std::vector<std::string>{"Pad press", "Pad release", "Pad click"}));
}

}  // namespace
}  // namespace sa::test
