/*
 * Checks how tagged components are found, through a live search and two static caches. Each test
 * builds its own world, tags objects with a small helper, runs a frame so the engine can register
 * or publish them, and then compares the names a search returns. The live search sees only active
 * carriers, the awake cache keeps objects that have been active once, and the manual cache holds
 * what a cacher component lists. Because the caches are static, they outlive a single world, and
 * the later tests show that dead entries drop out of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/tags/MultiTagManualCacher.h"

using game::MultiTag;
using game::MultiTagManualCacher;

namespace {

// The object is switched on or off before the component is added, so with active false the
// component has never been on an active object until a test activates it. The tags are filled in
// after the component exists, so a lookup has to read them at query time.
MultiTag* Tagged(sa::World& world, const std::string& name, std::vector<std::string> tags,
                 bool active = true) {
    sa::GameObject* o = world.CreateObject(name);
    o->SetActive(active);
    auto* t = o->AddComponent<MultiTag>();
    t->tags = std::move(tags);
    return t;
}

// Keeps the order of the search result, so comparing with a list checks the order as well as the
// members. Every pointer is dereferenced, so a search must not return null entries.
std::vector<std::string> Names(const std::vector<sa::GameObject*>& objects) {
    std::vector<std::string> out;
    for (const auto* o : objects) out.push_back(o->name());
    return out;
}

using NameList = std::vector<std::string>;

TEST(TagRegistry, LookupsMatchTagsExactly) {
    sa::World world;
    Tagged(world, "Burst", {"ParticlesPart", "UI"});
    Tagged(world, "Warn", {"NotEnoughWarn"});
    MultiTag* empty = Tagged(world, "Blank", {});
    world.Frame(0.02f);

    struct Case {
        const char* tag;
        NameList live;
    };
    // The lower-case spelling and the bare prefix "Particles" must both miss, which rules out case
    // folding and partial matches. The empty tag finds nothing, although Blank carries no tags at
    // all.
    const Case cases[] = {
        {"ParticlesPart", {"Burst"}}, {"UI", {"Burst"}}, {"particlespart", {}}, {"Particles", {}}, {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(MultiTag::FindObjectsContainingTag(c.tag)), c.live) << c.tag;
        EXPECT_EQ(Names(MultiTag::FindObjectsContainingTagFromAwakeCache(c.tag)), c.live) << c.tag;
    }

    EXPECT_TRUE(Names(MultiTag::FindObjectsContainingTag("Late")).empty());
    // AddTag returns the component it was called on, which is what makes chaining possible.
    EXPECT_EQ(&empty->AddTag("Late").AddTag("Late"), empty);
    EXPECT_EQ(empty->tags, (NameList{"Late", "Late"}));  // a repeated tag is appended again
    // Blank now holds "Late" twice but is listed once, since the search yields objects and not
    // matching tags.
    EXPECT_EQ(Names(MultiTag::FindObjectsContainingTag("Late")), NameList{"Blank"});

    EXPECT_TRUE(MultiTag::ContainsTagOrNull(&empty->gameObject(), "Late"));
    EXPECT_FALSE(MultiTag::ContainsTagOrNull(&empty->gameObject(), "UI"));
    EXPECT_FALSE(MultiTag::ContainsTagOrNull(world.CreateObject("Untagged"), "Late"));
    EXPECT_FALSE(MultiTag::ContainsTagOrNull(nullptr, "Late"));
}

TEST(TagRegistry, CreationOrderCacheKeepsHiddenObjectsAndJoinsOnFirstActivation) {
    sa::World world;
    Tagged(world, "A", {"Piece"});
    MultiTag* b = Tagged(world, "B", {"Piece"}, /*active=*/false);  // component made before C's
    MultiTag* c = Tagged(world, "C", {"Piece"});
    world.Frame(0.02f);

    EXPECT_EQ(Names(MultiTag::FindObjectsContainingTagFromAwakeCache("Piece")), (NameList{"A", "C"}));
    EXPECT_EQ(Names(MultiTag::FindObjectsContainingTag("Piece")), (NameList{"A", "C"}));

    // Both switches happen before one frame: B becomes active for the first time, while C goes
    // dark but keeps its place in the awake cache.
    b->gameObject().SetActive(true);
    c->gameObject().SetActive(false);
    world.Frame(0.02f);
    // Creation order is first activation; the live search follows the engine's (component) order.
    EXPECT_EQ(Names(MultiTag::FindObjectsContainingTagFromAwakeCache("Piece")), (NameList{"A", "C", "B"}));
    // B stands after A because its component was made second, and C is left out because it is
    // inactive.
    EXPECT_EQ(Names(MultiTag::FindObjectsContainingTag("Piece")), (NameList{"A", "B"}));

    b->gameObject().SetActive(false);  // hidden again: still found through the cache
    EXPECT_EQ(Names(MultiTag::FindObjectsContainingTagFromAwakeCache("Piece")), (NameList{"A", "C", "B"}));
}

