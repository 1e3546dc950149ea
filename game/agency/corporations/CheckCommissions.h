#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/agency/corporations/Corporation.h"

namespace sa {
class GameObject;
class Label;
}  // namespace sa

namespace game {

// The corporations of the game and the revenue pot their commissions fill: each Check() credits one
// commission of every owned corporation, Withdraw() pays the pot out as money. One in the scene.
class CheckCommissions : public sa::Component {
  public:
    static constexpr const char* kRevenueFormat = "Revenue: {0}";

    std::vector<Corporation> corporations;
    sa::Handle<sa::Label> revenueText;
    sa::Handle<sa::Label> floatRevenueText;
    sa::Handle<sa::GameObject> buttonWithdraw;  // the money effect starts there

    static CheckCommissions* GetCheckCommissions();

    void Check();
    void Withdraw();
    // The corporation's commission with its upgrade; 0 for an id the table does not list.
    std::int32_t GetComissionUsingPercentual(std::string_view id) const;
    const Corporation* FindCorporation(std::string_view id) const;
    // Whether an owned corporation stands on the plot.
    bool PlotTaken(std::string_view slotId) const;
    // The pot's line: "Revenue: " and the pot as plain digits, in the player's language.
    static std::string RevenueLine();

  protected:
    void Update(float dt) override;

  private:
    static inline sa::Handle<CheckCommissions> instance_;
};

}  // namespace game
