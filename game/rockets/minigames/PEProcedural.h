#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class GameObject;
}

namespace game {

// Scatters stones over the rover's terrain: ten rounds of one stone of every kind, each at its
// template's place plus a random point of a disc.
class PEProcedural : public sa::Component {
  public:
    static constexpr int kRounds = 10;

    std::vector<std::string> stonesTypes;  // stone templates
    sa::Handle<sa::GameObject> stoneLayer;
    float generationRadius = 40.f;

    void Generate();

  protected:
    void Start() override;
};

}  // namespace game
