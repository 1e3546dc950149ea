#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/util/Vec3.h"

namespace game {

// Records the path its object travels, or plays a recorded path back: while not playing, a point
// each `captureDistance` moved; while playing, the object glides toward the next point each frame
// (direction and length interpolated separately), looping when asked.
class RecordTrack : public sa::Component {
  public:
    float captureDistance = 0.1f;
    std::vector<sa::Vec3> track;
    float playSpeed = 8.f;
    int startIndex = 0;
    bool record = true;
    bool play = false, loop = false, startInRandomIndex = false, useLocalPosition = false;
    int index = 0;
    sa::Vec3 lastPos{};

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    sa::Vec3 Position() const;
    void SetPosition(sa::Vec3 p);
    void Wrap();
};

}  // namespace game
