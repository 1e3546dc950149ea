#pragma once
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
}

namespace game {

// Leaves a wheel mark under the rover every 0.2 s, across its way. Only the newest `maxMarks` stay,
// so a long drive does not fill the terrain (and memory) with marks.
class PEWheelMark : public sa::Component {
  public:
    static constexpr float kPeriod = 0.2f;

    std::string markRes;  // mark template
    sa::Handle<sa::GameObject> player;
    sa::Handle<sa::GameObject> markLayer;  // parent of the marks
    float count = 0.f;
    int maxMarks = 150;

    int marksShown() const { return static_cast<int>(marks_.size()); }

  protected:
    void Update(float dt) override;

  private:
    void Mark();

    std::deque<sa::Handle<sa::GameObject>> marks_;
};

}  // namespace game
