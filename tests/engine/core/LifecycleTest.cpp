/*
 * Pins down when a World calls its components' callbacks and resumes their routines. Probe appends
 * its label and the callback's name to the fixture's events vector through g_events; the tests
 * step the world by hand with Frame and compare the list. Thrower replaces it where an update must
 * fail and Waiter where a coroutine is timed, while the last test looks at paths and poses only.
 * Where a test clears events, the next list holds only what came after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace sa;

namespace {

// Points at the running fixture's vector between SetUp and TearDown and is null otherwise, when
// Probe records nothing.
std::vector<std::string>* g_events = nullptr;

class Probe : public Component {
public:
    std::string label = "p";
    // Runs after the Update line is recorded, so whatever it triggers is listed after that line.
    std::function<void(Probe&)> onUpdate;

protected:
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update(float) override {
        Add("Update");
        if (onUpdate) onUpdate(*this);
    }
    void FixedUpdate(float) override { Add("Fixed"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* what) {
        if (g_events) g_events->push_back(label + "." + what);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events = &events;
        Log::SetEcho(false);
        world.SetFixedDeltaTime(1.f);  // keep fixed steps out of tests that do not look at them
    }
    // Runs before the world member is destroyed, so any callback made during that destruction
    // finds g_events null.
    void TearDown() override {
        g_events = nullptr;
        Log::SetEcho(true);
    }
    std::vector<std::string> events;
    World world;
};

TEST_F(LifecycleTest, OrderAcrossFramesAndDestruction) {
    world.SetFixedDeltaTime(0.02f);
    auto* obj = world.CreateObject("A");
    obj->AddComponent<Probe>();
    EXPECT_EQ(events, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    events.clear();
    world.Frame(0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"p.Start", "p.Fixed", "p.Update"}));
    events.clear();
    world.Destroy(obj);
    world.Frame(0.01f);  // marked: no more steps, gone at the end of the frame
    EXPECT_EQ(events, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(world.FindObject("A"), nullptr);
}

TEST_F(LifecycleTest, ComponentMadeDuringFrameStartsNextFrameAfterFieldsAreSet) {
    auto* host = world.CreateObject("Host");
    auto* maker = host->AddComponent<Probe>();
    maker->label = "maker";
    bool made = false;
    // The made flag limits this to one child; without it each later Update would add another
    // probe.
    maker->onUpdate = [&](Probe& self) {
        if (made) return;
        made = true;
        auto* p = self.gameObject().AddComponent<Probe>();
        p->label = "child";  // set after created/enabled already ran with the default label
    };
    world.Frame(0.016f);
    events.clear();
    world.Frame(0.016f);
    EXPECT_EQ(events, (std::vector<std::string>{"child.Start", "maker.Update", "child.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectGetsNoCallsUntilActivated) {
    auto* obj = world.CreateObject("Hidden");
    obj->SetActive(false);
    obj->AddComponent<Probe>();
    world.Frame(0.016f);
    EXPECT_TRUE(events.empty());
    EXPECT_NE(world.FindObjectOfType<Probe>(true), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Probe>(false), nullptr);
    obj->SetActive(true);
    world.Frame(0.016f);
    EXPECT_EQ(events, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(LifecycleTest, BuildDefersCallbacksUntilClosed) {
    world.BeginBuild();
    auto* parent = world.CreateObject("P");
    auto* child = world.CreateObject("C", parent);
    // The child gets its probe first, yet the parent's callbacks must come first: EndBuild does
    // not go by the order in which components were added. Labels set here are already in place
    // when Awake runs.
    child->AddComponent<Probe>()->label = "c";
    parent->AddComponent<Probe>()->label = "p";
    EXPECT_TRUE(events.empty());
    world.EndBuild();
    EXPECT_EQ(events, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
}

class Thrower : public Component {
protected:
    void Update(float) override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, ExceptionInOneComponentDoesNotStopOthers) {
    std::vector<std::pair<LogKind, std::string>> logs;
    const int sub = Log::Subscribe([&](LogKind k, const std::string& t, const std::string& s) {
        logs.emplace_back(k, t + "|" + s);
    });
    world.CreateObject("Bad")->AddComponent<Thrower>();
    world.CreateObject("Good")->AddComponent<Probe>();
    world.Frame(0.016f);
    world.Frame(0.016f);
    Log::Unsubscribe(sub);
    // One log entry for each of the two frames: a component that throws is still updated in the
    // next frame.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].first, LogKind::Exception);
    EXPECT_NE(logs[0].second.find("boom"), std::string::npos);
    EXPECT_NE(logs[0].second.find("Thrower.Update (Bad)"), std::string::npos);
    EXPECT_EQ(std::count(events.begin(), events.end(), "p.Update"), 2);
}

class Waiter : public Component {
public:
    std::vector<int> ticks;

protected:
    void Start() override { StartRoutine(Run()); }
    // The first tick is a plain 0 for having started; the later two are the frame numbers at which
    // the routine resumed.
    Routine Run() {
        ticks.push_back(0);
        co_await WaitSeconds{1.f};
        ticks.push_back(static_cast<int>(world().frameCount()));
        co_await WaitFrame{};
        ticks.push_back(static_cast<int>(world().frameCount()));
    }
};

TEST_F(LifecycleTest, RoutinesWaitAndStopWhenDisabled) {
    auto* w = world.CreateObject("W")->AddComponent<Waiter>();
    for (int i = 0; i < 6; ++i) world.Frame(0.25f);  // starts at frame 1 (t=0.25), resumes at t>=1.25: frame 5
    EXPECT_EQ(w->ticks, (std::vector<int>{0, 5, 6}));

    auto* w2 = world.CreateObject("W2")->AddComponent<Waiter>();
    world.Frame(0.25f);
    w2->SetEnabled(false);
    // Eight frames are 2 s, longer than the 1 s wait, so a routine still running while disabled
    // would have added a tick by now.
    for (int i = 0; i < 8; ++i) world.Frame(0.25f);
    w2->SetEnabled(true);
    world.Frame(0.25f);
    EXPECT_EQ(w2->ticks, (std::vector<int>{0}));  // stopped for good; Start does not run twice
}

TEST_F(LifecycleTest, FixedStepsFollowAccumulatedTime) {
    world.SetFixedDeltaTime(0.02f);
    world.CreateObject("F")->AddComponent<Probe>();
    world.Frame(0.016f);  // start, no fixed step yet
    events.clear();
    world.Frame(0.05f);  // 0.066 s in total: three steps so far
    // 0.066 / 0.02 = 3.3, so three whole steps run. The 0.016 s of the first frame counts: 0.05 s
    // alone would give two.
    EXPECT_EQ(std::count(events.begin(), events.end(), "p.Fixed"), 3);
}

TEST_F(LifecycleTest, HierarchyPathsAndReparentingKeepWorldPose) {
    auto* a = world.CreateObject("A");
    auto* b = world.CreateObject("XPIcon", a);
    auto* c = world.CreateObject("Level", b);
    EXPECT_EQ(a->Find("XPIcon/Level"), c);
    EXPECT_EQ(world.FindPath("A/XPIcon/Level"), c);
    EXPECT_EQ(c->path(), "A/XPIcon/Level");
    a->transform().SetLocalPosition({10.f, 0.f, 0.f});
    a->transform().SetLocalScale({2.f, 2.f, 1.f});
    c->transform().SetLocalPosition({1.f, 1.f, 0.f});
    // A's scale applies to C's offset: 10 + 2 * 1 = 12 and 2 * 1 = 2, so C stands at (12, 2, 0).
    const Vec3 before = c->transform().position();
    // The true asks for the world pose to be kept, so C must take over A's scale of 2 as its own
    // local scale.
    c->SetParent(nullptr, true);
    EXPECT_EQ(c->transform().position(), before);
    EXPECT_EQ(c->transform().localScale(), (Vec3{2.f, 2.f, 1.f}));
}

}  // namespace
