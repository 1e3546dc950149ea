#pragma once
#include "engine/world2d/Collider2D.h"

namespace sa {

// A circle collider; the radius scales with the larger of the object's x and y scales.
class CircleCollider2D : public Collider2D {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    Shape MakeShape(Vec2 scale) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace sa
