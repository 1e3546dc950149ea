/*
 * Runs the rocket builder: keeps the registry of placed parts, switches between building and
 * flying, and reports what the rocket reached. Parts enter through Register and leave through
 * Unregister, which keep the part maps, the totals and the flight group in step. Play stores each
 * part's pose and starts the group; Update then drives FlightFrame while playMode is set, and Stop
 * ends the flight and has Reset restore the poses. Targets report contacts through TouchedBy,
 * which leads to Reach and its actions.
 */
#include "game/rockets/RocketBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/world2d/Collision2D.h"
#include "engine/world2d/PhysicsSystem.h"
#include "engine/world2d/Rigidbody2D.h"
#include "game/agency/departments/AgencyCamera.h"
#include "game/core/stats/DistanceProvider.h"
#include "game/core/startup/BlackScreenTransition.h"
#include "game/core/store/ManagerLookup.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/camera/CameraSwipe.h"
#include "game/presentation/camera/CameraSwipeConfig.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/visibility/OpenCloseAnimationTriggering.h"
#include "game/rockets/BuilderInputEvents.h"
#include "game/rockets/DrawGrid.h"
#include "game/rockets/FlightGravity.h"
#include "game/rockets/GoalPartRules.h"
#include "game/rockets/IQuestChoicePanel.h"
#include "game/rockets/RocketComponent.h"
#include "game/rockets/RocketKeys.h"
#include "game/rockets/RocketTrack.h"
#include "game/rockets/SwitchDragAndDropFunctions.h"
#include "game/rockets/TankNetwork.h"

