/*
 * Builds the asteroid gallery, one of the arcade's screens: the world objects of the game, its
 * interface and the template for its asteroids. The builder registers the template, makes the
 * hidden root and its children, hands them to an AsteroidMinigame on that root, and attaches a
 * canvas that is shown with the screen. Fire goes to the minigame through a handle, and Back
 * leaves as one leaves a department. The template's name and the minigame's asteroidResource must
 * stay the same string.
 */
#include <cmath>
#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SafeArea.h"
#include "engine/util/Picture.h"
#include "engine/world2d/CircleCollider2D.h"
#include "game/agency/departments/DepartmentNavigation.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/audio/AudioSource.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/effects/ImageBlink.h"
#include "game/presentation/effects/RawImageBlink.h"
#include "game/presentation/effects/SpriteMaskRangeFixer.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/rockets/minigames/AsteroidGallery.h"
#include "game/rockets/minigames/AsteroidMinigame.h"
#include "game/rockets/minigames/AsteroidSpin.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/build/WorldBuilder.h"
#include "scenes/main/ArcadeScreen.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

constexpr sa::Vec3 kGalleryAt{kArcadeX, 0.f, 0.f};
// The asteroids' way across the sky, from off the left edge to off the right, through the aim.
constexpr sa::Vec3 kBegin{-7.f, 3.6f, 0.f}, kEnd{7.f, 1.4f, 0.f}, kAim{0.f, 2.5f, 0.f};
constexpr float kAsteroidScale = 0.6f;  // 200 px art: 1.2 units across

// An asteroid: tagged and on the shots' physics layer; its first child is the hit mark, hidden until
// a hit and drawn only within the asteroid's own box.
sa::GameObject* MakeAsteroid(sa::World& world, sa::GameObject* parent) {
    sa::GameObject* a = world.CreateObject("Asteroid", parent);
    a->SetLayer(game::AsteroidGallery::kAsteroidLayer);
    sa::SpriteRenderer* rock = Sprite(a, "arcade_asteroid", 0, kAsteroidScale);
    // In the asteroid's own units: 0.85 * 0.6 = 0.51 in the world, a little inside the picture's
    // half width of 0.6.
    a->AddComponent<sa::CircleCollider2D>()->SetRadius(0.85f);
    a->AddComponent<game::MultiTag>()->tags = {game::AsteroidGallery::kAsteroidTag};
    a->AddComponent<game::AsteroidSpin>()->degreesPerSecond = 0.6f;
    sa::GameObject* hit = world.CreateObject("Hit", a);
    hit->transform().SetLocalPosition({0.25f, -0.2f, 0.f});
    hit->transform().SetLocalScale({0.6f, 0.6f, 1.f});
    auto* mark = hit->AddComponent<sa::SpriteRenderer>();
    mark->SetSprite("arcade_hit");
    // The renderer is off but the object stays active, so enabling the renderer alone shows the
    // mark.
    mark->SetEnabled(false);
    auto* mask = a->AddComponent<sa::SpriteMask>();
    // Local units again: 2 * 0.6 = 1.2, the full width of the asteroid's picture.
    mask->size = {2.f, 2.f};
    auto* fixer = a->AddComponent<game::SpriteMaskRangeFixer>();
    fixer->sortingLayerName = "Center1";
    fixer->renderers = {sa::Handle<sa::SpriteRenderer>(rock), sa::Handle<sa::SpriteRenderer>(mark)};
    fixer->masks = {sa::Handle<sa::SpriteMask>(mask)};
    return a;
}

// The signal lamp by the title: a small round picture drawn here, breathing.
sa::Picture SignalPicture() {
    constexpr int kSize = 48;
    sa::Picture p(kSize, kSize);
    const float c = (kSize - 1) / 2.f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distance from the centre as a share of the radius: near 0 in the middle, 1 at the
            // rim and about 1.41 in the corners, which are skipped and keep the new picture's
            // pixels.
            const float d = std::hypot(x - c, y - c) / c;
            if (d > 1.f) continue;
            // Red stays full while green falls from nearly 255 in the middle to about 102 at the
            // rim, 255 * (1 - 0.6), and blue is a third of green: yellow inside, orange outside.
            const auto glow = static_cast<std::uint8_t>(255.f * (1.f - 0.6f * d));
            p.SetPixel(x, y, {255, glow, static_cast<std::uint8_t>(glow / 3), 255});
        }
    return p;
}

