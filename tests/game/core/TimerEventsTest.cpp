/*
 * Checks two helpers that spread work over time: EventOnInterval, which fires its listeners after
 * a delay, and AsyncForeach, which hands out one list item per physics step and then calls an end
 * function. Each test steps its own World by hand, so the frame times fix exactly when something
 * may happen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/core/startup/AsyncForeach.h"
#include "game/core/startup/EventOnInterval.h"

using game::AsyncForeach;
using game::EventOnInterval;

namespace {

// Builds one EventOnInterval with a delay of one second and counts its firings. The listener
// captures this, so a probe must stay where it was made and not be copied.
struct EventProbe {
    sa::World world;
    sa::GameObject* object = nullptr;
    EventOnInterval* event = nullptr;
    int fired = 0;

    EventProbe(bool startOnStart, bool startOnEnable, bool destroy) {
        world.BeginBuild();
        object = world.CreateObject("Event");
        event = object->AddComponent<EventOnInterval>();
        event->time = 1.f;
        event->startOnStart = startOnStart;
        event->startOnEnable = startOnEnable;
        event->destroy = destroy;
        event->evnt.AddListener([this] { ++fired; });
        world.EndBuild();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.25f);
    }
};

TEST(TimerEventOnInterval, ArmedOnStartFiresOnceAfterItsTimeAndGoes) {
    EventProbe p(true, false, true);
    // The handle turns false once the component is gone, whereas the raw pointer in the probe
    // would dangle.
    sa::Handle<EventOnInterval> handle(p.event);
    p.Frames(4);
    EXPECT_EQ(p.fired, 0);
    p.Frames(1);  // the fifth check sees 1.0
    EXPECT_EQ(p.fired, 1);
    EXPECT_FALSE(handle);
    p.Frames(10);
    EXPECT_EQ(p.fired, 1);
}

TEST(TimerEventOnInterval, ArmedOnEnableFiresAfterEachLaterEnablingOnly) {
    EventProbe p(false, true, false);
    p.Frames(10);
    EXPECT_EQ(p.fired, 0);  // on first activation startOnStart decides
    for (int round = 1; round <= 2; ++round) {
        p.object->SetActive(false);
        p.object->SetActive(true);
        // Ten frames are 2.5 seconds, over twice the delay, yet each enabling gives a single
        // firing.
        p.Frames(10);
        EXPECT_EQ(p.fired, round);
    }
}

TEST(TimerAsyncForeach, OneItemPerPhysicsStepThenEndOnce) {
    struct Case {
        float frameTime;  // with 0.1 s steps
        std::vector<std::string> byFrame;
    };
    // With 0.1 second frames the end comes on the fourth step, one after the last item. A 0.3
    // second frame holds three steps, so "abc" arrives together and the fourth step falls in the
    // second frame.
    const Case cases[] = {
        {0.1f, {"a", "b", "c", "end", "", ""}},
        {0.3f, {"abc", "end", "", ""}},  // several steps in one frame still take one item each
    };
    for (const Case& c : cases) {
        sa::World world;
        world.SetFixedDeltaTime(0.1f);
        std::string seen;
        AsyncForeach::Run(
            std::vector<std::string>{"a", "b", "c"}, [&](std::string& s) { seen += s; },
            [&] { seen += "end"; });
        std::vector<std::string> byFrame;
        for (size_t i = 0; i < c.byFrame.size(); ++i) {
            // Emptied before every frame, so each entry holds only what that frame added.
            seen.clear();
            world.Frame(c.frameTime);
            byFrame.push_back(seen);
        }
        EXPECT_EQ(byFrame, c.byFrame) << "frame time " << c.frameTime;
        EXPECT_EQ(world.FindObject("AsyncForeach"), nullptr);
    }
}

TEST(TimerAsyncForeach, AnEmptyListEndsOnTheFirstStep) {
    sa::World world;
    world.SetFixedDeltaTime(0.1f);
    int ends = 0;
    AsyncForeach::Run(
        {}, [](std::any&) {}, [&] { ++ends; });
    world.Frame(0.1f);
    // A second step shows that the end call is not repeated.
    world.Frame(0.1f);
    EXPECT_EQ(ends, 1);
}

}  // namespace
