#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"

namespace sa {
class GameObject;
}

namespace game {

// The flight's targets and the minimap that shows them: the goal part chooses which target the
// rocket flies to ("Planet", "Satellite" or "Quest"), and only that one shows. Targets stand at a
// random point of their area.
class MinimapManager : public sa::Component {
  public:
    static constexpr const char* kPlanet = "Planet";
    static constexpr const char* kSatellite = "Satellite";
    static constexpr const char* kQuest = "Quest";

    sa::Handle<sa::GameObject> target, targetSatellite, targetQuest;
    sa::Handle<sa::GameObject> rectanglePlanet, rectangleSatellite;  // areas with a box collider
    bool randomizeOnStart = true;
    std::string mode = kPlanet;

    // The minimap on screen: a rect showing `worldArea` (centre and half-size), a dot for the
    // rocket's goal part and one for the shown target.
    sa::Handle<sa::GameObject> view, rocketDot, targetDot;
    sa::Vec3 worldCentre{};
    sa::Vec3 worldHalfSize{1.f, 1.f, 0.f};

    static MinimapManager* GetMinimapManager();

    void SetMode(const std::string& newMode);
    void Randomize();
    void RandomizeTargetQuest();
    sa::Vec3 RandomPosInsideRectangle(const sa::GameObject& rectangle) const;
    // What a goal part's starter removes: a goal part carrying the tag leaves the rocket; a target
    // carrying it is only hidden, since the builder lives as long as the game and a later goal part
    // shows it again.
    static void RemoveTagged(const std::string& tag);
    // The shown target, if any.
    sa::GameObject* CurrentTarget() const;

  protected:
    void Start() override;
    void OnEnable() override;
    void Update(float dt) override;

  private:
    void PlaceDot(const sa::Handle<sa::GameObject>& dot, const sa::GameObject* of) const;
};

}  // namespace game
