#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "engine/core/World.h"
#include "game/core/economy/IEconomyMessages.h"
#include "game/core/startup/DisableBeginScreen.h"
#include "game/goals/tutorial/TutorialManager.h"
#include "game/presentation/dialog/Dialog.h"
#include "support/HeadlessGame.h"
#include "support/TestFolder.h"

namespace {

// A new player who does only what the game shows: the begin screen's choices, the pointer's target,
// the conversation box, and the Close of whatever pop-up covers them. Quitting after any of its taps
// and starting again must still lead, the same way, to the first sale.
class NewPlayerBot {
  public:
    explicit NewPlayerBot(sa::Runtime& runtime) : runtime_(runtime) {}

    // Acts until the first sale or until `maxTaps` taps were made; false when stuck for `seconds`.
    bool Play(int maxTaps, float seconds) {
        const int framesPerStep = static_cast<int>(0.5f / runtime_.frameTime());
        for (float t = 0.f; t < seconds; t += 0.5f) {
            if (Sold()) return true;
            if (taps_ >= maxTaps) return true;
            Step();
            runtime_.RunFrames(framesPerStep);
        }
        return Sold();
    }

    bool Sold() { return runtime_.Read("prop_did_sell_tutorial") == std::optional<std::string>("1"); }
    int taps() const { return taps_; }
    // What the pointer shows, for a failure message.
    std::string Pointing() const {
        game::TutorialManager* pointer = game::TutorialManager::GetTutorialManager();
        if (!pointer || !pointer->Showing()) return "nothing";
        sa::GameObject* target = pointer->target.get();
        if (!target) return "a destroyed object";
        return target->path() + (target->activeInHierarchy() ? "" : " (hidden)");
    }
    const std::vector<std::string>& log() const { return log_; }

  private:
    bool Active(const std::string& path) { return runtime_.ActiveInHierarchy(path).value_or(false); }

    bool Tap(const std::string& path) {
        std::string why;
        if (!runtime_.TapPath(path, why)) return false;
        ++taps_;
        log_.push_back(path);
        return true;
    }

    void Step() {
        static const char* kBegin[] = {"BeginCanvas/SwitchTheme/Content/Languages/en-US",
                                       "BeginCanvas/SwitchTheme/Content/ThemeChoiceGroup/Play"};
        static const char* kPopups[] = {"Popups/ErrorPopUp", "Popups/NotEnoughWarn", "Popups/LevelUp",
                                        "DepartmentUi/NewDepartment", "TableShop/SafeArea/NewTable"};
        for (const char* p : kPopups) {
            if (Active(p)) {
                Tap(std::string(p) + "/Close");
                return;
            }
        }
        if (Active("BeginCanvas")) {
            for (const char* p : kBegin) {
                if (Active(p)) {
                    Tap(p);
                    return;
                }
            }
        }
        game::TutorialManager* pointer = game::TutorialManager::GetTutorialManager();
        sa::GameObject* target = pointer && pointer->Showing() ? pointer->target.get() : nullptr;
        if (pointer && pointer->Showing()) {
            // The pointer may still sit on a target that just went away: wait for it to move on.
            if (!target || !target->activeInHierarchy()) return;
            const std::string path = target->path();
            if (path.find("AgencyNamePanel") != std::string::npos) {
                if (Tap(path)) runtime_.Type("Nova");
                Tap("AgencyName/AgencyNamePanel/Ok");
                return;
            }
            Tap(path);
            return;
        }
        const game::Dialog* box = game::Dialog::GetDialog();
        if (box && box->IsOpen()) Tap("DialogBox/SafeArea/Box");
    }

