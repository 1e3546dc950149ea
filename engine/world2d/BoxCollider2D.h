#pragma once
#include "engine/world2d/Collider2D.h"

namespace sa {

// A box collider: full size in the object's local units (scaled with it), centred on the offset.
class BoxCollider2D : public Collider2D {
  public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    // Half the size in world units (the object's scale applied).
    Vec2 WorldExtents() const;

    Shape MakeShape(Vec2 scale) const override;

  private:
    Vec2 size_{1.f, 1.f};
};

}  // namespace sa
