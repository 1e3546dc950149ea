/*
 * Sets the stage for the tutorial tests: a fresh save, the dialog box from DialogFixture, the
 * pointer with its hand, the scripts, the news and two bystander buttons. A test makes the tagged
 * buttons its script needs with Press and WorldObject, starts the script, then moves time on with
 * Wait and TouchPast while it reads the page and the locks. The store is opened before the scene
 * is built and released after it is gone.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/store/PreferenceStore.h"
#include "engine/world2d/BoxCollider2D.h"
#include "game/agency/news/News.h"
#include "support/EconomyDouble.h"
#include "game/core/store/Player.h"
#include "game/goals/tutorial/SpeechScripts.h"
#include "game/goals/tutorial/TutorialManager.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/tags/MultiTag.h"
#include "support/TestStore.h"
#include "tests/game/presentation/DialogFixture.h"

namespace game::test {

// The conversation box with the scripts and the pointer on a fresh save, and helpers that make the
// tagged buttons the scripts point at. A bystander press button and world button show the locks.
class TutorialFixture : public DialogFixture {
  protected:
    void SetUp() override {
        dir_ = test_support::FreshTestFolder("tutorial");
        store_ = test_support::OpenTestStore(dir_);
        // Player only borrows the store, which store_ owns. It is set before the base set-up so
        // that whatever reads Player from then on sees the fresh save.
        Player::SetStore(store_.get());
        DialogFixture::SetUp();
        // Collects warnings for the tests to count. The lambda holds this, so it may only run
        // while the fixture lives.
        test_support::BindEconomy(world)->showWarning = [this](const std::string& label) {
            warnings.push_back(label);
        };
        PressButton::EnableAllKitButtonsUsingManualCache(false);
        sa::GameObject* layer = Box("TutorialLayer", {540.f, 960.f}, {1080.f, 1920.f});
        pointer = layer->AddComponent<TutorialManager>();
        hand = Box("Pointer", {0.f, 0.f}, {140.f, 170.f}, layer);
        // Starts hidden, so that an active hand later means a script is pointing at something.
        hand->SetActive(false);
        pointer->tutorialFocus = hand->handle();
        scripts = layer->AddComponent<SpeechScripts>();
        news = world.CreateObject("News")->AddComponent<News>();
        // Neither bystander has a tag, so a script that picks its targets by tag cannot let them
        // through its lock.
        bystander = Press("Bystander", {100.f, 1800.f}, bystanderClicks);
        bystanderWorld = WorldObject("BystanderWorld", {5.f, 5.f});
        Frame();
    }
    void TearDown() override {
        // The scene is taken down while Player still has its store. Then Player lets go of the
        // pointer, and only after that is the store freed, so Player never points at a dead one.
        DialogFixture::TearDown();
        Player::SetStore(nullptr);
        store_.reset();
        // The folder stays after a failed test so that the save can be inspected. It is removed
        // only once the store has been released.
        if (!HasFailure()) std::filesystem::remove_all(dir_);
    }

    // The listener keeps a reference to clicks, so the counter must live at least as long as the
    // button can be pressed. The tag, if given, is how a script finds the button.
    PressButton* Press(const char* name, sa::Vec2 at, int& clicks, const char* tag = nullptr,
                       sa::GameObject* parent = nullptr) {
        sa::GameObject* o = Box(name, at, {160.f, 140.f}, parent);
        o->AddComponent<sa::Image>();
        auto* b = o->AddComponent<PressButton>();
        b->useSound = false;
        b->onClick.AddListener([&clicks] { ++clicks; });
        if (tag) o->AddComponent<MultiTag>()->tags = {tag};
        return b;
    }
    // Takes a position in the world, not in the layout that Press uses, and has no click counter;
    // tests click it through OnWorldClick.
    WorldButton* WorldObject(const char* name, sa::Vec2 at, const char* tag = nullptr,
                             sa::GameObject* parent = nullptr) {
        sa::GameObject* o = world.CreateObject(name, parent);
        o->transform().SetLocalPosition({at.x, at.y, 0.f});
        o->AddComponent<sa::BoxCollider2D>();
        if (tag) o->AddComponent<MultiTag>()->tags = {tag};
        auto* b = o->AddComponent<WorldButton>();
        b->supressOnCameraDragging = false;
        return b;
    }
    // Long pages type out at their own pace: run frames of a tenth of a second.
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 10.f + 0.5f), 0.1f); }
    // Runs 200 frames, a generous limit for a page to finish typing. Wait rounds to the nearest
    // frame, so 0.6 seconds gives 6.
    void TypeOut() { Wait(20.f); }
    // A complete page passed by touch.
    void TouchPast() {
        TypeOut();
        TouchBox();
    }
    // Counts from 0: a value of 3 means the fourth page.
    int Page() const { return dlg->dialogGuideIndex; }
    // True only if both kinds of button are locked, so a false result says no more than that at
    // least one of them is free.
    bool BystandersLocked() const { return !bystander->enabled && !bystanderWorld->interactable; }

    TutorialManager* pointer = nullptr;
    sa::GameObject* hand = nullptr;
    SpeechScripts* scripts = nullptr;
    News* news = nullptr;
    PressButton* bystander = nullptr;
    WorldButton* bystanderWorld = nullptr;
    int bystanderClicks = 0;
    std::vector<std::string> warnings;

  private:
    std::filesystem::path dir_;
    std::unique_ptr<sa::PreferenceStore> store_;
};

}  // namespace game::test