sa::GameObject* BuildGalleryUi(sa::World& world, game::AsteroidMinigame* gallery) {
    sa::GameObject* canvas = MakeCanvas(world, "GalleryUi", 30);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    sa::GameObject* head = MakeRect(safe, "Head", anchor::kTop, {0.f, -440.f}, {1016.f, 190.f});
    AddImage(head, palette::kPanel, "panel", 64.f);
    // Moved 30 to the right to clear the lamp: in the head's 1016 the title begins at 508 + 30 -
    // 430 = 108, and the lamp ends at 36 + 48 = 84.
    AddLabel(MakeRect(head, "Title", anchor::kTop, {30.f, -14.f}, {860.f, 80.f}), "Asteroid gallery",
             type::kHeading, palette::kText, true)
        ->gameObject()
        .AddComponent<game::TextTranslater>();
    AddLabel(MakeRect(head, "Hint", anchor::kBottom, {0.f, 14.f}, {960.f, 80.f}),
             "Fire when an asteroid is under the cross-hair.", type::kSmall, palette::kTextSecondary)
        ->gameObject()
        .AddComponent<game::TextTranslater>();
    sa::GameObject* lamp = MakeRect(head, "Signal", anchor::kTopLeft, {36.f, -30.f}, {48.f, 48.f});
    lamp->AddComponent<sa::RawImage>()->SetPicture(SignalPicture());
    lamp->AddComponent<game::RawImageBlink>()->speed = 160.f;

    // The fire button glows to be found: a halo breathing under it.
    sa::GameObject* halo = MakeRect(safe, "FireHalo", anchor::kBottom, {0.f, 232.f}, {520.f, 200.f});
    AddImage(halo, palette::kPrimary.WithAlpha(0.5f), "ring", 60.f);
    auto* glow = halo->AddComponent<game::ImageBlink>();
    glow->min = 40.f;
    glow->max = 200.f;
    glow->speed = 120.f;
    // Sits in the middle of the halo: 460 by 152 inside 520 by 200 leaves a rim of 30 at the sides
    // and 24 above and below, so moving or resizing one means changing the other.
    game::PressButton* fire = MakePressButton(safe, "Fire", "Fire", anchor::kBottom, {0.f, 256.f}, {460.f, 152.f});
    fire->gameObject().Find("Text")->AddComponent<game::TextTranslater>();
    sa::Handle<game::AsteroidMinigame> ref(gallery);
    fire->onClick.AddListener([ref] {
        if (game::AsteroidMinigame* g = ref.get()) g->Fire();
    });
    game::PressButton* back =
        MakePressButton(safe, "Back", "Back", anchor::kBottomLeft, {32.f, 264.f}, {240.f, 132.f}, false);
    back->gameObject().Find("Text")->AddComponent<game::TextTranslater>();
    // The same call serves here because MakeArcadeScreen adds the root to the navigation's
    // department scenes when it finds a navigation.
    back->onClick.AddListener([] { game::DepartmentNavigation::LeaveDepartment(); });
    return canvas;
}

void BuildAsteroidGallery(sa::World& world) {
    sa::Templates::Default().Register("Asteroid", MakeAsteroid);

    sa::GameObject* root = MakeArcadeScreen(world, "AsteroidGallery", kGalleryAt);
    // Positions are relative to the root, which stands at x = 2000, so the whole gallery moves
    // with kGalleryAt.
    auto place = [&](const char* name, sa::Vec3 at) {
        sa::GameObject* o = world.CreateObject(name, root);
        o->transform().SetLocalPosition(at);
        return o;
    };
    sa::GameObject* begin = place("Begin", kBegin);
    sa::GameObject* end = place("End", kEnd);
    sa::GameObject* asteroids = place("Asteroids", {0.f, 0.f, 0.f});
    // The aim is the middle of the way: (-7 + 7) / 2 = 0 and (3.6 + 1.4) / 2 = 2.5. Changing
    // kBegin or kEnd means checking kAim again, and SkyWindow below, which stands at the same
    // point.
    sa::GameObject* aim = place("CrossHair", kAim);
    sa::SpriteRenderer* crossHair = Sprite(aim, "arcade_crosshair", 0);
    crossHair->sortingLayerName = "Foreground";
    Sprite(place("Cannon", {0.f, -3.3f, 0.f}), "arcade_cannon", 5);
    sa::GameObject* sky = place("SkyWindow", {0.f, 2.5f, 0.f});

    auto* gallery = root->AddComponent<game::AsteroidMinigame>();
    gallery->begin = begin->handle();
    gallery->end = end->handle();
    gallery->crossHair = sa::Handle<sa::SpriteRenderer>(crossHair);
    gallery->mask = sky->handle();
    gallery->asteroidResource = "Asteroid";
    gallery->asteroidLayer = asteroids->handle();
    auto* shot = root->AddComponent<game::AudioSource>();
    shot->clipName = "sound_laser";
    gallery->shotSound = sa::Handle<game::AudioSource>(shot);

    // The minigame must exist by now, because the fire button takes a handle to it.
    AttachArcadeCanvas(root, BuildGalleryUi(world, gallery));
}

const bool kRegistered = MainSceneParts::Add({"AsteroidGallery", order::kWorld + 1, BuildAsteroidGallery});

}  // namespace

}  // namespace scenes
