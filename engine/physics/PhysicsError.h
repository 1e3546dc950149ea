#pragma once
#include <stdexcept>

namespace sa {

// Thrown when a PhysicsWorld call names a body or joint that no longer exists (stale or null handle),
// or is made at a time it cannot be honoured (e.g. Step from inside a contact callback). It is a
// programming error of the caller, hence a std::logic_error; catching it is always safe.
class PhysicsHandleError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

}  // namespace sa
