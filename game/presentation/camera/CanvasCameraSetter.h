#pragma once
#include "engine/core/Component.h"

namespace game {

// Ties a world-space layer on its object to the main camera as it is when the layer first starts.
class CanvasCameraSetter : public sa::Component {
  protected:
    void Start() override;
};

}  // namespace game
