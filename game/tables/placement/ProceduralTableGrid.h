#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class TSlot;

// Lays out a department's slots in rows and columns, each row dearer and needing a higher level than
// the one before, and unlocks "fill_department" once every cell holds a table.
class ProceduralTableGrid : public sa::Component {
  public:
    static constexpr const char* kFillMission = "fill_department";

    struct Row {
        std::int32_t level = 1;
        std::int32_t price = 0;
        bool operator==(const Row&) const = default;
    };

    std::string ids;
    std::string lineage;
    std::int32_t rows = 0, colunms = 0;
    float xOffset = 0.f, yOffset = 0.f;
    std::int32_t multiplierLevelPerRow = 1;
    std::int32_t priceMultiplierPerRow = 2;
    std::int32_t beginPrice = 100;
    std::vector<std::int32_t> manualLevelsPerRow, manualPricesPerRow;
    bool useManualLevels = false, useManualPrices = false;
    std::vector<sa::Handle<TSlot>> slots;
    std::int32_t counter = 0, disabledSlots = 0, x = 0;

    // The level and price of each row. A manual array shorter than the grid leaves the rows past its
    // end to the rules; prices stop at the largest integer instead of wrapping.
    std::vector<Row> RowTerms() const;

    // Makes the cells; runs once, on the first frame.
    void Build();

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    bool built_ = false;
};

}  // namespace game