TEST(TagRegistry, ManualCachePublishesEveryFrameIncludingNeverActivatedObjects) {
    sa::World world;
    MultiTag* hidden = Tagged(world, "Hidden", {"UpgradePropertie"}, /*active=*/false);
    MultiTag* shown = Tagged(world, "Shown", {"UpgradePropertie", "ImportantPiece"});
    auto* cacher = world.CreateObject("Cacher")->AddComponent<MultiTagManualCacher>();
    cacher->multiTags = {sa::Handle<MultiTag>(hidden), sa::Handle<MultiTag>(shown)};
    // The manual cache is static, so entries from an earlier test could still be there and spoil
    // the check that nothing is published before the first frame.
    MultiTag::cache.clear();

    EXPECT_TRUE(
        MultiTag::FindObjectsContainingTagFromManualCache("UpgradePropertie").empty());  // not yet published
    world.Frame(0.02f);
    EXPECT_EQ(Names(MultiTag::FindObjectsContainingTagFromManualCache("UpgradePropertie")),
              (NameList{"Hidden", "Shown"}));
    // Only Shown is active, so the live search finds one object where the manual cache found two.
    EXPECT_TRUE(MultiTag::FindObjectsContainingTag("UpgradePropertie").size() == 1);
    EXPECT_EQ(MultiTagManualCacher::GetMultiTagManualCacher(), cacher);
    EXPECT_EQ(cacher->FindByTag("ImportantPiece"), shown);
    // Both entries carry this tag, and the first one in multiTags wins, even though its object is
    // hidden.
    EXPECT_EQ(cacher->FindByTag("UpgradePropertie"), hidden);
    EXPECT_EQ(cacher->FindByTag("Nothing"), nullptr);
}

// Every way a tagged component can go: no search may hand it back afterwards.
TEST(TagRegistry, DeadEntriesAreNeverReturned) {
    struct Case {
        const char* how;
        // A plain function pointer is enough because the lambdas below capture nothing and get the
        // world and the component as arguments.
        void (*kill)(sa::World&, MultiTag&);
    };
    const Case cases[] = {
        {"Destroy(object)", [](sa::World& w, MultiTag& t) { w.Destroy(&t.gameObject()); }},
        {"Destroy(component)", [](sa::World& w, MultiTag& t) { w.Destroy(&t); }},
        {"RemoveComponentImmediate",
         [](sa::World&, MultiTag& t) { t.gameObject().RemoveComponentImmediate(&t); }},
        {"Destroy(parent)", [](sa::World& w, MultiTag& t) { w.Destroy(t.gameObject().parent()); }},
    };
    for (const Case& c : cases) {
        sa::World world;
        sa::GameObject* parent = world.CreateObject("Parent");
        sa::GameObject* doomed = world.CreateObject("Doomed", parent);
        auto* tag = doomed->AddComponent<MultiTag>();
        tag->tags = {"Target"};
        // Doomed was active when the component was added and is hidden only now, so the awake
        // cache can hold it while the live search cannot.
        doomed->SetActive(false);  // found through the caches only
        Tagged(world, "Keeper", {"Target"});
        auto* cacher = world.CreateObject("Cacher")->AddComponent<MultiTagManualCacher>();
        cacher->multiTags = {sa::Handle<MultiTag>(tag)};
        world.Frame(0.02f);
        // Proves the entry was there before the kill; otherwise the null results below would pass
        // without testing anything.
        ASSERT_EQ(cacher->FindByTag("Target"), tag) << c.how;

        // The component may be freed from here on, so tag is not dereferenced again.
        c.kill(world, *tag);
        // Within the frame of a deferred destroy the object is already on its way out.
        if (doomed->destroyed()) {
            EXPECT_EQ(Names(MultiTag::FindObjectsContainingTagFromAwakeCache("Target")), NameList{"Keeper"})
                << c.how;
            EXPECT_EQ(cacher->FindByTag("Target"), nullptr) << c.how;
        }
        world.Frame(0.02f);
        EXPECT_EQ(Names(MultiTag::FindObjectsContainingTagFromAwakeCache("Target")), NameList{"Keeper"})
            << c.how;
        // Keeper is not in the cacher's list, so the manual result is empty here while the other
        // searches still return Keeper.
        EXPECT_EQ(Names(MultiTag::FindObjectsContainingTagFromManualCache("Target")), NameList{}) << c.how;
        EXPECT_EQ(cacher->FindByTag("Target"), nullptr) << c.how;
        EXPECT_EQ(Names(MultiTag::FindObjectsContainingTag("Target")), NameList{"Keeper"}) << c.how;
    }
}

TEST(TagRegistry, DestroyObjectsContainingTagTakesOnlyActiveCarriers) {
    sa::World world;
    Tagged(world, "Bubble1", {"Bubble"});
    Tagged(world, "Bubble2", {"Bubble", "UI"});
    Tagged(world, "Stored", {"Bubble"}, /*active=*/false);
    Tagged(world, "Other", {"UI"});
    world.Frame(0.02f);

    // Bubble2 also carries "UI" and goes all the same, which leaves Other as the only "UI" result
    // below. Stored has the tag but is inactive, so it stays.
    MultiTag::DestroyObjectsContainingTag("Bubble");
    world.Frame(0.02f);
    EXPECT_EQ(world.FindObject("Bubble1"), nullptr);
    EXPECT_EQ(world.FindObject("Bubble2"), nullptr);
    EXPECT_NE(world.FindObject("Stored"), nullptr);
    EXPECT_EQ(Names(MultiTag::FindObjectsContainingTag("UI")), NameList{"Other"});

    sa::GameObject* other = world.FindObject("Other");
    MultiTag::DestroyComponents<MultiTag>(other);
    // A null object is accepted and does nothing.
    MultiTag::DestroyComponents<MultiTag>(nullptr);
    world.Frame(0.02f);
    EXPECT_NE(world.FindObject("Other"), nullptr);  // only the components go
    EXPECT_EQ(other->GetComponent<MultiTag>(), nullptr);
}

}  // namespace