namespace game {

namespace {

sa::Handle<RocketBuilder> remembered;

void Show(const sa::Handle<sa::GameObject>& object, bool on) {
    if (sa::GameObject* o = object.get()) o->SetActive(on);
}

void SetText(const sa::Handle<sa::Label>& label, const std::string& text) {
    if (sa::Label* l = label.get()) l->SetText(text);
}

// The fade hides a switch while it runs; with none (or a hidden one) the switch is made at once.
void Faded(std::function<void()> action) {
    BlackScreenTransition* fade = BlackScreenTransition::Get();
    if (fade && fade->isActiveAndEnabled())
        fade->StartTransition(std::move(action));
    else
        action();
}

}  // namespace

RocketBuilder* RocketBuilder::GetRocketBuilder() {
    return FindManager(remembered);
}

BuilderInputEvents* RocketBuilder::input() const {
    return BuilderInputEvents::GetBuilderInputEvents();
}

DrawGrid* RocketBuilder::grid() const {
    return DrawGrid::GetDrawGrid();
}

int RocketBuilder::Register(RocketComponent& part) {
    const int id = nextId_++;
    parts_[id] = sa::Handle<RocketComponent>(&part);
    byObject_[&part.gameObject()] = id;
    details_.Add(id, part.price, part.Mass(), part.Force());
    // The MultiTag check comes first, so the tag is asked for only on objects that have that
    // component.
    group_.AddPart(id, part.gameObject().GetComponent<MultiTag>() &&
                           MultiTag::ContainsTagOrNull(&part.gameObject(), RocketComponent::kImportantPiece),
                   part.tank, part.tankCapacity);
    RefreshTextDetails();
    return id;
}

void RocketBuilder::Unregister(RocketComponent& part) {
    const int id = part.id();
    // An id that is not registered ends the call here, so a second call for the same part changes
    // nothing.
    if (parts_.erase(id) == 0) return;
    // The map is keyed by the object's address, so an entry left behind could match a later object
    // created at the same address.
    byObject_.erase(&part.gameObject());
    details_.Remove(id);
    group_.RemovePart(id);
    defaultPositions.erase(id);
    defaultEulerAngles.erase(id);
    if (BuilderInputEvents* events = input()) events->PartRemoved(part);
    if (selectedComponent.get() == &part) selectedComponent = {};
    RefreshTextDetails();
}

// Returns a separate list of the live parts, so a caller can remove parts while walking it without
// disturbing parts_.
std::vector<RocketComponent*> RocketBuilder::Parts() const {
    std::vector<RocketComponent*> out;
    for (const auto& [id, handle] : parts_)
        if (RocketComponent* part = handle.get())
            if (!part->gameObject().destroyed()) out.push_back(part);
    return out;
}

RocketComponent* RocketBuilder::Part(int id) const {
    const auto it = parts_.find(id);
    return it == parts_.end() ? nullptr : it->second.get();
}

// Goes by the part's thisIsTheImportantPiece flag, while Play counts objects by tag. A goal part
// needs both: the tag to be allowed to fly, the flag to be followed by the camera.
RocketComponent* RocketBuilder::GoalPart() const {
    for (const auto& [id, handle] : parts_)
        if (RocketComponent* part = handle.get())
            if (part->thisIsTheImportantPiece && !part->gameObject().destroyed()) return part;
    return nullptr;
}

RocketComponent* RocketBuilder::PartOf(const sa::GameObject* object) const {
    const auto it = byObject_.find(object);
    return it == byObject_.end() ? nullptr : Part(it->second);
}

// Copies the totals into the fields that others read, such as finalPrice, which Update prints on
// the button. It has to run after each change to details_, which is why Register and Unregister
// end with RefreshTextDetails.
void RocketBuilder::CalculateDetails() {
    finalPrice = details_.finalPrice();
    weigth = details_.weigth();
    trusther = details_.trusther();
}

void RocketBuilder::RefreshTextDetails() {
    CalculateDetails();
    SetText(details, details_.Text());
}

void RocketBuilder::Switch() {
    if (playMode)
        Stop();
    else
        Play();
}

// The goal check comes before any change, so a refused flight leaves the builder as it was. Stop
// undoes these steps, so a new one here usually needs its counterpart there.
void RocketBuilder::Play() {
    int goals = 0;
    for (sa::GameObject* o : MultiTag::FindObjectsContainingTag(RocketComponent::kImportantPiece))
        if (!o->destroyed()) ++goals;
    if (const auto refusal = GoalPartRules::PlayRefusal(goals)) {
        Player::Warn(*refusal);
        return;
    }
    OpenPaletteDrawer();
    Show(paletteDrawerButton, false);
    if (SwitchDragAndDropFunctions* s = switchDragAndDropFunctions.get()) s->Switch();
    Show(compList, false);
    Player::LockItem(Player::kCanDoBonus);  // no bonus moment during a flight
    // Poses from an earlier flight are dropped and taken afresh before SetFlying, while the parts
    // still stand as built. Reset depends on them. Only the z angle is kept, as the rocket turns
    // in the plane.
    defaultPositions.clear();
    defaultEulerAngles.clear();
    for (RocketComponent* part : Parts()) {
        defaultPositions[part->id()] = part->transform().position();
        defaultEulerAngles[part->id()] = {0.f, 0.f, part->transform().eulerZ()};
    }
    if (DrawGrid* g = grid()) g->Hide();
    RocketTrack::PlayAll(world());
    totalConnectedComponents = 0;
    group_.SetFlying(true);
    playMode = true;
    SetText(testButtonText, "<color=red>" + Translation::Translate("Stop") + "</color>");
    Show(flightStatus, true);
    Show(rocketDir, true);
    SetText(outcomeText, "");
    // Set at each Play, since the goal part may have been replaced after the last flight.
    if (DistanceProvider* distance = altitude.get())
        if (RocketComponent* goal = GoalPart()) distance->b = goal->gameObject().handle();
    if (CameraSwipe* swipe = CameraSwipe::GetCameraSwipe()) swipe->pause = true;
}

void RocketBuilder::Stop() {
    // Play and Stop make the same Switch call on the drag and drop functions, so the calls must
    // stay paired; an extra Stop must not reach it.
    if (!playMode) return;
    if (SwitchDragAndDropFunctions* s = switchDragAndDropFunctions.get()) s->Switch();
    Show(compList, true);
    Show(paletteDrawerButton, true);
    Player::UnlockItem(Player::kCanDoBonus);
    playMode = false;
    realMode = false;
    // The group leaves flight before Reset moves the parts back to their stored poses.
    group_.SetFlying(false);
    if (DrawGrid* g = grid()) g->Show();
    Reset();
    RocketTrack::StopAll(world());
    SetText(testButtonText, Translation::Translate(kTestCaption));
    totalConnectedComponents = 0;
    tTest = 0.f;
    Show(flightStatus, false);
    Show(rocketDir, false);
    sa::PhysicsSystem::Of(world()).SetGravity(FlightGravity::For(false, 0.f));
    if (sa::Camera* camera = sa::Camera::Main(world())) {
        const sa::Vec3 at = camera->transform().position();
        camera->transform().SetPosition({buildCameraPosition.x, buildCameraPosition.y, at.z});
    }
    if (CameraSwipe* swipe = CameraSwipe::GetCameraSwipe()) {
        swipe->pause = false;
        swipe->Reset();
    }
}

void RocketBuilder::Reset() {
    for (RocketComponent* part : Parts()) {
        const auto at = defaultPositions.find(part->id());
        // A part with no stored pose, such as one placed after the last Play, stays where it is.
        if (at == defaultPositions.end()) continue;
        part->transform().SetPosition(at->second);
        part->transform().SetEulerZ(defaultEulerAngles[part->id()].z);
        // Static drops every motion; build mode keeps it static from here on.
        if (sa::Rigidbody2D* body = part->rigidbody.get()) {
            body->SetVelocity({0.f, 0.f});
            body->SetAngularVelocity(0.f);
            body->SetBodyType(sa::BodyType::Static);
        }
    }
    // Networks are destroyed here so that none carries over into the next flight.
    for (TankNetwork* network : world().FindObjectsOfType<TankNetwork>(true)) world().Destroy(network);
    RocketTrack::ClearAll2(world());
}

void RocketBuilder::DestroyComponent() {
    if (RocketComponent* part = selectedComponent.get()) part->Remove();
    selectedComponent = {};
    if (BuilderInputEvents* events = input()) events->draggingComponent = {};
}

// The selection is held twice, here and as the input's draggingComponent. This method, Drop and
// DestroyComponent change both together, so the two don't point at different parts.
void RocketBuilder::SelectComponent(RocketComponent* component) {
    selectedComponent = sa::Handle<RocketComponent>(component);
    if (BuilderInputEvents* events = input()) events->draggingComponent = selectedComponent;
}

void RocketBuilder::Drop() {
    selectedComponent = {};
    if (BuilderInputEvents* events = input()) events->draggingComponent = {};
}

void RocketBuilder::MoveToLeft() {
    BuilderInputEvents* events = input();
    for (RocketComponent* part : Parts()) {
        const sa::Vec3 p = part->transform().position();
        const sa::Vec3 moved{p.x + 0.2f, p.y, p.z};
        part->transform().SetPosition(events ? events->FixObjectInGrid(moved) : moved);
    }
}

void RocketBuilder::CloseTutorial() {
    Show(rocketTutorial, false);
    // Unlocking this key is what keeps OnEnable from showing the tutorial again.
    Player::UnlockItem(RocketKeys::kDidRocketTutorial);
}

// The builder's own panel comes first; the quest panel service is asked only when there is none.
// With neither, nothing opens.
void RocketBuilder::OpenQuestDialog() {
    if (sa::GameObject* panel = questDialog.get()) {
        panel->SetActive(true);
        return;
    }
    if (auto* quests = world().services().Get<IQuestChoicePanel>()) quests->Open();
}

void RocketBuilder::Open() {
    // The fade may run the action later, so it captures a handle and does nothing if the builder
    // is gone by then.
    sa::Handle<RocketBuilder> self(this);
    Faded([self] {
        RocketBuilder* b = self.get();
        if (!b) return;
        AgencyCamera::Stop();
        Show(b->mapScene, false);
        Show(b->builderScene, true);
    });
}

void RocketBuilder::Leave() {
    // The flight ends before the fade begins, so the parts are back in place when the scenes
    // change.
    Stop();
    sa::Handle<RocketBuilder> self(this);
    Faded([self] {
        RocketBuilder* b = self.get();
        if (!b) return;
        Show(b->builderScene, false);
        Show(b->mapScene, true);
    });
}

void RocketBuilder::OpenPaletteDrawer() {
    // Switch flips the drawer, so it is called only when the drawer is closed; otherwise this
    // would close it.
    if (OpenCloseAnimationTriggering* drawer = paletteDrawer.get(); drawer && !drawer->open) drawer->Switch();
}

void RocketBuilder::OnEnable() {
    Show(builderUi, true);
    OpenPaletteDrawer();
    // While the builder shows, its camera settings hold and the map's rest.
    if (CameraSwipeConfig* config = mapCameraConfig.get()) config->gameObject().SetActive(false);
    RefreshTextDetails();
    if (!Player::IsUnlocked(RocketKeys::kDidRocketTutorial)) Show(rocketTutorial, true);
}

void RocketBuilder::OnDisable() {
    // However the screen is left, a flight in progress ends and the rocket stands as placed.
    if (playMode)
        Stop();
    else
        Reset();
    Show(builderUi, false);
    if (CameraSwipeConfig* config = mapCameraConfig.get()) config->gameObject().SetActive(true);
    // Find may give null, and then there is no gravity to restore. Stop has already done this
    // after a flight, but the other branch has not.
    if (sa::PhysicsSystem* physics = sa::PhysicsSystem::Find(world()))
        physics->SetGravity(FlightGravity::For(false, 0.f));
}

// The text appears only during a flight, as ShowOutcome checks playMode, but the action is invoked
// in either case.
void RocketBuilder::Reach(Reached what) {
    switch (what) {
        case Reached::Planet:
            ShowOutcome("Target reached");
            actionOnReachedTarget.Invoke();
            break;
        case Reached::Satellite:
            ShowOutcome("Orbit reached");
            actionOnReachedSatelliteTarget.Invoke();
            break;
        case Reached::Quest:
            ShowOutcome("Target reached");
            actionOnReachedQuestTarget.Invoke();
            break;
        case Reached::Fail:
            ShowOutcome("The rocket crashed");
            actionOnFailTarget.Invoke();
            break;
    }
}

// Static, so targets need no reference to the builder. Contacts with anything that is not a rocket
// part are ignored, as are those with no builder to be found.
void RocketBuilder::TouchedBy(const sa::Collision2D& collision, Reached what) {
    const sa::GameObject* other = collision.gameObject.get();
    if (!other || !other->GetComponent<RocketComponent>()) return;
    if (RocketBuilder* builder = GetRocketBuilder()) builder->Reach(what);
}

void RocketBuilder::ShowOutcome(const char* text) {
    if (playMode) SetText(outcomeText, Translation::Translate(text));
}

void RocketBuilder::Update(float) {
    SetText(buttonPrice, Player::FormatNumber(finalPrice));
    Show(featuredPlanetListBlocker, playMode);
    // Overwritten every frame, in build mode too, so the 0 that Stop writes lasts only until the
    // next Update.
    tTest = steering_.Torque();
    if (playMode) FlightFrame();
}

// The group is advanced first, so the connected count read after it belongs to this frame. Without
// a main camera the rest is skipped and gravity keeps its last value.
void RocketBuilder::FlightFrame() {
    group_.Frame();
    totalConnectedComponents = group_.totalConnectedComponents();
    sa::Camera* camera = sa::Camera::Main(world());
    if (!camera) return;
    if (const RocketComponent* part = GoalPart()) {
        const sa::Vec3 goal = part->transform().position();
        const float z = camera->transform().position().z;
        camera->transform().SetPosition({goal.x, goal.y, z});
        // The swipe's heading goes along, so nothing eases the camera back toward the pad.
        if (CameraSwipe* swipe = CameraSwipe::GetCameraSwipe()) swipe->newPos = camera->transform().position();
    }
    // Gravity depends on the camera's height, which stands for the rocket's because the camera was
    // just moved onto the goal part. Setting it before that move would use the height of the frame
    // before. With no goal part the camera stays put, and so does the height used here.
    sa::PhysicsSystem::Of(world()).SetGravity(FlightGravity::For(true, camera->transform().position().y));
}

}  // namespace game
