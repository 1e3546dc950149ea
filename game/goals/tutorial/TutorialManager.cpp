/*
 * Drives a pointer object that marks the next thing to tap. A focus call stores the target and
 * whether it lives in the world or on screen, shows the pointer and places it at once; Update then
 * places it again while it is showing and the target exists. Each placement also tells the
 * conversation box which point to keep clear of, and Hide releases that claim. The target is held
 * by handle, so its destruction just stops the following.
 */
#include "game/goals/tutorial/TutorialManager.h"

#include "game/presentation/dialog/Dialog.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/core/store/ManagerLookup.h"
#include "game/presentation/dialog/Dialog.h"
#include "game/presentation/effects/ScreenPlacement.h"

namespace game {

namespace {

constexpr float kBobPixels = 14.f;  // the hand nudges towards its target so the eye catches it
// Radians per second fed to the sine, so one full bob takes about 2π / 5 = 1.26 seconds.
constexpr float kBobPerSecond = 5.f;

}  // namespace

TutorialManager* TutorialManager::GetTutorialManager() {
    return FindManager(reference_);
}

void TutorialManager::FocusOnWorld(sa::GameObject* worldTarget) {
    Show(worldTarget, true);
}

void TutorialManager::FocusOnScreen(sa::GameObject* screenTarget) {
    Show(screenTarget, false);
}

void TutorialManager::Hide() {
    if (sa::GameObject* pointer = tutorialFocus.get()) pointer->SetActive(false);
    if (Dialog* box = Dialog::GetDialog()) box->KeepClearOf(std::nullopt);
}

bool TutorialManager::Showing() const {
    const sa::GameObject* pointer = tutorialFocus.get();
    return pointer && pointer->activeSelf();
}

sa::Vec3 TutorialManager::PointerPosition() const {
    if (const sa::GameObject* pointer = tutorialFocus.get())
        if (auto at = ScreenPlacement::PivotOf(*pointer)) return {at->x, at->y, 0.f};
    return sa::Screen::center();
}

// Restarting the clock makes each new focus begin mid-bob, and following immediately avoids a
// frame at the previous target's place.
void TutorialManager::Show(sa::GameObject* newTarget, bool onWorld) {
    target = newTarget ? newTarget->handle() : sa::Handle<sa::GameObject>();
    world = onWorld;
    if (sa::GameObject* pointer = tutorialFocus.get()) pointer->SetActive(true);
    time_ = 0.f;
    Follow();
}

void TutorialManager::Update(float dt) {
    time_ += dt;
    if (Showing() && target.get()) Follow();
}

void TutorialManager::Follow() {
    sa::GameObject* pointer = tutorialFocus.get();
    sa::GameObject* aim = target.get();
    if (!pointer || !aim) return;
    sa::Vec2 at{};
    if (world) {
        sa::Camera* camera = sa::Camera::Main();
        if (!camera) return;
        const sa::Vec3 p = camera->WorldToScreen(aim->transform().position());
        // A world target outside the view leaves the hand at the nearest screen edge: x = -50
        // becomes 0.
        at = {std::clamp(p.x, 0.f, float(sa::Screen::width())),
              std::clamp(p.y, 0.f, float(sa::Screen::height()))};
    } else {
        const auto centre = ScreenPlacement::CentreOf(*aim);
        if (!centre) return;
        at = *centre;
    }
    // The conversation box makes way for what the player must see and tap.
    if (Dialog* box = Dialog::GetDialog()) box->KeepClearOf(at);
    // The sine is shifted to run from 0 to 2, so the offset stays within 0 to 14 pixels. The box
    // was given the point before this offset, so it doesn't bob along.
    const float bob = kBobPixels * 0.5f * (1.f + std::sin(time_ * kBobPerSecond));
    at.y += bob;
    ScreenPlacement::Place(*pointer, at);
}

}  // namespace game
