/*
 * Checks how Services hands out an implementation by interface type and how it tells three states
 * apart: bound, required but unbound, and declared absent. Providers come either as a shared
 * object or as a component that a world can destroy. The rest covers a World's own Services across
 * destruction and scene changes, and the static lookups that go through the current world.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace sa;

namespace {

struct Greeter {
    virtual ~Greeter() = default;
    virtual int Greet() = 0;
};
struct Counter {
    virtual ~Counter() = default;
    virtual int Count() = 0;
};

// Not a component, so it is bound through a shared_ptr; its 7 tells it apart from Desk's 1.
struct PlainGreeter : Greeter {
    int Greet() override { return 7; }
};
// A component providing two interfaces at once.
class Desk : public Component, public Greeter, public Counter {
public:
    int Greet() override { return 1; }
    int Count() override { return 2; }
};

TEST(ServicesTest, BoundUnboundAndAbsentReadApart) {
    Services s;
    s.Require<Greeter>();
    s.Require<Counter>();
    EXPECT_EQ(s.Get<Greeter>(), nullptr);
    EXPECT_EQ(s.MissingRequired().size(), 2u);
    EXPECT_NE(s.Reason<Greeter>().find("Greeter is not bound"), std::string::npos);

    s.Bind<Greeter>(std::make_shared<PlainGreeter>());
    ASSERT_NE(s.Get<Greeter>(), nullptr);
    EXPECT_EQ(s.Get<Greeter>()->Greet(), 7);

    s.Absent<Counter>("counting comes later");
    EXPECT_EQ(s.Get<Counter>(), nullptr);
    EXPECT_TRUE(s.MissingRequired().empty());  // a declared absence is not a missing binding
    EXPECT_NE(s.Reason<Counter>().find("absent: counting comes later"), std::string::npos);
    ASSERT_EQ(s.Absences().size(), 1u);
}

TEST(ServicesTest, AComponentProviderReadsAsUnboundOnceDestroyed) {
    World world;
    GameObject* o = world.CreateObject("Desk");
    Desk* desk = o->AddComponent<Desk>();
    Services& s = world.services();
    s.Require<Greeter>();
    s.Bind<Greeter>(desk);
    s.Bind<Counter>(desk);
    ASSERT_EQ(s.Get<Greeter>(), desk);  // each interface reaches the same object through its own base
    EXPECT_EQ(s.Get<Counter>()->Count(), 2);
    EXPECT_EQ(World::CurrentService<Greeter>()->Greet(), 1);

    world.Destroy(o);
    world.Frame(0.016f);
    EXPECT_EQ(s.Get<Greeter>(), nullptr);
    // The lost provider makes Greeter missing again; Counter lost its provider too but was never
    // required, so it is not listed.
    EXPECT_EQ(s.MissingRequired(), std::vector<std::string>{"(anonymous namespace)::Greeter"});
}

TEST(ServicesTest, ALoadedSceneStartsWithNoneOfThePreviousScenesServices) {
    World world;
    world.scenes().Register("First", [](World& w) {
        w.services().Require<Counter>();
        w.services().Bind<Greeter>(std::make_shared<PlainGreeter>());
    });
    world.scenes().Register("Second", [](World&) {});
    world.scenes().LoadScene("First");
    ASSERT_NE(world.services().Get<Greeter>(), nullptr);
    world.scenes().LoadScene("Second");
    EXPECT_EQ(world.services().Get<Greeter>(), nullptr);
    // First's requirement for Counter was never met, so an empty list shows that requirements are
    // dropped along with bindings.
    EXPECT_TRUE(world.services().MissingRequired().empty());
}

TEST(ServicesTest, NoWorldMeansNoService) {
    // Depends on no World being alive, so other tests in this process must have destroyed theirs.
    EXPECT_EQ(World::CurrentService<Greeter>(), nullptr);
    EXPECT_NE(World::CurrentServiceReason<Greeter>().find("no world"), std::string::npos);
}

}  // namespace
