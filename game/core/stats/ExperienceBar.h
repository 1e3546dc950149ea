#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class Bar;
}

namespace game {

// Fills a bar with the experience gathered toward the next level (experience over the level's target).
class ExperienceBar : public sa::Component {
public:
    sa::Handle<sa::Bar> bar;  // its own bar when not set

protected:
    void Update(float dt) override;
};

}  // namespace game
