#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/world2d/ICollisionHandler.h"

namespace sa {
class FixedJoint2D;
class GameObject;
class Label;
class Rigidbody2D;
}  // namespace sa

namespace game {

class RocketBuilder;

// One placed part of the rocket. In build mode its body is static and it stands where it was placed;
// in flight its body is free, it welds to every part it touches and joins the rocket proper when it
// touches a part already joined to the goal part. The flight's bookkeeping (groups, tanks, joints)
// is the builder's FlightGroup; the fields here mirror it for the scene.
class RocketComponent : public sa::Component, public sa::ICollisionHandler {
  public:
    static constexpr const char* kImportantPiece = "ImportantPiece";
    static constexpr const char* kSatellite = "Satellite";
    static constexpr const char* kExplorator = "Explorator";
    static constexpr const char* kQuest = "Quest";
    static constexpr const char* kFuel = "Fuel:";

    sa::Handle<sa::Rigidbody2D> rigidbody;
    std::vector<sa::Handle<sa::FixedJoint2D>> joints;
    std::int32_t price = 0;
    bool tank = false;
    bool isTankAsDefault = false;
    float tankCapacity = 1000.f;
    bool isInImportantPieceGroup = false;
    float defaultTankCapacity = 1000.f;
    sa::Handle<sa::Label> fuelText;
    bool thisIsTheImportantPiece = false;
    bool isQuestComp = false;
    bool alreadyCountedInCompAmount = false;
    sa::Handle<sa::GameObject> rocketDir;

    // The builder's id of this part, 0 until it has started.
    int id() const { return id_; }
    // The part's mass (its body's template mass).
    float Mass() const;
    // The thrust of the engine on this part, 0 for any other part.
    float Force() const;

    // Without an active launch quest: warns, opens the quest choice panel and removes the part.
    // True when the part stays.
    bool CheckHasQuestAndDestroy(std::string_view warn);
    // Takes the part off the rocket at once (the builder and a drag in progress let go of it now)
    // and removes its object at the end of the frame.
    void Remove();

    void OnCollisionEnter2D(const sa::Collision2D& collision) override;
    void OnCollisionStay2D(const sa::Collision2D& collision) override;

  protected:
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

  private:
    void BuildFrame();
    void FlightFrame();
    void ShowFuel();
    void DropJoints();

    int id_ = 0;
    sa::Handle<RocketBuilder> builder_;
    sa::Handle<sa::GameObject> removeButton_;
    sa::Handle<sa::GameObject> fuelLabel_;
};

}  // namespace game
