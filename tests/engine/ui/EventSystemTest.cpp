/*
 * Checks where a pointer's press, drag and release end up: at a widget, or at the world surface
 * when no widget takes the press. Tests place elements at known points, send input through the
 * scene's helpers and compare click counts or a log of what was received. The element that takes a
 * press keeps that pointer until release, so several tests press in one place and lift in another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IWorldPointer.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UiScene.h"

namespace sa::test {
namespace {

using EventSystemTest = UiScene;

// Records what the world surface receives, tagged with its name, into a shared log.
class WorldProbe : public Component, public IWorldPointer {
  public:
    std::string name = "world";
    // Not owned, and Add uses it unchecked, so it must be set before the first event. Probes
    // sharing one log also record the order between them.
    std::vector<std::string>* log = nullptr;
    void OnWorldPress(int id, Vec2) override { Add("press", id); }
    void OnWorldDrag(int id, Vec2, Vec2 d) override { Add("drag " + std::to_string(int(d.x)), id); }
    void OnWorldRelease(int id, Vec2, Vec2) override { Add("release", id); }

  private:
    void Add(const std::string& what, int id) {
        log->push_back(name + " " + what + " #" + std::to_string(id));
    }
};

// A widget that records its release and drags.
class UpProbe : public Image, public IPointerUpHandler, public IDragHandler {
  public:
    int ups = 0;
    std::vector<Vec2> drags;
    void OnPointerUp(const PointerEvent&) override { ++ups; }
    void OnDrag(const PointerEvent& e) override { drags.push_back(e.delta); }
};

TEST_F(EventSystemTest, ATapClicksOnlyTheTopmostAvailableButton) {
    // Two buttons on the same spot; the later sibling is drawn on top.
    int under = 0, over = 0;
    MakeButton("Under", {540.f, 960.f}, {300.f, 150.f}, under);
    Button* top = MakeButton("Over", {540.f, 960.f}, {300.f, 150.f}, over);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        // Clicks expected from a single tap; 0 and 0 means something took the tap without passing
        // it on.
        int wantUnder, wantOver;
    } cases[] = {
        {"both shown", [] {}, 0, 1},
        {"top button hidden", [&] { top->gameObject().SetActive(false); }, 1, 0},
        {"top button disabled: swallows the tap", [&] { top->SetInteractable(false); }, 0, 0},
        {"top button in a non-interactable group",
         [&] { top->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false); }, 0, 0},
        {"top button lets touches through",
         [&] { top->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, 1, 0},
        {"top image not a raycast target, but the button still is",
         [&] { top->gameObject().GetComponent<Image>()->SetRaycastTarget(false); }, 0, 1},
        {"covered by a panel background",
         [&] {
             // Created after the buttons under the same canvas, so it is drawn over them; an image
             // takes the touch even with no button on it.
             Box("Cover", {540.f, 960.f}, {1080.f, 400.f})->AddComponent<Image>();
         },
         0, 0},
        {"covered by a label (labels let touches pass)",
         [&] {
             Box("Caption", {540.f, 960.f}, {1080.f, 400.f})->AddComponent<Label>("hello");
         },
         0, 1},
        {"covered by a higher canvas",
         [&] {
             GameObject* c2 = world.CreateObject("Popup");
             c2->AddComponent<Canvas>()->SetSortingOrder(5);
             Box("Dim", {540.f, 960.f}, {1080.f, 1920.f}, c2)->AddComponent<Image>();
             // Raising the buttons' canvas to 1 still leaves it below the popup's 5, so the
             // full-screen image takes the tap.
             canvas->SetSortingOrder(1);
         },
         0, 0},
        {"the higher canvas moved below at run time",
         [&] {
             GameObject* c2 = world.CreateObject("Popup");
             c2->AddComponent<Canvas>()->SetSortingOrder(5);
             Box("Dim", {540.f, 960.f}, {1080.f, 1920.f}, c2)->AddComponent<Image>();
             // The order drops from 5 to -1 after the image is in place, below the buttons' canvas
             // at 0, so sorting must follow the change.
             c2->GetComponent<Canvas>()->SetSortingOrder(-1);
         },
         0, 1},
    };
    for (const auto& c : cases) {
        under = over = 0;
        top->gameObject().SetActive(true);
        top->SetInteractable(true);
        // A group left from an earlier case would keep blocking the button or letting touches
        // through, and spoil the cases after it.
        for (auto* g : top->gameObject().GetComponents<CanvasGroup>())
            top->gameObject().RemoveComponentImmediate(g);
        top->gameObject().GetComponent<Image>()->SetRaycastTarget(true);
        canvas->SetSortingOrder(0);
        for (const char* extra : {"Popup", "Canvas/Cover", "Canvas/Caption"}) {
            if (GameObject* o = world.FindPath(extra)) world.Destroy(o);
        }
        // This frame comes between clean-up and arrangement, so the covers just destroyed are gone
        // before the next case adds its own under the same names.
        Frame();
        c.arrange();
        Tap({540.f, 960.f});
        EXPECT_EQ(under, c.wantUnder) << c.what;
        EXPECT_EQ(over, c.wantOver) << c.what;
    }
}

TEST_F(EventSystemTest, ReleaseGoesToThePressedElementAndClicksOnlyOverIt) {
    int clicks = 0, other = 0;
    Button* b = MakeButton("Button", {300.f, 300.f}, {200.f, 200.f}, clicks);
    MakeButton("Other", {800.f, 300.f}, {200.f, 200.f}, other);
    auto* probe = Box("Probe", {540.f, 1500.f}, {200.f, 200.f})->AddComponent<UpProbe>();

    Press({300.f, 300.f});
    EXPECT_TRUE(b->pressed());
    MoveTo({800.f, 300.f});  // slide onto the other button and lift there
    // The first button spans x 200 to 400 and the other 700 to 900. Neither clicks, because a
    // click needs press and release on the same element.
    Release({800.f, 300.f});
    EXPECT_FALSE(b->pressed());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(other, 0);

    Press({300.f, 300.f});
    MoveTo({800.f, 300.f});
    MoveTo({300.f, 310.f});  // and back: the click still counts
    Release({300.f, 310.f});
    EXPECT_EQ(clicks, 1);

    Press({540.f, 1500.f});
    // The probe spans x 440 to 640, so this lift is well outside, yet the pressed element must
    // still hear it.
    Release({100.f, 100.f});  // far away
    EXPECT_EQ(probe->ups, 1);

    // Pressed and lifted between two frames (a fast tap): still one click.
    Input::Get().Press(0, {300.f, 300.f});
    Input::Get().Release(0, {300.f, 300.f});
    // Press and release were both queued before any frame ran. The count stood at 1, so 2 means
    // the tap was neither lost nor doubled.
    Frame();
    Frame();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, PressesNoWidgetTakesGoToTheWorldAndTheTapSurfaceHearsTheReleaseFirst) {
    std::vector<std::string> log;
    GameObject* w = world.CreateObject("World");
    auto* swipe = w->AddComponent<WorldProbe>();
    swipe->name = "swipe";
    swipe->log = &log;
    auto* taps = w->AddComponent<WorldProbe>();
    taps->name = "taps";
    taps->log = &log;
    // The swipe probe is registered first, yet the log below expects the taps probe first: the
    // order comes from the handler's role, not from registration.
    events->worldInput().AddListener(swipe);
    events->SetWorldHandler(taps);
    int clicks = 0;
    MakeButton("Button", {540.f, 960.f}, {200.f, 200.f}, clicks);

    Press({100.f, 100.f});
    MoveTo({130.f, 100.f});
    Release({130.f, 100.f});
    EXPECT_EQ(log, (std::vector<std::string>{"taps press #0", "swipe press #0", "taps drag 30 #0",
                                             "swipe drag 30 #0", "taps release #0", "swipe release #0"}));
    log.clear();

    Tap({540.f, 960.f});  // on the button: the world hears nothing
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.empty());

    // Two fingers: one on the button, one on the world, each routed on its own.
    Press({540.f, 960.f}, 0);
    Press({100.f, 1800.f}, 1);
    // The answer is kept per pointer id, so the finger on the button does not claim the one on the
    // world.
    EXPECT_TRUE(events->IsOverUi(0));
    EXPECT_FALSE(events->IsOverUi(1));
    Release({100.f, 1800.f}, 1);
    Release({540.f, 960.f}, 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"taps press #1", "swipe press #1", "taps release #1",
                                             "swipe release #1"}));

    // A destroyed handler is dropped, not called.
    log.clear();
    // The event system is not told of the removal. The remaining listener must still get its press
    // and release, and a tap without movement logs no drag.
    w->RemoveComponentImmediate(taps);
    Tap({100.f, 100.f});
    EXPECT_EQ(log, (std::vector<std::string>{"swipe press #0", "swipe release #0"}));
}

TEST_F(EventSystemTest, AClickThatDestroysItsButtonOrSwitchesRoutingOffIsSafe) {
    int clicks = 0;
    Button* b = MakeButton("Close", {540.f, 960.f}, {200.f, 200.f}, clicks);
    b->onClick.AddListener([&] {
        // This runs while the tap is still being delivered, so the button and the event system's
        // own object are both taken away in the middle of the click.
        world.Destroy(&b->gameObject());
        events->gameObject().SetActive(false);
    });
    Tap({540.f, 960.f});
    EXPECT_EQ(clicks, 1);
    Frame();
    EXPECT_EQ(world.FindPath("Canvas/Close"), nullptr);
}

// Small art keeps a finger-sized target: a tap beside a 60-unit button but within 132 units of its
// centre reaches it; beyond that it does not, and the element's own rect still counts when larger.
TEST_F(EventSystemTest, MinimumHitSizeGrowsTheTargetAboutItsCentre) {
    int clicks = 0;
    Button* small = MakeButton("Small", {300.f, 300.f}, {60.f, 60.f}, clicks);
    // The button spans x 270 to 330, so a tap at 350 misses it by 20.
    Tap({300.f + 50.f, 300.f});
    EXPECT_EQ(clicks, 0);
    // Half of 132 goes to each side of the centre, so the target now spans 234 to 366 on both
    // axes. That takes in x 350 and y 235 but leaves out x 370.
    small->gameObject().GetComponent<Image>()->SetMinHitSize({132.f, 132.f});
    struct Case {
        Vec2 at;
        int clicks;
    } cases[] = {{{350.f, 300.f}, 1}, {{300.f, 235.f}, 1}, {{370.f, 300.f}, 0}, {{300.f, 300.f}, 1}};
    for (const Case& c : cases) {
        clicks = 0;
        Tap(c.at);
        EXPECT_EQ(clicks, c.clicks) << c.at.x << "," << c.at.y;
    }
}

}  // namespace
}  // namespace sa::test
