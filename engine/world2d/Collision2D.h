#pragma once
#include "engine/core/Handle.h"

namespace sa {

class Collider2D;
class GameObject;
class Rigidbody2D;

// A contact as one side sees it. The handles read as missing if a handler removed the other side.
struct Collision2D {
    Handle<GameObject> gameObject;   // the other object
    Handle<Collider2D> collider;     // the other object's touching collider
    Handle<Rigidbody2D> rigidbody;   // the other object's body, when it has one
    Handle<Collider2D> ownCollider;  // the receiving object's touching collider
};

}  // namespace sa
