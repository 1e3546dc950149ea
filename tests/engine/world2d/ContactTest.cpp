/*
 * Checks which contact callbacks reach the two objects of a touching pair, and that handlers may
 * change the world while contacts are being handed out. A probe component on an object tallies the
 * calls it hears and can run an action on an enter. The tests place boxes, step the scene and read
 * the tallies. They cover solid and trigger contacts, removal of either side from inside a
 * callback, and layers that answer queries without colliding.
 */
#include <functional>
#include <map>
#include <string>

#include "engine/render/ObjectLayers.h"
#include "engine/world2d/ICollisionHandler.h"
#include "tests/engine/world2d/World2dScene.h"

namespace sa::test {
namespace {

using ContactTest = World2dScene;

// Counts what its object hears, by call and other object's name; may act on the first enter.
class ContactProbe : public Component, public ICollisionHandler {
  public:
    // Keys join the call and the other object's name, as in "enter Ground" or "trigger stay Box".
    std::map<std::string, int> counts;
    // Name of the object that holds the other side's Rigidbody2D, or "none" where the other
    // collider stands alone.
    std::string lastOtherBody;
    // Optional action, run by solid and trigger enters alike.
    std::function<void(const Collision2D&)> onEnter;

    void OnCollisionEnter2D(const Collision2D& c) override {
        // Counting comes before the action, because Count reads both objects and the action may
        // destroy either of them.
        Count("enter", c);
        if (onEnter) onEnter(c);
    }
    void OnCollisionStay2D(const Collision2D& c) override { Count("stay", c); }
    void OnTriggerEnter2D(const Collision2D& c) override {
        Count("trigger enter", c);
        if (onEnter) onEnter(c);
    }
    void OnTriggerStay2D(const Collision2D& c) override { Count("trigger stay", c); }

