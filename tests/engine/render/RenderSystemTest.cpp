/*
 * Draws small worlds into a headless target and checks the resulting pixels, along with the
 * camera's mapping between screen and world. The fixture sets up a 100 x 200 screen and a tagged
 * camera showing 100 pixels per unit, and At renders a fresh frame for each pixel it reads, so a
 * changed property shows in the next check. Colours tell which sprite won, and kSpace means
 * nothing was drawn there. Screen size and sorting layers are global state, so each test must
 * leave them as it found them.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestFolder.h"

using namespace sa;

namespace {

const Color32 kRed{255, 0, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kSpace{0x0B, 0x10, 0x26, 255};

// A side of 100 pixels makes a sprite 1 unit wide, so a local scale reads directly as a size in
// units.
std::shared_ptr<Sprite> Square(Color32 c, int side = 100) {
    Picture p(side, side);
    p.Fill(c);
    return Sprite::FromPicture(p);
}

class RenderSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::SetSize(100, 200);
        cameraObject_ = world_.CreateObject("Main Camera");
        cameraObject_->SetTag("MainCamera");
        cameraObject_->transform().SetPosition({0.f, 0.f, -10.f});
        camera_ = cameraObject_->AddComponent<Camera>();
        camera_->orthographicSize = 1.f;  // 100 px a unit on a 100 x 200 target
        target_ = Renderer::CreateHeadless(100, 200);
    }
    void TearDown() override {
        // These settings outlive the fixture, so a size or layer list left behind would change the
        // tests that run later.
        Screen::SetSize(1080, 1920);
        SortingLayers::Reset();
    }
    SpriteRenderer* AddSprite(const char* name, Color32 c, Vec3 at, int order = 0,
                              const char* layer = "Default") {
        GameObject* o = world_.CreateObject(name);
        o->transform().SetPosition(at);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetSprite(Square(c));
        s->sortingOrder = order;
        s->sortingLayerName = layer;
        return s;
    }
    // Pixel at a world point, read from a fresh frame.
    Color32 At(float x, float y) {
        RenderSystem::Default().RenderFrame(world_, *target_);
        const Vec3 s = camera_->WorldToScreen({x, y, 0.f});
        // Screen y counts up from the bottom while picture rows count down from the top, hence the
        // flip. The world origin maps to screen (50, 100) and is read from row 199 - 100 = 99.
        return target_->ReadPixels().GetPixel(static_cast<int>(s.x), 199 - static_cast<int>(s.y));
    }

    World world_;
    GameObject* cameraObject_ = nullptr;
    Camera* camera_ = nullptr;
    std::unique_ptr<Renderer> target_;
};

}  // namespace

TEST_F(RenderSystemTest, CameraMapsScreenAndWorld) {
    cameraObject_->transform().SetPosition({3.f, -2.f, -10.f});
    camera_->orthographicSize = 5.f;
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(camera_->ScreenToWorld(Screen::center()), Vec3(3.f, -2.f, 0.f)) << "centre maps to the camera";
    // orthographicSize is half the view height, so with the camera at y = -2 the top edge is at -2
    // + 5 = 3.
    EXPECT_EQ(camera_->WorldToScreen({3.f, 3.f, 7.f}), Vec3(540.f, 1920.f, 7.f)) << "top edge, z kept";
    const Rect view = camera_->ViewRect();
    EXPECT_FLOAT_EQ(view.h, 10.f);
    EXPECT_FLOAT_EQ(view.w, 10.f * 1080.f / 1920.f);
    for (const Vec3 p : {Vec3(0.f, 0.f, 0.f), Vec3(-4.25f, 7.5f, 1.f), Vec3(1e3f, -1e3f, -3.f)}) {
        const Vec3 back = camera_->ScreenToWorld(camera_->WorldToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        EXPECT_EQ(back.z, p.z);
    }
}

// With a reference shape, a taller screen sees the same width and more height; a wider one the same
// height and more width.
TEST_F(RenderSystemTest, CameraKeepsTheReferenceWidthOnTallScreens) {
    camera_->orthographicSize = 9.6f;
    camera_->referenceAspect = 1080.f / 1920.f;
    struct Case {
        int w, h;
        float viewW, viewH;
    } cases[] = {{540, 960, 10.8f, 19.2f}, {1080, 2400, 10.8f, 24.f}, {1200, 1600, 14.4f, 19.2f}};
    // The reference view is 19.2 high and 19.2 * 1080 / 1920 = 10.8 wide. At 1080 x 2400 the width
    // stays and the height grows to 10.8 * 2400 / 1080 = 24. At 1200 x 1600 the height stays and
    // the width grows to 19.2 * 1200 / 1600 = 14.4.
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        const Rect view = camera_->ViewRect();
        EXPECT_NEAR(view.w, c.viewW, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(view.h, c.viewH, 1e-3f) << c.w << "x" << c.h;
    }
    Screen::SetSize(1080, 1920);
}

TEST_F(RenderSystemTest, MainCameraIsTheTaggedOneElseTheFirst) {
    GameObject* other = world_.CreateObject("Other");
    Camera* second = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world_), camera_);
    cameraObject_->SetTag("Untagged");
    other->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(world_), second);
    // A disabled camera is passed over even when tagged, so the choice falls back to the first
    // one, which no longer has the tag.
    second->SetEnabled(false);
    EXPECT_EQ(Camera::Main(world_), camera_);
}

TEST_F(RenderSystemTest, SortsByLayerThenOrderWhateverTheCreationOrder) {
    // Same layer: the higher order wins whichever was made first.
    for (bool redFirst : {true, false}) {
        World& w = world_;
        std::vector<GameObject*> made;
        if (redFirst) made.push_back(&AddSprite("red", kRed, {}, 10)->gameObject());
        made.push_back(&AddSprite("blue", kBlue, {}, 0)->gameObject());
        if (!redFirst) made.push_back(&AddSprite("red", kRed, {}, 10)->gameObject());
        EXPECT_EQ(At(0.f, 0.f), kRed) << "red made first: " << redFirst;
        for (GameObject* o : made) w.Destroy(o);
        // A frame runs after the destroy calls so that the next round starts without this round's
        // sprites.
        w.Frame(0.f);
    }
    // A later layer covers any order of an earlier one; equal keys keep creation order.
    AddSprite("back", kRed, {}, 500, "Background");
    AddSprite("front", kBlue, {}, -5, "Center1");
    EXPECT_EQ(At(0.f, 0.f), kBlue);
    AddSprite("tie", kRed, {}, -5, "Center1");
    EXPECT_EQ(At(0.f, 0.f), kRed);
    EXPECT_EQ(At(0.f, 0.9f), kSpace) << "clear to the space background outside sprites";
}

TEST_F(RenderSystemTest, SpritePoseTintAndVisibility) {
    SpriteRenderer* s = AddSprite("s", kRed, {0.3f, 0.f, 0.f});
    s->transform().SetLocalScale({0.2f, 2.f, 1.f});  // 0.2 x 2 units
    EXPECT_EQ(At(0.3f, 0.9f), kRed);
    // The sprite is centred on x = 0.3 with a half width of 0.1, so 0.45 lies just outside it.
    EXPECT_EQ(At(0.45f, 0.f), kSpace);
    s->transform().SetEulerZ(90.f);  // now 2 x 0.2
    // After the turn it spans x from -0.7 to 1.3, which takes in -0.45, and only 0.1 to each side
    // in y.
    EXPECT_EQ(At(-0.45f, 0.f), kRed);
    EXPECT_EQ(At(0.3f, 0.5f), kSpace);
    s->color = Color(0.f, 1.f, 1.f, 1.f);  // tint multiplies
    // Red times cyan leaves no channel lit, so the result is opaque black, which differs from the
    // background colour.
    EXPECT_EQ(At(0.3f, 0.f), (Color32{0, 0, 0, 255}));

    EXPECT_TRUE(s->IsVisibleFrom(*camera_));
    s->transform().SetPosition({5.f, 0.f, 0.f});
    EXPECT_FALSE(s->IsVisibleFrom(*camera_));
    s->transform().SetPosition({0.f, 0.f, 0.f});
    s->gameObject().SetLayer(3);
    camera_->cullingMask = ~ObjectLayers::Bit(3);
    EXPECT_FALSE(s->IsVisibleFrom(*camera_));
}

TEST_F(RenderSystemTest, MaskClipsOnlyItsLayerAndOrderRange) {
    SpriteRenderer* inRange = AddSprite("masked", kRed, {0.f, 0.5f, 0.f}, 4, "Center1");
    inRange->transform().SetLocalScale({1.f, 0.5f, 1.f});
    SpriteRenderer* outside = AddSprite("free", kBlue, {0.f, -0.5f, 0.f}, 6, "Center1");
    outside->transform().SetLocalScale({1.f, 0.5f, 1.f});
    GameObject* m = world_.CreateObject("mask");
    m->transform().SetPosition({-0.25f, 0.f, 0.f});
    auto* mask = m->AddComponent<SpriteMask>();
    // Centred on x = -0.25, the mask covers x from -0.5 to 0, the left half of the red sprite.
    mask->size = {0.5f, 2.f};
    mask->sortingLayerName = "Center1";
    mask->rangeFrom = 3;
    // The upper end belongs to the range: the red sprite has order 4 and must be clipped.
    mask->rangeTo = 4;

    EXPECT_EQ(At(-0.25f, 0.5f), kRed) << "inside the mask";
    EXPECT_EQ(At(0.25f, 0.5f), kSpace) << "clipped";
    EXPECT_EQ(At(0.25f, -0.5f), kBlue) << "order 6 is outside the range";
    inRange->sortingLayerName = "Foreground";
    EXPECT_EQ(At(0.25f, 0.5f), kRed) << "another layer is not masked";
    inRange->sortingLayerName = "Center1";
    mask->size = {0.f, 0.f};
    EXPECT_EQ(At(-0.25f, 0.5f), kSpace) << "an empty mask shows nothing, not everything";
    mask->SetEnabled(false);
    EXPECT_EQ(At(0.25f, 0.5f), kRed);
}

TEST_F(RenderSystemTest, LayerPictureSeesOnlyItsLayerAndLeavesNothing) {
    const int shot = ObjectLayers::NameToLayer("Shot");
    ASSERT_EQ(shot, 9);
    SpriteRenderer* planet = AddSprite("planet", kRed, {20.f, 30.f, 0.f});
    planet->gameObject().SetLayer(shot);
    planet->transform().SetLocalScale({2.f, 2.f, 1.f});  // 2 units: half the 4-unit view
    AddSprite("ship", kBlue, {20.5f, 30.f, 0.f}, 100)->transform().SetLocalScale({0.5f, 0.5f, 1.f});

    const size_t components = world_.componentCount();
    // The picture shows 4 units across 512 pixels, or 128 pixels per unit, so the planet fills
    // pixels 128 to 384. Pixel 320 is 0.5 units right of the centre, exactly where the ship sits
    // in front.
    const Picture p = RenderSystem::Default().RenderLayerToPicture(world_, "Shot", 20.f, 30.f, 2.f);
    ASSERT_EQ(p.Width(), 512);
    ASSERT_EQ(p.Height(), 512);
    EXPECT_EQ(p.GetPixel(256, 256), kRed);
    EXPECT_EQ(p.GetPixel(320, 256), kRed) << "the other layer's ship is not in the picture";
    EXPECT_EQ(p.GetPixel(10, 10).a, 0) << "transparent around the layer";
    // Neither an extra component nor another main camera may remain in the world after the picture
    // is taken.
    EXPECT_EQ(world_.componentCount(), components);
    EXPECT_EQ(Camera::Main(world_), camera_);
    EXPECT_TRUE(RenderSystem::Default().RenderLayerToPicture(world_, "NoSuchLayer", 0, 0, 1).Empty());
}

TEST_F(RenderSystemTest, OverlaysDrawAfterTheWorldInOrderAndScreenshotsSave) {
    AddSprite("s", kRed, {});
    auto& system = RenderSystem::Default();
    std::vector<int> calls;
    const int a = system.AddOverlay([&](Renderer& r) {
        calls.push_back(1);
        // Overlay rectangles are in target pixels, so this covers the left half of the picture and
        // leaves the sprite visible on the right.
        r.FillRect({0, 0, 50, 200}, Color(0, 0, 1));
    });
    const int b = system.AddOverlay([&](Renderer&) { calls.push_back(2); });
    const Picture shot = Screenshot::Capture(world_, system, 100, 200);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(shot.GetPixel(25, 100), kBlue);
    EXPECT_EQ(shot.GetPixel(75, 100), kRed);
    const test_support::TestFolder dir("render-shot");
    EXPECT_TRUE(Screenshot::SavePng(world_, system, 100, 200, (dir / "shot.png").string()));
    // A missing folder is reported by returning false, not by throwing.
    EXPECT_FALSE(Screenshot::SavePng(world_, system, 100, 200, (dir / "no/dir/x.png").string()));
    // The overlays capture the local calls vector by reference and the default system outlives
    // this test, so they must be removed before it returns. Otherwise a later frame would write
    // through a dead reference.
    system.RemoveOverlay(a);
    system.RemoveOverlay(b);
}
