#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace sa;

namespace {

class Marker : public Component {};
class Special : public Marker {};
class Tagged {
  public:
    virtual ~Tagged() = default;
};
class TaggedMarker : public Marker, public Tagged {};
class Other : public Component {};

// Names of the objects found, in the order the find gives them.
template <typename T>
std::vector<std::string> Found(const World& world, bool includeInactive) {
    std::vector<std::string> names;
    for (T* t : world.FindObjectsOfType<T>(includeInactive)) {
        names.push_back(dynamic_cast<Component*>(t)->gameObject().name());
    }
    return names;
}

using Names = std::vector<std::string>;

class FindByTypeTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::SetEcho(false); }
    World world;
};

// Finds are answered from lists kept as components come and go; whether a type was asked for
// before or after a change must not matter.
TEST_F(FindByTypeTest, CreationOrderAndSubtypesWhicheverWasAskedFirst) {
    GameObject* parent = world.CreateObject("P");
    parent->AddComponent<Marker>();
    EXPECT_EQ(Found<Marker>(world, false), (Names{"P"}));  // the list exists from here on
    GameObject* a = world.CreateObject("A");
    a->AddComponent<Special>();
    world.CreateObject("B", parent)->AddComponent<TaggedMarker>();  // deeper in the tree, made later
    world.CreateObject("C")->AddComponent<Other>();
    a->AddComponent<Marker>();
    EXPECT_EQ(Found<Marker>(world, false), (Names{"P", "A", "B", "A"}));
    EXPECT_EQ(Found<Special>(world, false), (Names{"A"}));
    EXPECT_EQ(Found<Tagged>(world, false), (Names{"B"}));  // an interface the component also has
    EXPECT_EQ(world.FindObjectOfType<Other>()->gameObject().name(), "C");
    EXPECT_EQ(world.FindObjectOfType<Special>(), a->GetComponent<Special>());
    Names visited;  // the visit sees the same order and stops when asked
    world.VisitObjectsOfType<Marker>([&](Marker* m) {
        visited.push_back(m->gameObject().name());
        return visited.size() == 3;
    });
    EXPECT_EQ(visited, (Names{"P", "A", "B"}));
}

TEST_F(FindByTypeTest, InactiveAndNeverActivatedObjectsOnlyWhenAsked) {
    GameObject* hidden = world.CreateObject("Hidden");
    hidden->SetActive(false);
    world.CreateObject("Child", hidden)->AddComponent<Marker>();  // never active yet
    world.CreateObject("Live")->AddComponent<Marker>();
    EXPECT_EQ(Found<Marker>(world, false), (Names{"Live"}));
    EXPECT_EQ(Found<Marker>(world, true), (Names{"Child", "Live"}));
    EXPECT_EQ(world.FindObjectOfType<Marker>()->gameObject().name(), "Live");
    EXPECT_EQ(world.FindObjectOfType<Marker>(true)->gameObject().name(), "Child");

    hidden->SetActive(true);
    EXPECT_EQ(Found<Marker>(world, false), (Names{"Child", "Live"}));
    hidden->SetActive(false);
    EXPECT_EQ(Found<Marker>(world, false), (Names{"Live"}));
}

TEST_F(FindByTypeTest, ADisabledComponentIsStillFound) {
    auto* m = world.CreateObject("A")->AddComponent<Marker>();
    m->SetEnabled(false);
    EXPECT_EQ(Found<Marker>(world, false), (Names{"A"}));
    m->SetEnabled(true);
    EXPECT_EQ(Found<Marker>(world, false), (Names{"A"}));
}

TEST_F(FindByTypeTest, ReparentingFollowsTheNewParentsState) {
    GameObject* off = world.CreateObject("Off");
    off->SetActive(false);
    GameObject* moved = world.CreateObject("Moved");
    moved->AddComponent<Marker>();
    EXPECT_EQ(Found<Marker>(world, false), (Names{"Moved"}));
    moved->SetParent(off);
    EXPECT_TRUE(Found<Marker>(world, false).empty());
    EXPECT_EQ(Found<Marker>(world, true), (Names{"Moved"}));
    moved->SetParent(nullptr);
    EXPECT_EQ(Found<Marker>(world, false), (Names{"Moved"}));
}

// A destroyed component is found until the frame's removals, then never again; later ones keep
// their creation order around the gap.
TEST_F(FindByTypeTest, DestroyedComponentsAndObjectsLeaveTheFinds) {
    GameObject* a = world.CreateObject("A");
    auto* am = a->AddComponent<Marker>();
    GameObject* b = world.CreateObject("B");
    b->AddComponent<Marker>();
    world.CreateObject("C", b)->AddComponent<Marker>();
    world.CreateObject("D")->AddComponent<Marker>();
    EXPECT_EQ(Found<Marker>(world, false), (Names{"A", "B", "C", "D"}));

    world.Destroy(am);
    world.Destroy(b);
    EXPECT_EQ(Found<Marker>(world, false), (Names{"A", "B", "C", "D"}));
    world.Frame(0.f);
    EXPECT_EQ(Found<Marker>(world, false), (Names{"D"}));
    EXPECT_EQ(Found<Special>(world, true), Names{});  // a type first asked for after the removals

    a->AddComponent<Special>();
    EXPECT_EQ(Found<Marker>(world, true), (Names{"D", "A"}));
    a->RemoveComponentImmediate(a->GetComponent<Special>());
    EXPECT_EQ(Found<Marker>(world, true), (Names{"D"}));
    EXPECT_EQ(world.FindObjectOfType<Special>(true), nullptr);
}

}  // namespace
