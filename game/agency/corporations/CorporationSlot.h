#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

// A free building plot of the town: a tap opens the town dialog's offers for it. The building of a
// corporation bought on it removes it.
class CorporationSlot : public sa::Component {
  public:
    static constexpr const char* kPrefix = "CorpSlot";

    std::string slotID;  // "CorpSlot" + the plot object's name

    // The plot's id, set from its object's name on first use.
    const std::string& SlotId();
    void Select();

    // The first shown plot with that id, or null.
    static CorporationSlot* GetSlotByName(std::string_view id);

  protected:
    void Start() override;
};

}  // namespace game
