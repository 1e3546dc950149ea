/*
 * Runs the small components that sit on panels and buttons inside a world stepped by hand, and
 * checks what they leave on their objects: scale, colour, sprite, and the enabled and active
 * flags. Some react at once, to an enable or a direct call; others, such as GroupButton and
 * ActionOnDetailSwitch, get a frame to pick up a change before the test looks. Two things are
 * shared between objects: the choice kept in Player's store and the static DetailSwitcher::VIEW,
 * which the fixture sets to true around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/world2d/BoxCollider2D.h"
#include "game/core/PlayerTestStore.h"
#include "game/core/store/Player.h"
#include "game/presentation/panels/ActionOnDetailSwitch.h"
#include "game/presentation/panels/DetailSwitcher.h"
#include "game/presentation/panels/DialogAnimation.h"
#include "game/presentation/panels/EventOnDisable.h"
#include "game/presentation/panels/EventOnEnable.h"
#include "game/presentation/panels/GroupButton.h"
#include "game/presentation/panels/Opt_CompDisableOnStart.h"
#include "game/presentation/effects/ShrinkAnimation.h"

namespace game {
namespace {

// VIEW is static and outlives the world, so a test ending with it false would start the next one
// with details hidden. Both hooks set it while the store is up.
class PanelComponents : public test::PlayerTestStore {
  protected:
    void SetUp() override {
        test::PlayerTestStore::SetUp();
        DetailSwitcher::VIEW = true;
    }
    void TearDown() override {
        DetailSwitcher::VIEW = true;
        test::PlayerTestStore::TearDown();
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    sa::World world;
};

// The size to return to has to be the 2 seen before the first pop. If reopening took the shrunken
// 1.9 as the size, the peak would be 2.0 and the rest 1.9 instead of 2.1 and 2.
TEST_F(PanelComponents, DialogPopsInPastItsSizeAndSettlesEvenWhenClosedDuringItsDelay) {
    world.SetFixedDeltaTime(0.01f);
    sa::GameObject* panel = world.CreateObject("Panel");
    panel->transform().SetLocalScale({2.f, 2.f, 1.f});
    auto* pop = panel->AddComponent<DialogAnimation>();
    pop->delay = 0.05f;
    // Adding to an active object enables the component before its fields can be set, so the panel
    // is toggled to run the pop again with the delay in place.
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_NEAR(panel->transform().localScale().x, 1.9f, 1e-6f);  // its size - 0.1
    EXPECT_NEAR(panel->transform().localScale().z, 0.9f, 1e-6f);

    world.Frame(0.02f);  // closed during the delay
    panel->SetActive(false);
    panel->SetActive(true);
    float largest = 0.f;
    for (int i = 0; i < 60; ++i) {
        world.Frame(0.01f);
        largest = std::max(largest, panel->transform().localScale().x);
    }
    EXPECT_NEAR(largest, 2.1f, 1e-5f);  // grew to its size + 0.1
    EXPECT_EQ(panel->transform().localScale(), sa::Vec3(2.f, 2.f, 1.f));
    EXPECT_TRUE(pop->start);
}

// The buttons share a choiceKey, and each compares its id with the string stored there. Nothing is
// stored at first, which reads as empty, so the button with the empty id is the one coloured.
TEST_F(PanelComponents, ChoiceButtonsShowOneChosenColourOnceOneWasPressed) {
    const sa::Color on = sa::Color::Hex(0x00FF00), off = sa::Color::Hex(0x333333);
    std::vector<GroupButton*> group;
    for (const char* id : {"Planet", "Flat Earth", ""}) {
        sa::GameObject* o = world.CreateObject(id);
        o->AddComponent<sa::Image>();
        auto* g = o->AddComponent<GroupButton>();
        g->id = id;
        g->choiceKey = "prop_choice_theme";
        g->choosedColor = on;
        g->notChoosedColor = off;
        group.push_back(g);
    }
    auto colour = [](GroupButton* g) { return g->gameObject().GetComponent<sa::Image>()->color(); };
    world.Frame(0.02f);
    world.Frame(0.02f);
    EXPECT_EQ(colour(group[0]), off);
    EXPECT_EQ(colour(group[1]), off);
    EXPECT_EQ(colour(group[2]), on) << "an empty id matches the absent choice";

    // Only the pressed button is called; the third one turns back because it finds another id in
    // the store on the next frame.
    group[1]->Choose();
    world.Frame(0.02f);
    EXPECT_EQ(Player::GetString("prop_choice_theme", ""), "Flat Earth");
    EXPECT_EQ(colour(group[0]), off);
    EXPECT_EQ(colour(group[1]), on);
    EXPECT_EQ(colour(group[2]), off);
}

// The component's own default delay is used: still running after 0.3 s hidden, over after 0.6 s.
// Hiding the holder must neither stop the countdown nor finish it early.
TEST_F(PanelComponents, ListedComponentsGoOffAfterTheDelayEvenIfTheHolderIsHidden) {
    for (bool destroy : {false, true}) {
        sa::GameObject* o = world.CreateObject("Intro");
        auto* a = o->AddComponent<EventOnEnable>();
        auto* off = o->AddComponent<Opt_CompDisableOnStart>();
        off->components.push_back(sa::Handle<sa::Component>(a));
        off->destroy = destroy;
        // In the destroying pass `a` dangles at the end, so only the handle, which then gives
        // null, may be asked.
        sa::Handle<EventOnEnable> h(a);
        world.Frame(0.1f);  // started
        o->SetActive(false);
        Frames(3, 0.1f);
        ASSERT_TRUE(h.get());
        EXPECT_TRUE(a->enabled());
        Frames(3, 0.1f);
        if (destroy)
            EXPECT_FALSE(h.get());
        else
            EXPECT_FALSE(a->enabled());
    }
}

// The listeners are added after the components were first enabled, so that enabling is not counted
// and two rounds of off and on give exactly 2 each.
TEST_F(PanelComponents, EnableAndDisableEventsRunEachTime) {
    sa::GameObject* o = world.CreateObject("Panel");
    int shown = 0, hidden = 0;
    o->AddComponent<EventOnEnable>()->eventOnEnable.AddListener([&] { ++shown; });
    o->AddComponent<EventOnDisable>()->eventOnDisable.AddListener([&] { ++hidden; });
    for (int i = 0; i < 2; ++i) {
        o->SetActive(false);
        o->SetActive(true);
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(hidden, 2);
}

TEST_F(PanelComponents, DetailButtonFlipsTheViewAndBlinksWhileDetailsAreHidden) {
    sa::GameObject* button = world.CreateObject("Details");
    auto* img = button->AddComponent<sa::Image>();
    auto* blink = button->AddComponent<EventOnEnable>();  // any component stands in for the blinker
    auto* sw = button->AddComponent<DetailSwitcher>();
    sw->image = sa::Handle<sa::Image>(img);
    sw->view = "details_on";
    sw->notView = "details_off";
    sw->imageBlink = sa::Handle<sa::Component>(blink);
    img->SetColor(sa::Color{0.2f, 0.4f, 0.6f, 0.3f});

    sw->Switch();
    EXPECT_FALSE(DetailSwitcher::VIEW);
    EXPECT_EQ(img->sprite(), "details_off");
    EXPECT_TRUE(blink->enabled());
    sw->Switch();
    EXPECT_TRUE(DetailSwitcher::VIEW);
    EXPECT_EQ(img->sprite(), "details_on");
    // After both switches the red, green and blue are as set above, while the alpha has gone from
    // 0.3 to 178 / 255, about 0.7.
    EXPECT_EQ(img->color(), (sa::Color{0.2f, 0.4f, 0.6f, 178.f / 255.f}));
    EXPECT_FALSE(blink->enabled());
}

TEST_F(PanelComponents, DetailsSwitchOffAtOnceOrAfterShrinkingAndComeBack) {
    struct Case {
        const char* name;
        bool shrink, shrinkChildren;
        bool offBeforeFinish;  // switched off before any shrink finishes
    };
    const Case cases[] = {
        {"Plain", false, false, true},
        {"Shrinking", true, false, false},
        {"Plain", true, false, true},  // asks to shrink, has nothing to shrink with
        {"Children", false, true, false},
    };
    for (const Case& c : cases) {
        DetailSwitcher::VIEW = true;
        sa::GameObject* o = world.CreateObject(c.name);
        o->transform().SetLocalScale({1.5f, 1.5f, 1.f});
        auto* sprite = o->AddComponent<sa::SpriteRenderer>();
        auto* box = o->AddComponent<sa::BoxCollider2D>();
        sa::GameObject* child = world.CreateObject("Label", o);
        // "Plain" has no shrink animation to play.
        ShrinkAnimation* shrinker = nullptr;
        if (std::string(c.name) == "Shrinking") shrinker = o->AddComponent<ShrinkAnimation>();
        if (std::string(c.name) == "Children") shrinker = child->AddComponent<ShrinkAnimation>();
        auto* a = o->AddComponent<ActionOnDetailSwitch>();
        a->disableBoxCollider = a->disableSpriteRenderer = true;
        a->disableChildren = !c.shrinkChildren;
        a->shrinkAnimation = c.shrink;
        a->shrinkChildrenAnimation = c.shrinkChildren;
        world.Frame(0.02f);

        DetailSwitcher::VIEW = false;
        world.Frame(0.02f);
        // The object's own sprite waits only for the object's own shrink. With "Children" it is
        // off already while the label, still shrinking, stays active.
        EXPECT_EQ(!sprite->enabled(), c.offBeforeFinish || c.shrinkChildren) << c.name;
        EXPECT_EQ(!child->activeSelf(), c.offBeforeFinish) << c.name;
        if (shrinker) {  // finished at once rather than over frames
            EXPECT_TRUE(shrinker->init) << c.name;
            // Puts the shrinker in its end state by hand: zero scale first, then the finish event,
            // which is what switches the waiting parts off.
            shrinker->transform().SetLocalScale({0.f, 0.f, 0.f});
            shrinker->eventOnFinish.Invoke();
        }
        EXPECT_FALSE(sprite->enabled()) << c.name;
        EXPECT_FALSE(box->enabled()) << c.name;
        EXPECT_FALSE(child->activeSelf()) << c.name;

        DetailSwitcher::VIEW = true;
        world.Frame(0.02f);
        EXPECT_TRUE(sprite->enabled()) << c.name;
        EXPECT_TRUE(box->enabled()) << c.name;
        EXPECT_TRUE(child->activeSelf()) << c.name;
        // A shrink leaves a zero scale, so coming back must restore 1.5 on the object and 1 on the
        // label, not just the flags.
        EXPECT_EQ(o->transform().localScale(), sa::Vec3(1.5f, 1.5f, 1.f)) << c.name;
        EXPECT_EQ(child->transform().localScale(), sa::Vec3(1.f, 1.f, 1.f)) << c.name;
        world.Destroy(o);
        world.Frame(0.f);
    }
}

}  // namespace
}  // namespace game
