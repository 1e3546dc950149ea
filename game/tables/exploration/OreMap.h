#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
class Label;
}  // namespace sa

namespace game {

// The explorers' ore map: which ores each planet class gives, how many of each the agency holds, and
// the classes whose planets robots already work on.
class OreMap : public sa::Component {
  public:
    static constexpr int kClasses = 4;  // planet classes A (0) to D (3)

    // The ores shown and the label of each one's stock, in the same order.
    std::vector<std::string> oreIds;
    std::vector<sa::Handle<sa::Label>> stockLabels;
    // By planet class: the mark shown while robots work on a planet of that class.
    std::array<sa::Handle<sa::GameObject>, kClasses> robotMarks;

    // The classes of the planets robots work on.
    static std::array<bool, kClasses> ClassesWithRobots();
    // Reads the stock and the robot planets and redraws (when shown, and again every second).
    void Refresh();

  protected:
    void OnEnable() override;
    void Update(float dt) override;

  private:
    static constexpr float kRefreshSeconds = 1.f;
    float sinceRefresh_ = 0.f;
};

}  // namespace game
