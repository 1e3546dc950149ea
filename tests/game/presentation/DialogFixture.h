/*
 * Sets up a wired conversation box and the means to drive it. A test shows pages made by Page,
 * steps time with Frames, taps with TouchBox, and reads from the event log which page actions ran
 * and in what order. The pointers lead into the scene's world, so they are for use only while a
 * test runs.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/store/PlayerStore.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/audio/Mouth.h"
#include "game/presentation/dialog/Dialog.h"
#include "game/presentation/dialog/DialogTouch.h"
#include "game/presentation/dialog/DialogVoice.h"
#include "tests/engine/ui/UiScene.h"

namespace game::test {

// A conversation box as the scene builds it: the Dialog on a root, the box below it with its touch
// surface, text, name, face with mouth, and the voice fader. Pages log what their actions do.
class DialogFixture : public sa::test::UiScene {
  protected:
    void SetUp() override {
        UiScene::SetUp();
        // With an empty table the page texts show as written. The translations are global, so
        // TearDown empties them again after a test that loaded some.
        Translation::LoadFromText("{}");
        sa::GameObject* root = Box("DialogBox", {540.f, 400.f}, {1000.f, 600.f});
        dlg = root->AddComponent<Dialog>();
        voice = root->AddComponent<DialogVoice>();
        // No fade time, so a test can read the volume right after Show or a touch.
        voice->duration = 0.f;
        box = Box("Box", {500.f, 300.f}, {1000.f, 600.f}, root);
        box->AddComponent<sa::Image>();
        box->AddComponent<DialogTouch>();
        text = Box("Text", {600.f, 300.f}, {600.f, 300.f}, box)->AddComponent<sa::Label>();
        name = Box("Name", {600.f, 500.f}, {600.f, 80.f}, box)->AddComponent<sa::Label>();
        sa::GameObject* face = Box("Face", {150.f, 300.f}, {250.f, 250.f}, box);
        faceImage = face->AddComponent<sa::Image>();
        mouth = Box("Mouth", {0.f, 0.f}, {60.f, 30.f}, face)->AddComponent<Mouth>();
        mouth->gameObject().AddComponent<sa::Image>();
        hint = Box("Hint", {900.f, 40.f}, {200.f, 40.f}, box);
        // Closed until a page is shown. The fields below are filled before the first frame, so it
        // runs with everything in place.
        box->SetActive(false);

        dlg->dialog = sa::Handle<sa::GameObject>(box);
        dlg->uiText = sa::Handle<sa::Label>(text);
        dlg->actorName = sa::Handle<sa::Label>(name);
        dlg->character = sa::Handle<sa::Image>(faceImage);
        dlg->mouth = sa::Handle<Mouth>(mouth);
        dlg->audioFade = sa::Handle<DialogVoice>(voice);
        dlg->continueHint = sa::Handle<sa::GameObject>(hint);
        Frame();
    }
    void TearDown() override {
        Translation::LoadFromText("{}");
        UiScene::TearDown();
    }

    DialogGuide Page(const std::string& id, const std::string& pageText) {
        DialogGuide p;
        p.actor = "Tobiel";
        p.text = pageText;
        // The id is captured by value because the action runs after Page has returned; the fixture
        // itself must still be alive then.
        p.actionOnStart = [this, id] { events.push_back(id + ":start"); };
        p.actionOnFinish = [this, id] { events.push_back(id + ":finish"); };
        p.actionOnSkip = [this, id] { events.push_back(id + ":skip"); };
        return p;
    }
    void Frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) {
            world.Frame(dt);
            // Input advances with the world, so a press from one frame does not count as new in
            // the next.
            sa::Input::Get().BeginFrame();
        }
    }
    void TouchBox() { TapObject(*box); }
    // Hands over the log and leaves it empty, so a check sees only what happened since the last
    // one.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    Dialog* dlg = nullptr;
    DialogVoice* voice = nullptr;
    sa::GameObject* box = nullptr;
    sa::Label* text = nullptr;
    sa::Label* name = nullptr;
    sa::Image* faceImage = nullptr;
    Mouth* mouth = nullptr;
    sa::GameObject* hint = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace game::test
