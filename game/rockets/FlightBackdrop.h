#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class SpriteRenderer;
}

namespace game {

// The sky behind the flight: a tile kept over the camera's view, blue at the ground and darkening to
// deep space with height, and star tiles laid on the world around the camera that show as the sky
// darkens, so the climb reads even where nothing else passes by.
class FlightBackdrop : public sa::Component {
  public:
    float groundY = 0.f;         // where the sky is brightest
    float spaceY = 450.f;        // where it is space
    float starTileSize = 10.8f;  // world units of one star tile
    sa::Handle<sa::SpriteRenderer> sky;
    std::vector<sa::Handle<sa::SpriteRenderer>> stars;  // nine tiles, laid three by three

  protected:
    void Update(float dt) override;
};

}  // namespace game
