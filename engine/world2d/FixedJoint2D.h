#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/JointId.h"

namespace sa {

class Rigidbody2D;

// Holds its object's Rigidbody2D to another as they stand when the joint forms; the pair keeps
// colliding. It forms once both bodies are in the physics world (at once, or before the next step)
// and is gone for good when either body leaves it; connecting again re-forms it.
class FixedJoint2D : public Component {
  public:
    Rigidbody2D* connectedBody() const { return connected_.get(); }
    void SetConnectedBody(Rigidbody2D* body);

    // True while the physics joint holds.
    bool connected() const;
    JointId joint() const { return joint_; }

    // Forms the joint if it is waiting and both bodies are there; the physics system calls it
    // before each step.
    void TryConnect();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Break();
    Handle<Rigidbody2D> connected_;
    JointId joint_{};
    bool waiting_ = false;  // enabled with a connected body, joint not formed yet
};

}  // namespace sa
