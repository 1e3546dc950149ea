/*
 * Checks the small rule components that show, hide or destroy an object according to stored keys,
 * unlock flags, level, tags or another object's state. A table drives most of them through the
 * same steps: prepare the store, attach the rule, run a frame, change the store, run another
 * frame, and compare what is visible each time. The remaining tests cover what a table cannot:
 * hiding at once on an unlock, clean-up of the static registries, the trigger set, tag searches,
 * and a reveal that shakes its object. Store and static lists are shared state, so they are reset
 * between cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "game/presentation/visibility/UnlockedObjects.h"
#include "game/core/PlayerTestStore.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/visibility/DisableIfLevel.h"
#include "game/presentation/visibility/DisableIfUnlocked.h"
#include "game/presentation/visibility/DisableObjectIfEnabled.h"
#include "game/presentation/visibility/DisableOnIntValue.h"
#include "game/presentation/visibility/EnableIfHasKey.h"
#include "game/presentation/visibility/EnableIfNotUnlocked.h"
#include "game/presentation/visibility/EnableIfUnlocked.h"
#include "game/presentation/visibility/EnableObjectIfHasTagEnabledInMap.h"
#include "game/presentation/visibility/EnableObjectIfOtherEnabled.h"
#include "game/presentation/visibility/ObjectShake.h"

namespace game {
namespace {

// Gone is kept apart from Hidden because a rule may destroy its object instead of switching it
// off.
enum class Seen { Shown, Hidden, Gone };

const char* Text(Seen s) {
    return s == Seen::Shown ? "shown" : s == Seen::Hidden ? "hidden" : "gone";
}

// Takes a handle, since the object may have been destroyed by the time it is asked about. An empty
// handle and an object already marked as destroyed both count as Gone. Only the object's own
// switch is read, not that of its parents.
Seen See(const sa::Handle<sa::GameObject>& h) {
    const sa::GameObject* o = h.get();
    if (!o || o->destroyed()) return Seen::Gone;
    return o->activeSelf() ? Seen::Shown : Seen::Hidden;
}

// The trigger list is static and not part of the store, so it is cleared before and after each
// test; a trigger left behind would switch on rules that use static keys.
class VisibilityRules : public test::PlayerTestStore {
  protected:
    void SetUp() override {
        test::PlayerTestStore::SetUp();
        EnableIfHasKey::triggers.clear();
    }
    void TearDown() override {
        EnableIfHasKey::triggers.clear();
        test::PlayerTestStore::TearDown();
    }
};

// One rule on a host object, watching `watched`: the store is set, two frames run (a change can be
// made between them), and what the player sees of `watched` is checked after each.
struct Case {
    const char* name;
    // Runs before the rule is attached, so the rule finds this state at its first check.
    std::function<void()> before;  // store state before the first frame
    // Adds the rule; returns the object whose visibility it drives. `other` starts shown.
    std::function<sa::GameObject*(sa::World&, sa::GameObject& other)> attach;
    Seen afterFirst;
    std::function<void()> between;  // may be empty
    Seen afterSecond;
};

// Puts the rule on an active object of its own. The pointer belongs to that object and must not be
// used once the rule or its host is destroyed.
template <typename T>
T* Rule(sa::World& world) {
    return world.CreateObject("Rule")->AddComponent<T>();
}

// In most cases the start state is the opposite of the expected one, so a rule that does nothing
// fails the first check.
sa::GameObject* Watched(sa::World& world, bool shown) {
    sa::GameObject* o = world.CreateObject("Watched");
    o->SetActive(shown);
    return o;
}

TEST_F(VisibilityRules, EachRuleShowsAndHidesOnItsKeyOrFlag) {
    // The inner lambda keeps only the pointer to the id, which is fine for the string literals
    // passed here because they live as long as the program.
    auto unlock = [](const char* id) { return [id] { Player::UnlockItem(id); }; };
    auto nothing = [] {};
    const Case cases[] = {
        {"DisableIfUnlocked: locked stays", nothing,
         [](sa::World& w, sa::GameObject&) {
             // This rule acts on the object it sits on, so the host itself is what the case
             // watches.
             auto* d = Rule<DisableIfUnlocked>(w);
             d->id = "dep_1";
             return &d->gameObject();
         },
         Seen::Shown, nothing, Seen::Shown},
        {"DisableIfUnlocked: unlocked before start", unlock("dep_1"),
         [](sa::World& w, sa::GameObject&) {
             auto* d = Rule<DisableIfUnlocked>(w);
             d->id = "dep_1";
             d->stop = true;  // the first start still checks
             return &d->gameObject();
         },
         Seen::Hidden, nothing, Seen::Hidden},
        {"DisableIfUnlocked: stop ignores a later stored 1", nothing,
         [](sa::World& w, sa::GameObject&) {
             auto* d = Rule<DisableIfUnlocked>(w);
             d->id = "dep_1";
             // With stop set, checking ends after the first start. The 1 is then written with
             // SetInt and not UnlockItem, so only a check in the frame could notice it, and none
             // is made.
             d->stop = true;
             return &d->gameObject();
         },
         Seen::Shown, [] { Player::SetInt("dep_1", 1); }, Seen::Shown},
        {"DisableIfUnlocked: per-frame check sees a stored 1", nothing,
         [](sa::World& w, sa::GameObject&) {
             auto* d = Rule<DisableIfUnlocked>(w);
             d->id = "dep_1";
             return &d->gameObject();
         },
         Seen::Shown, [] { Player::SetInt("dep_1", 1); }, Seen::Hidden},
        {"DisableIfUnlocked: other flag", unlock("dep_2"),
         [](sa::World& w, sa::GameObject&) {
             // The rule watches dep_1 while dep_2 is unlocked, so one flag must not answer for
             // another.
             auto* d = Rule<DisableIfUnlocked>(w);
             d->id = "dep_1";
             return &d->gameObject();
         },
         Seen::Shown, nothing, Seen::Shown},
        {"DisableOnIntValue: absent key reads 0", nothing,
         [](sa::World& w, sa::GameObject&) {
             auto* d = Rule<DisableOnIntValue>(w);
             d->key = "prop_theme";
             // The missing key reads as 0, which differs from 3, so the hidden object is switched
             // on. Once 3 is stored the values match and it is hidden.
             d->value = 3;
             d->obj = Watched(w, false)->handle();
             return d->obj.get();
         },
         Seen::Shown, [] { Player::SetInt("prop_theme", 3); }, Seen::Hidden},
        {"DisableOnIntValue: leaves 3", [] { Player::SetInt("prop_theme", 3); },
         [](sa::World& w, sa::GameObject&) {
             auto* d = Rule<DisableOnIntValue>(w);
             d->key = "prop_theme";
             d->value = 3;
             // The stored 3 matches at first and hides the object; 4 no longer matches, so it
             // comes back. The rule works in both directions.
             d->obj = Watched(w, true)->handle();
             return d->obj.get();
         },
         Seen::Hidden, [] { Player::SetInt("prop_theme", 4); }, Seen::Shown},
        {"DisableOnIntValue: value 0 on an absent key", nothing,
         [](sa::World& w, sa::GameObject&) {
             auto* d = Rule<DisableOnIntValue>(w);
             // The value field keeps its default here. The key is never written, reads as 0 and
             // counts as a match, so the object is hidden without anything having been saved.
             d->key = "prop_never";
             d->obj = Watched(w, true)->handle();
             return d->obj.get();
         },
         Seen::Hidden, nothing, Seen::Hidden},
        {"EnableIfHasKey: key arrives", nothing,
         [](sa::World& w, sa::GameObject&) {
             auto* e = Rule<EnableIfHasKey>(w);
             // Only the presence of the key matters, so the string stored between the frames is
             // enough to show the target.
             e->key = "planet_7";
             e->target = Watched(w, true)->handle();
             return e->target.get();
         },
         Seen::Hidden, [] { Player::SetString("planet_7", "{}"); }, Seen::Shown},
        {"EnableIfHasKey: key removed", [] { Player::SetInt("planet_7", 0); },
         [](sa::World& w, sa::GameObject&) {
             auto* e = Rule<EnableIfHasKey>(w);
             // The stored value is 0 and the target is still shown, because a key holding 0 is
             // present all the same. Removing the key hides it again.
             e->key = "planet_7";
             e->target = Watched(w, false)->handle();
             return e->target.get();
         },
         Seen::Shown, [] { Player::RemoveKey("planet_7"); }, Seen::Hidden},
        {"EnableIfHasKey: destroyAfterUnlocked keeps it shown", [] { Player::SetInt("planet_7", 0); },
         [](sa::World& w, sa::GameObject&) {
             auto* e = Rule<EnableIfHasKey>(w);
             e->key = "planet_7";
             // After the key has been found once the rule no longer acts, so removing the key
             // afterwards does not hide the target.
             e->destroyAfterUnlocked = true;
             e->target = Watched(w, false)->handle();
             return e->target.get();
         },
         Seen::Shown, [] { Player::RemoveKey("planet_7"); }, Seen::Shown},
        {"EnableIfHasKey: static keys decide the frame check", [] { Player::SetInt("energy_a", 0); },
         [](sa::World& w, sa::GameObject&) {
             auto* e = Rule<EnableIfHasKey>(w);
             e->key = "energy_a";
             // The key is in the store from the beginning, yet the target is hidden: with static
             // keys the frame check asks the trigger list instead, and shows the target once
             // energy_a is added there.
             e->useStaticKeys = true;
             e->target = Watched(w, true)->handle();
             return e->target.get();
         },
         Seen::Hidden, [] { EnableIfHasKey::AddTrigger("energy_a"); }, Seen::Shown},
        {"EnableIfHasKey: start check only, with stop", [] { Player::SetInt("planet_7", 0); },
         [](sa::World& w, sa::GameObject&) {
             auto* e = Rule<EnableIfHasKey>(w);
             e->key = "planet_7";
             // The start check sees the key and shows the target. With stop there is no later
             // check, so the removal goes unnoticed.
             e->start = true;
             e->stop = true;
             e->target = Watched(w, false)->handle();
             return e->target.get();
         },
         Seen::Shown, [] { Player::RemoveKey("planet_7"); }, Seen::Shown},
        {"EnableIfUnlocked: shows once unlocked and stays", nothing,
         [](sa::World& w, sa::GameObject&) {
             auto* e = Rule<EnableIfUnlocked>(w);
             e->key = "rocket_pad";
             e->obj = Watched(w, false)->handle();
             return e->obj.get();
         },
         Seen::Hidden, [] { Player::UnlockItem("rocket_pad"); }, Seen::Shown},
        {"EnableIfNotUnlocked: shows while locked", nothing,
         [](sa::World& w, sa::GameObject&) {
             auto* e = Rule<EnableIfNotUnlocked>(w);
             e->key = "rocket_pad";
             e->obj = Watched(w, false)->handle();
             return e->obj.get();
         },
         Seen::Shown, nothing, Seen::Shown},
        {"EnableIfNotUnlocked: unlocked leaves it", unlock("rocket_pad"),
         [](sa::World& w, sa::GameObject&) {
             auto* e = Rule<EnableIfNotUnlocked>(w);
             e->key = "rocket_pad";
             // The target starts hidden and stays so, because the rule does not switch it on when
             // the item is unlocked.
             e->obj = Watched(w, false)->handle();
             return e->obj.get();
         },
         Seen::Hidden, nothing, Seen::Hidden},
        {"DisableIfLevel: destroyed on reaching level 5", [] { Player::SetInt("prop_level", 4); },
         [](sa::World& w, sa::GameObject&) {
             auto* d = Rule<DisableIfLevel>(w);
             // Level 4 is below the limit and leaves the host alone. Storing 5 reaches it, and the
             // host is destroyed, not merely hidden.
             d->level = 5;
             return &d->gameObject();
         },
         Seen::Shown, [] { Player::SetInt("prop_level", 5); }, Seen::Gone},
        {"DisableObjectIfEnabled: opposite of target", nothing,
         [](sa::World& w, sa::GameObject& other) {
             auto* d = Rule<DisableObjectIfEnabled>(w);
             // The other object is shown throughout, so the watched one, which starts shown, must
             // be hidden.
             d->target = other.handle();
             d->obj = Watched(w, true)->handle();
             return d->obj.get();
         },
         Seen::Hidden, nothing, Seen::Hidden},
        {"EnableObjectIfOtherEnabled: follows target", nothing,
         [](sa::World& w, sa::GameObject& other) {
             auto* e = Rule<EnableObjectIfOtherEnabled>(w);
             e->target = other.handle();
             // The same shown target as above, but here the watched object copies its state and is
             // switched on.
             e->obj = Watched(w, false)->handle();
             return e->obj.get();
         },
         Seen::Shown, nothing, Seen::Shown},
    };
    for (const Case& c : cases) {
        // A new world for each case, so no rule from an earlier case is still running.
        sa::World world;
        c.before();
        sa::GameObject* other = world.CreateObject("Other");
        // Held as a handle because the level rule destroys the object and a plain pointer would
        // dangle in the checks below.
        const sa::Handle<sa::GameObject> watched = c.attach(world, *other)->handle();
        world.Frame(0.02f);
        EXPECT_EQ(See(watched), c.afterFirst) << c.name << ": first frame, " << Text(See(watched));
        // Calling an empty std::function throws, so the step is skipped when a case leaves it out.
        if (c.between) c.between();
        world.Frame(0.02f);
        EXPECT_EQ(See(watched), c.afterSecond) << c.name << ": second frame, " << Text(See(watched));
        // A clean save for the next case: the keys go, and a new run forgets the cached reads.
        for (const char* key : {"dep_1", "dep_2", "prop_theme", "prop_never", "planet_7", "energy_a",
                                "rocket_pad", "prop_level"})
            Player::RemoveKey(key);
        // RemoveKey does not reach this list, and energy_a would otherwise stay set for the
        // following cases.
        EnableIfHasKey::triggers.clear();
        Restart();
    }
}

TEST_F(VisibilityRules, UnlockHidesAtOnceAndTheRegistriesDropRemovedComponents) {
    sa::World world;
    // The listener is what carries an unlock to the rules at once; the checks right after
    // UnlockItem run no frame and depend on it.
    world.services().Bind<IUnlockListener>(std::make_shared<UnlockedObjects>());  // as the scene does
    auto* first = Rule<DisableIfUnlocked>(world);
    first->id = "dep_1";
    auto* second = Rule<DisableIfUnlocked>(world);
    second->id = "dep_1";
    // Stop switches off the frame check, so when this one is hidden later it must be the unlock
    // call that did it.
    second->stop = true;
    world.Frame(0.02f);
    // Two rules share the id, and Find returns the one registered first.
    ASSERT_EQ(DisableIfUnlocked::Find("dep_1"), first);

    Player::UnlockItem("dep_1");  // no frame in between
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(DisableIfUnlocked::Find("dep_1"), second);  // the first is on its way out
    // Now that the first rule is passed over, this unlock reaches the second.
    Player::UnlockItem("dep_1");
    EXPECT_FALSE(second->gameObject().activeSelf());
    EXPECT_EQ(DisableIfUnlocked::Find("dep_1"), nullptr);
    Player::UnlockItem("dep_1");  // nobody left: nothing happens
    world.Frame(0.02f);
    // The list is checked only after a frame, when the removals have been carried out.
    EXPECT_TRUE(DisableIfUnlocked::all.empty());

    struct Kill {
        const char* how;
        void (*kill)(sa::World&, sa::Component&);
    };
    const Kill kills[] = {
        {"Destroy(object)", [](sa::World& w, sa::Component& c) { w.Destroy(&c.gameObject()); }},
        {"Destroy(component)", [](sa::World& w, sa::Component& c) { w.Destroy(&c); }},
        {"RemoveComponentImmediate",
         [](sa::World&, sa::Component& c) { c.gameObject().RemoveComponentImmediate(&c); }},
    };
    // All rounds share one world, so each must leave both registries empty or the emptiness checks
    // of the next would fail.
    for (const Kill& k : kills) {
        auto* d = Rule<DisableIfUnlocked>(world);
        d->id = "dep_9";
        auto* e = Rule<EnableIfHasKey>(world);
        e->key = "planet_9";
        world.Frame(0.02f);
        // Both rules must be registered before the kill, or finding nothing afterwards would prove
        // nothing.
        ASSERT_EQ(DisableIfUnlocked::Find("dep_9"), d) << k.how;
        ASSERT_EQ(EnableIfHasKey::Find("planet_9"), e) << k.how;
        k.kill(world, *d);
        k.kill(world, *e);
        // Destroy takes effect with the frame, while immediate removal is already done. Neither d
        // nor e may be dereferenced from here on.
        world.Frame(0.02f);
        EXPECT_EQ(DisableIfUnlocked::Find("dep_9"), nullptr) << k.how;
        EXPECT_EQ(EnableIfHasKey::Find("planet_9"), nullptr) << k.how;
        EXPECT_TRUE(DisableIfUnlocked::all.empty()) << k.how;
        EXPECT_TRUE(EnableIfHasKey::allEnableIfHasKey.empty()) << k.how;
        Player::UnlockItem("dep_9");  // must not reach the removed component
    }
}

TEST_F(VisibilityRules, TriggersAreASetOfKeys) {
    EnableIfHasKey::AddTrigger("energy_a");
    EnableIfHasKey::AddTrigger("energy_a");
    EnableIfHasKey::AddTrigger("energy_b");
    // The second energy_a adds no entry, and the keys keep the order in which they were first
    // added.
    EXPECT_EQ(EnableIfHasKey::triggers, (std::vector<std::string>{"energy_a", "energy_b"}));
    EnableIfHasKey::RemoveTrigger("energy_a");
    // Removing a key that was never added changes nothing.
    EnableIfHasKey::RemoveTrigger("energy_zzz");
    EXPECT_EQ(EnableIfHasKey::triggers, (std::vector<std::string>{"energy_b"}));
}

TEST_F(VisibilityRules, TagPresenceUsesTheChosenSearch) {
    struct Case {
        bool tagActive;
        bool useAwakeMMCache;
        Seen expected;
    };
    // The same hidden carrier gives opposite results in the last two rows, so the flag alone
    // decides which search is used.
    const Case cases[] = {
        {true, false, Seen::Shown},
        {false, false, Seen::Hidden},
        {false, true, Seen::Shown},  // once created, a hidden carrier still counts
    };
    for (const Case& c : cases) {
        sa::World world;
        sa::GameObject* carrier = world.CreateObject("Carrier");
        // The component is added while the carrier is still active, so the awake cache can know it
        // before SetActive below may hide it.
        carrier->AddComponent<MultiTag>()->tags = {"Satellite"};
        auto* rule = Rule<EnableObjectIfHasTagEnabledInMap>(world);
        rule->mTag = "Satellite";
        rule->useAwakeMMCache = c.useAwakeMMCache;
        // Starts opposite to the expected state, so the rule has to switch it in every row.
        rule->obj = Watched(world, !(c.expected == Seen::Shown))->handle();
        carrier->SetActive(c.tagActive);
        world.Frame(0.02f);
        EXPECT_EQ(See(rule->obj), c.expected) << c.tagActive << c.useAwakeMMCache;
    }
}

TEST_F(VisibilityRules, RevealShowsShakesAndRemovesItself) {
    sa::World world;
    sa::GameObject* badge = Watched(world, false);
    // The shake sits on the hidden badge itself, where the rule has to find it when it reveals the
    // object.
    auto* shake = badge->AddComponent<ObjectShake>();
    auto* rule = Rule<EnableIfUnlocked>(world);
    rule->key = "first_sale";
    rule->obj = badge->handle();
    rule->shakeObjOnEnable = true;
    // The rule is expected to remove itself, and a handle can be tested after that where the plain
    // pointer cannot.
    const sa::Handle<EnableIfUnlocked> ruleHandle(rule);
    world.Frame(0.02f);
    // The item is still locked, so the first frame must neither reveal nor shake the badge.
    EXPECT_FALSE(shake->shaking());

    Player::UnlockItem("first_sale");
    world.Frame(0.02f);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_TRUE(shake->shaking());
    EXPECT_FALSE(ruleHandle);  // removed itself
}

}  // namespace
}  // namespace game
