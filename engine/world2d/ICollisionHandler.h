#pragma once
#include "engine/world2d/Collision2D.h"

namespace sa {

// Implemented by components that want the contacts of their object's colliders. Enter comes once,
// after the step the pair began touching; Stay after every step it touches, the first one included.
// A pair where either collider is a trigger gets the trigger calls instead.
class ICollisionHandler {
  public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerStay2D(const Collision2D& /*collision*/) {}
};

}  // namespace sa
