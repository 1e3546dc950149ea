/*
 * Drives the start-up components through a world that is stepped by hand: a test builds its scene,
 * calls world.Frame with a chosen delta and checks what has changed. Time moves only through those
 * calls, so every wait here is a sum of deltas. Fade and PopUpScene each own a world and keep raw
 * pointers to the objects inside it. The begin screen test sends its work through the same black
 * fade as the transition tests, while the pop-up tests feed their scene through the shared log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/startup/AsyncLoadScene.h"
#include "game/core/startup/BlackScreenTransition.h"
#include "game/core/startup/DisableBeginScreen.h"
#include "game/core/startup/ExceptionHandle.h"

using namespace game;

namespace {

struct Fade {
    sa::World world;
    sa::Image* screen = nullptr;
    BlackScreenTransition* transition = nullptr;

    // The screen handle is set before EndBuild, so the transition already has its image when it
    // starts. The zero-length frame lets that start run without using up any fade time.
    Fade() {
        world.BeginBuild();
        sa::GameObject* o = world.CreateObject("BlackScreen");
        screen = o->AddComponent<sa::Image>(sa::Color::Black());
        transition = o->AddComponent<BlackScreenTransition>();
        transition->screen = sa::Handle<sa::Image>(screen);
        world.EndBuild();
        world.Frame(0.f);  // first start
    }
};

TEST(TimerBlackScreen, TheActionRunsWhenTheScreenIsBlackThenItClears) {
    Fade f;
    EXPECT_FLOAT_EQ(f.screen->alpha(), BlackScreenTransition::kClearAlpha);
    // Starts at -1, a value the check below rejects, so an action that never ran cannot pass.
    float alphaAtAction = -1.f;
    f.transition->StartTransition([&] { alphaAtAction = f.screen->alpha(); });
    // Four frames of 0.25 s make one second, by which time the action must have run at full black.
    // The next four give the fade a second to clear.
    for (int i = 0; i < 4; ++i) f.world.Frame(0.25f);
    EXPECT_FLOAT_EQ(alphaAtAction, 1.f);
    for (int i = 0; i < 4; ++i) f.world.Frame(0.25f);
    EXPECT_NEAR(f.screen->alpha(), BlackScreenTransition::kClearAlpha, 1e-6);
}

TEST(TimerBlackScreen, OverlappingTransitionsEachRunTheirOwnActionOnce) {
    Fade f;
    // An action that ran twice would add a second entry, so comparing the whole list proves both
    // the order and the single run.
    std::vector<std::string> ran;
    f.transition->StartTransition([&] { ran.push_back("first"); });
    f.world.Frame(0.5f);
    f.transition->StartTransition([&] { ran.push_back("second"); });
    float alphaAtLast = -1.f;
    f.transition->StartTransition([&] { alphaAtLast = f.screen->alpha(); });
    for (int i = 0; i < 12; ++i) f.world.Frame(0.25f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_FLOAT_EQ(alphaAtLast, 1.f);  // the screen stayed black for the later one
    EXPECT_NEAR(f.screen->alpha(), BlackScreenTransition::kClearAlpha, 1e-6);
    EXPECT_EQ(f.transition->pending(), 0);
}

TEST(TimerBlackScreen, PlayLeavesTheBeginScreenBehindTheFade) {
    Fade f;
    sa::GameObject* begin = f.world.CreateObject("BeginScreen");
    auto* play = begin->AddComponent<DisableBeginScreen>();
    play->beginScreen = begin->handle();
    int music = 0;
    play->menuAudioFade = [&] { ++music; };
    // The flag is static and outlives the test, so it is cleared here and again at the end.
    DisableBeginScreen::DISABLED_BEGIN_SCREEN = false;
    play->Play();
    // Half a second in, the screen is not yet black and the begin screen has to stay. The second
    // half reaches one second, where the action runs.
    f.world.Frame(0.5f);
    EXPECT_TRUE(begin->activeSelf());
    EXPECT_FALSE(DisableBeginScreen::DISABLED_BEGIN_SCREEN);
    f.world.Frame(0.5f);
    EXPECT_FALSE(begin->activeSelf());
    EXPECT_EQ(music, 1);
    EXPECT_TRUE(DisableBeginScreen::DISABLED_BEGIN_SCREEN);
    DisableBeginScreen::DISABLED_BEGIN_SCREEN = false;
}

TEST(TimerLoadScene, LoadsTheMainSceneAfterThreeSeconds) {
    sa::World world;
    int built = 0;
    world.scenes().Register("Loading",
                            [](sa::World& w) { w.CreateObject("Loader")->AddComponent<AsyncLoadScene>(); });
    world.scenes().Register("SampleScene", [&](sa::World& w) {
        ++built;
        w.CreateObject("Main");
    });
    world.scenes().LoadScene("Loading");
    // 11 frames of 0.25 s stop just short of three seconds. Ten more reach 5.25 s, which leaves
    // room for the load itself, and built staying at 1 shows the scene is made only once.
    for (int i = 0; i < 11; ++i) world.Frame(0.25f);  // 2.75 s
    EXPECT_EQ(world.scenes().activeScene(), "Loading");
    for (int i = 0; i < 10; ++i) world.Frame(0.25f);
    EXPECT_EQ(world.scenes().activeScene(), "SampleScene");
    EXPECT_EQ(built, 1);
    EXPECT_NE(world.FindObject("Main"), nullptr);
    EXPECT_EQ(world.FindObject("Loader"), nullptr);
}

struct PopUpScene {
    sa::World world;
    sa::GameObject* popUp = nullptr;
    sa::Label* title = nullptr;
    sa::Label* message = nullptr;
    ExceptionHandle* handle = nullptr;

    // The handler sits on the canvas and not on the pop-up, so hiding the pop-up does not switch
    // off the component that has to show it again.
    PopUpScene() {
        sa::Log::SetEcho(false);
        sa::GameObject* canvas = world.CreateObject("Canvas");
        popUp = world.CreateObject("ErrorPopUp", canvas);
        // This label is not handed to the handler, which has to find it by itself; a test expects
        // it to read "Error".
        title = world.CreateObject("Head", popUp)->AddComponent<sa::Label>();
        message = world.CreateObject("Message", popUp)->AddComponent<sa::Label>();
        popUp->SetActive(false);
        handle = canvas->AddComponent<ExceptionHandle>();
        handle->PopUp = popUp->handle();
        handle->message = sa::Handle<sa::Label>(message);
    }
    // Echo is a setting of the whole log, so it goes back on for the tests that follow.
    ~PopUpScene() { sa::Log::SetEcho(true); }
};

TEST(TimerErrorPopUp, ShowsExceptionsOnlyWithMessageAndStack) {
    PopUpScene s;
    sa::Log::Error("plain error");
    sa::Log::Warning("a warning");
    sa::Log::Info("a line");
    EXPECT_FALSE(s.popUp->activeSelf());

    sa::Log::Exception("boom", "  at Somewhere");
    EXPECT_TRUE(s.popUp->activeSelf());
    EXPECT_EQ(s.title->text(), "Error");
    // The text is a line break, the message, another line break and the stack.
    EXPECT_EQ(s.message->text(), "\nboom\n  at Somewhere");
    EXPECT_EQ(s.handle->error, s.message->text());
    s.handle->Hide();
    EXPECT_FALSE(s.popUp->activeSelf());
}

TEST(TimerErrorPopUp, AnErrorEscapingAComponentReachesThePopUpAndTheGameRunsOn) {
    PopUpScene s;
    struct Failing : sa::Component {
        int updates = 0;
        void Update(float) override {
            ++updates;
            throw sa::Error("Chave não encontrada no MiddleWare: stats_x");
        }
    };
    auto* failing = s.world.CreateObject("Table")->AddComponent<Failing>();
    s.world.Frame(0.1f);
    s.world.Frame(0.1f);
    // A count of 2 shows that the world caught the first error and still updated the component in
    // the next frame.
    EXPECT_EQ(failing->updates, 2);
    EXPECT_TRUE(s.popUp->activeSelf());
    EXPECT_NE(s.message->text().find("Chave não encontrada no MiddleWare: stats_x"), std::string::npos);
}

TEST(TimerErrorPopUp, ListensOnlyWhileEnabled) {
    PopUpScene s;
    // No frame runs in this test, so switching the handler off or on must take effect at once.
    s.handle->SetEnabled(false);
    sa::Log::Exception("unseen", "");
    EXPECT_FALSE(s.popUp->activeSelf());
    s.handle->SetEnabled(true);
    sa::Log::Exception("seen", "");
    EXPECT_TRUE(s.popUp->activeSelf());
}

}  // namespace
