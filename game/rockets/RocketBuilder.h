#pragma once
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"
#include "game/core/store/PlayerStore.h"
#include "game/rockets/FlightGroup.h"
#include "game/rockets/RocketDetails.h"
#include "game/rockets/SteeringInput.h"

namespace sa {
struct Collision2D;
class GameObject;
class Label;
}  // namespace sa

namespace game {

class BuilderInputEvents;
class DistanceProvider;
class CameraSwipeConfig;
class DrawGrid;
class OpenCloseAnimationTriggering;
class RocketComponent;
class SwitchDragAndDropFunctions;

// The rocket builder: its parts, the details line, and the switch between building and flying.
// Launches and their rewards add their handlers to the four action lists and fill the launch button;
// a test flight raises the same lists with `realMode` false.
class RocketBuilder : public sa::Component {
  public:
    static constexpr const char* kNoGoal = "Put at least one <color=cyan>goal</color>";
    static constexpr const char* kTestCaption = "Test";
    static constexpr const char* kCanDoBonus = PlayerStore::kCanDoBonus;
    static constexpr const char* kRocketTrack = "RocketTrack";

    sa::Handle<RocketComponent> selectedComponent;
    bool playMode = false;
    bool realMode = false;
    std::int32_t finalPrice = 0;
    float weigth = 0.f;
    float trusther = 0.f;
    sa::Handle<sa::Label> details, buttonPrice, testButtonText;
    sa::Action<> actionOnReachedTarget;
    sa::Action<> actionOnReachedSatelliteTarget;
    sa::Action<> actionOnReachedQuestTarget;
    sa::Action<> actionOnFailTarget;
    sa::Handle<sa::GameObject> featuredPlanetListBlocker;
    sa::Handle<sa::GameObject> compList;
    sa::Handle<sa::GameObject> satelliteUpgradeList, servicesDialog;
    sa::Handle<SwitchDragAndDropFunctions> switchDragAndDropFunctions;
    // Each part's world position and rotation when the flight began, by part id.
    std::map<int, sa::Vec3> defaultPositions;
    std::map<int, sa::Vec3> defaultEulerAngles;
    int totalConnectedComponents = 0;
    sa::Handle<sa::GameObject> rocketTutorial, questDialog;
    // The steering torque command of this frame (per builder, not process-wide).
    float tTest = 0.f;

    // Scene links.
    sa::Handle<sa::GameObject> rocketParent;     // holds every part
    sa::Handle<sa::GameObject> dragDropOptions;  // the screen layer of the remove buttons
    sa::Handle<sa::GameObject> fuelLabels;       // the screen layer of the tanks' fuel labels
    sa::Handle<sa::GameObject> rocketDir;        // the direction arrow
    sa::Handle<sa::GameObject> launchButtonSlot; // where the launch button goes
    // The part palette as a drawer: open whenever the builder is entered or a flight starts (a
    // flight needs the buttons above it where they stand), its switch hidden in flight.
    sa::Handle<OpenCloseAnimationTriggering> paletteDrawer;
    sa::Handle<sa::GameObject> paletteDrawerButton;
    sa::Handle<sa::GameObject> flightStatus;     // the altitude and outcome shown in flight
    sa::Handle<sa::Label> outcomeText;
    sa::Handle<DistanceProvider> altitude;        // shows how far the goal part is from the ground
    sa::Handle<sa::GameObject> mapScene;         // the agency map, left when the builder opens
    sa::Handle<sa::GameObject> builderScene;     // this screen's world
    sa::Handle<sa::GameObject> builderUi;        // this screen's interface, shown with it
    sa::Handle<CameraSwipeConfig> mapCameraConfig;
    sa::Vec3 buildCameraPosition{0.f, 0.f, -10.f};

    static RocketBuilder* GetRocketBuilder();

    void Switch();
    void Play();
    void Stop();
    void Reset();
    void RefreshTextDetails();
    void CalculateDetails();
    void DestroyComponent();
    void MoveToLeft();
    void CloseTutorial();
    void OpenQuestDialog();
    void SelectComponent(RocketComponent* component);
    void Drop();

    // Real launches (their rules are with the launches, game/rockets/launch): the launch button's
    // checks, and what each outcome of a real flight pays; BindLaunches adds them to the four lists.
    static const char* const kSelectPlanet;
    // When the last reward was paid: every part of the rocket reports the same touch of a target,
    // one frame or the next, and one touch pays once.
    double rewardTime = -1e9;
    void RealLaunch();
    void SuccessSatellite();
    void SuccessPlanet();
    void SuccessQuest();
    void FailRealMode();
    void CheckAndCompletePieceMissions();
    void BindLaunches();

    // The screen, entered from the map's launch site and left by its own button, behind the black fade.
    void Open();
    void Leave();

    // What a target or the ground raises when a part touches it.
    enum class Reached { Planet, Satellite, Quest, Fail };
    void Reach(Reached what);
    // A target's contact: raises `what` when the other body is a part of the rocket.
    static void TouchedBy(const sa::Collision2D& collision, Reached what);

    // The parts, for the parts themselves.
    int Register(RocketComponent& part);
    void Unregister(RocketComponent& part);
    std::vector<RocketComponent*> Parts() const;
    RocketComponent* Part(int id) const;
    FlightGroup& group() { return group_; }
    const RocketDetails& rocketDetails() const { return details_; }
    SteeringInput& steering() { return steering_; }
    BuilderInputEvents* input() const;
    DrawGrid* grid() const;
    // The goal part, if the rocket has one.
    RocketComponent* GoalPart() const;
    // The part on an object, if it is one of this rocket's.
    RocketComponent* PartOf(const sa::GameObject* object) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

  private:
    void OpenPaletteDrawer();
    void FlightFrame();
    void ShowOutcome(const char* text);

    FlightGroup group_;
    RocketDetails details_;
    SteeringInput steering_;
    std::map<int, sa::Handle<RocketComponent>> parts_;
    std::unordered_map<const sa::GameObject*, int> byObject_;
    int nextId_ = 1;
};

}  // namespace game