  private:
    void Count(const std::string& what, const Collision2D& c) {
        ++counts[what + " " + c.gameObject->name()];
        lastOtherBody = c.rigidbody ? c.rigidbody->gameObject().name() : "none";
        // Each side must get the contact from its own point of view: ownCollider belongs to the
        // listener, collider and gameObject to the other.
        EXPECT_EQ(&c.ownCollider->gameObject(), &gameObject());
        EXPECT_EQ(&c.collider->gameObject(), c.gameObject.get());
    }
};

TEST_F(ContactTest, BothSidesHearEnterOnceAndStayEveryStep) {
    for (bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "trigger" : "solid");
        // The ground's top edge is at -0.5 + 0.5 = 0 and the box's bottom edge at 0.5 - 0.5 = 0,
        // so the two start just touching.
        GameObject* ground = Box("Ground", {0.f, -0.5f, 0.f}, {10.f, 1.f});
        ground->GetComponent<BoxCollider2D>()->SetTrigger(trigger);
        GameObject* box = DynamicBox("Box", {0.f, 0.5f, 0.f});
        box->GetComponent<Rigidbody2D>()->SetGravityScale(trigger ? 0.f
                                                                  : 1.f);  // a trigger would not hold it
        auto* g = ground->AddComponent<ContactProbe>();
        auto* b = box->AddComponent<ContactProbe>();
        Steps(20);
        const std::string enter = trigger ? "trigger enter " : "enter ";
        const std::string stay = trigger ? "trigger stay " : "stay ";
        // Edge to edge: touching from the first or second step on.
        EXPECT_EQ(g->counts[enter + "Box"], 1);
        EXPECT_EQ(b->counts[enter + "Ground"], 1);
        // If contact begins on step 2, steps 2 to 20 make 19 stays, with the step of the enter
        // counted too.
        EXPECT_GE(b->counts[stay + "Ground"], 19);
        EXPECT_EQ(g->counts[stay + "Box"], b->counts[stay + "Ground"]);
        // Reading the map with [] adds missing keys, but the two read on this probe are the two
        // expected, so a third key can only come from another kind of call.
        EXPECT_EQ(g->counts.size(), 2u);  // never the other kind of call
        EXPECT_EQ(g->lastOtherBody, "Box");
        EXPECT_EQ(b->lastOtherBody, "none");  // the ground has no Rigidbody2D
        world.Destroy(ground);
        world.Destroy(box);
        // Lets the destroyed pair leave the world before the next round builds objects with the
        // same names in the same place.
        Steps(1);
    }
}

TEST_F(ContactTest, HandlersMayRemoveEitherSideMidDispatch) {
    struct Case {
        const char* what;
        std::function<void(World&, GameObject& self, GameObject& other)> act;
    } cases[] = {
        {"destroy self", [](World& w, GameObject& s, GameObject&) { w.Destroy(&s); }},
        {"destroy other", [](World& w, GameObject&, GameObject& o) { w.Destroy(&o); }},
        {"destroy both",
         [](World& w, GameObject& s, GameObject& o) {
             w.Destroy(&s);
             w.Destroy(&o);
         }},
        {"hide other", [](World&, GameObject&, GameObject& o) { o.SetActive(false); }},
        {"remove own collider",
         [](World&, GameObject& s, GameObject&) {
             s.RemoveComponentImmediate(s.GetComponent<BoxCollider2D>());
         }},
        {"remove other's collider",
         [](World&, GameObject&, GameObject& o) {
             o.RemoveComponentImmediate(o.GetComponent<BoxCollider2D>());
         }},
        {"remove the box's body",
         [](World&, GameObject& s, GameObject& o) {
             // Self is whichever side heard the contact first, so the box has to be found by name;
             // only it has a Rigidbody2D.
             GameObject& box = s.name() == "Box" ? s : o;
             box.RemoveComponentImmediate(box.GetComponent<Rigidbody2D>());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* box = DynamicBox("Box", {0.f, 0.5f, 0.f});
        GameObject* ground = Box("Ground", {0.f, -0.5f, 0.f}, {10.f, 1.f});
        auto* b = box->AddComponent<ContactProbe>();
        auto* g = ground->AddComponent<ContactProbe>();
        // Whichever side hears the contact first acts; the other side must then hear nothing of it.
        int acted = 0;
        b->onEnter = [&, box, ground](const Collision2D&) {
            // The counter rises on each enter, though only the first one acts. A second enter, on
            // either side, would therefore make it 2 and fail the check after the steps.
            if (acted++ == 0) c.act(world, *box, *ground);
        };
        g->onEnter = [&, box, ground](const Collision2D&) {
            if (acted++ == 0) c.act(world, *ground, *box);
        };
        // The action may destroy either object during the steps, so handles are kept for the
        // cleanup instead of the raw pointers.
        const Handle<GameObject> refs[] = {box->handle(), ground->handle()};
        Steps(10);
        EXPECT_EQ(acted, 1);
        for (const auto& ref : refs) world.Destroy(ref.get());  // the ones still there
        Steps(1);
        // Whichever component or object the action took away, no body may be left behind in the
        // physics world.
        EXPECT_EQ(physics().physics().BodyCount(), 0u);
    }
}

TEST_F(ContactTest, ClickOnlyLayersAreFoundButNeverTouched) {
    constexpr int kButtons = 9;
    physics().SetLayerFilter(kButtons, CollisionFilter::QueryOnly(CollisionFilter::Bit(kButtons)));
    GameObject* button = Box("Button", {0.f, -0.5f, 0.f}, {10.f, 1.f});
    // The layer is set after the collider was added, so the change has to reach a collider that
    // already exists.
    button->SetLayer(kButtons);
    auto* heard = button->AddComponent<ContactProbe>();
    GameObject* part = DynamicBox("Part", {0.f, 2.f, 0.f});
    Steps(50);
    EXPECT_TRUE(heard->counts.empty());
    // Held up, the part would rest with its centre at 0.5. With its centre below -1 its top is
    // below -0.5, so the query that follows can find only the button.
    EXPECT_LT(part->transform().position().y, -1.f);  // fell through
    ASSERT_EQ(physics().CollidersAt({0.f, -0.5f}).size(), 1u);
    // A mask holding only layer 0 leaves out the button on layer 9.
    EXPECT_TRUE(physics().CollidersAt({0.f, -0.5f}, ObjectLayers::Bit(0)).empty());
}

}  // namespace
}  // namespace sa::test