    sa::Runtime& runtime_;
    int taps_ = 0;
    std::vector<std::string> log_;
};

class TutorialRestartTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        dir = test_support::FreshTestFolder("tutorial-restart");
    }
    void TearDown() override {
        game::DisableBeginScreen::DISABLED_BEGIN_SCREEN = false;
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

std::string Joined(const std::vector<std::string>& taps) {
    std::string out;
    for (const auto& t : taps) out += "  " + t + "\n";
    return out;
}

// The guided road is some 40 taps long; cases past its end skip, and the last one must.
constexpr int kQuitCases = 46;

constexpr float kPatience = 400.f;  // seconds of play; the whole guided road takes about 150

TEST_P(TutorialRestartTest, QuitAfterEveryTapStillReachesTheFirstSale) {
    const int quitAfter = GetParam();
    std::vector<std::string> before;
    {
        auto runtime = test_support::OpenHeadlessGame(dir / "save");
        ASSERT_NE(runtime, nullptr);
        NewPlayerBot bot(*runtime);
        ASSERT_TRUE(bot.Play(quitAfter, kPatience)) << "stuck before quitting:\n" << Joined(bot.log());
        if (bot.taps() < quitAfter) GTEST_SKIP() << "the road has only " << bot.taps() << " taps";
        ASSERT_LT(quitAfter, kQuitCases - 1) << "the road is longer than the cases: raise kQuitCases";
        // Quit a moment after the tap, while whatever it started is under way.
        runtime->RunFrames(20);
        before = bot.log();
    }
    auto runtime = test_support::OpenHeadlessGame(dir / "save");
    ASSERT_NE(runtime, nullptr);
    NewPlayerBot bot(*runtime);
    const bool sold = bot.Play(1000, kPatience);
    if (!sold && std::getenv("SA_TEST_SHOTS")) {
        std::string why;
        runtime->Screenshot(std::string(std::getenv("SA_TEST_SHOTS")) + "/stuck-" + std::to_string(quitAfter) + ".png", why);
    }
    EXPECT_TRUE(sold) << "pointing at " << bot.Pointing() << "\n" << "after quitting behind:\n"
                                           << Joined(before) << "stuck after:\n"
                                           << Joined(bot.log());
}

INSTANTIATE_TEST_SUITE_P(EveryTap, TutorialRestartTest, ::testing::Range(0, kQuitCases));

}  // namespace

namespace {

// A level-up on screen when the first conversation locks every button (the start-up experience
// reaching level 2 on a second start) can still be closed, and the naming page goes on under it.
TEST(TutorialLockTest, PopUpShownWhenTheLockBeginsStillCloses) {
    const test_support::TestFolder dir("tutorial-lock");
    auto runtime = test_support::OpenHeadlessGame(dir / "save");
    ASSERT_NE(runtime, nullptr);
    ASSERT_TRUE(test_support::RunPlaytest(*runtime,
                                          "wait 3.5\n"
                                          "tap BeginCanvas/SwitchTheme/Content/Languages/en-US\n"
                                          "wait 1.5\n"
                                          "tap BeginCanvas/SwitchTheme/Content/ThemeChoiceGroup/Play\n"));
    auto* messages = runtime->world().services().Get<game::IEconomyMessages>();
    ASSERT_NE(messages, nullptr);
    messages->ShowLevelUp(2);
    EXPECT_TRUE(test_support::RunPlaytest(*runtime,
                                          "wait 16\n"
                                          "tap DialogBox/SafeArea/Box\nwait 12\n"
                                          "tap DialogBox/SafeArea/Box\nwait 12\n"
                                          "tap DialogBox/SafeArea/Box\nwait 12\n"
                                          "expect-active AgencyName/AgencyNamePanel true\n"
                                          "expect-active Popups/LevelUp true\n"
                                          "tap Popups/LevelUp/Close\n"
                                          "wait 1\n"
                                          "expect-active Popups/LevelUp false\n"
                                          "tap AgencyName/AgencyNamePanel/Input\n"
                                          "type Nova\n"
                                          "tap AgencyName/AgencyNamePanel/Ok\n"
                                          "wait 1\n"
                                          "expect prop_agency_name Nova\n"));
    runtime.reset();
    game::DisableBeginScreen::DISABLED_BEGIN_SCREEN = false;
}

}  // namespace
