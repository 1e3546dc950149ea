#pragma once
#include <map>
#include <string>
#include <string_view>

namespace game {

// The two steering buttons and the torque command they give. Kept per builder, not process-wide.
class SteeringInput {
  public:
    static constexpr float kTurn = 200.f;

    // A button registers as not held when it first starts.
    void Register(std::string_view trigger) { triggers_[std::string(trigger)] = false; }
    void Set(std::string_view trigger, bool held) { triggers_[std::string(trigger)] = held; }
    // A name never registered reads as not held.
    bool Held(std::string_view trigger) const;

    // "Left" turns counter-clockwise (+) and wins when both are held; "Right" turns clockwise (-).
    float Torque() const;

  private:
    std::map<std::string, bool, std::less<>> triggers_;
};

}  // namespace game
