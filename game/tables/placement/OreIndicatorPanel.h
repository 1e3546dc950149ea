#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/discoveries/CatalogueKeys.h"

namespace sa {
class Label;
}

namespace game {

// One ore a shop entry needs: the stock against the requirement, green once the stock covers it.
class OreIndicatorPanel : public sa::Component {
  public:
    sa::Handle<sa::Label> text;
    std::string oreId;
    std::int32_t required = 0;
    std::int32_t current = 0;

    Key<std::int32_t> key() const { return CatalogueKeys::kOreStock.For(oreId); }
    // Reads the stock and redraws the label (also every frame).
    void Refresh();

  protected:
    void Update(float dt) override;
};

}  // namespace game
