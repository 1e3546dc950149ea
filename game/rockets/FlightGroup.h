#pragma once
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace game {

// The rocket proper in flight: parts weld on first contact, and the group of parts joined to the
// goal part spreads through continuing contacts. Engines of the group burn the group's tanks in the
// order the tanks joined. Nothing here knows of bodies; the physics reports contacts to it.
class FlightGroup {
  public:
    struct Part {
        bool goal = false;
        bool tank = false;
        bool tankAsDefault = false;
        float tankCapacity = 1000.f;
        float defaultTankCapacity = 1000.f;
        bool inGroup = false;
        bool counted = false;
        std::vector<int> joints;  // the parts this one welded itself to
    };
    struct Burn {
        bool burning = false;  // flame shown, engine sound on
        float thrust = 0.f;    // along the engine's own up direction
        float torque = 0.f;
    };

    // Ids are the caller's (the builder's part ids).
    void AddPart(int partId, bool goal, bool tank = false, float tankCapacity = 1000.f);
    void RemovePart(int partId);
    const Part* Find(int partId) const;

    void SetFlying(bool flying);
    bool flying() const { return flying_; }

    // Each body of a contact reports it: a touching pair ends held by two joints.
    void OnFirstContact(int self, int other);
    void OnContinuingContact(int self, int other);
    // Counts newly joined parts once and keeps the main group in joining order.
    void Frame();
    // One physics step of one engine of `force`; `steering` is the torque command.
    Burn BurnStep(int enginePartId, float step, float force, float steering);
    // Build mode: every part as placed, full tanks, no joints, no group, count back to 0.
    void RestoreBuild();

    int totalConnectedComponents() const { return totalConnected_; }
    const std::vector<int>& mainGroup() const { return mainGroup_; }

  private:
    Part* FindMutable(int partId);

    std::map<int, Part> parts_;
    std::vector<int> order_;  // parts in the order they were added, the order they are visited
    std::vector<int> mainGroup_;
    int totalConnected_ = 0;
    bool flying_ = false;
};

}  // namespace game
