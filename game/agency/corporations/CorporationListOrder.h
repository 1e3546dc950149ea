#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class CorporationPopularityPanel;

// The ranking's order: every frame while the list shows, its rows sorted by popularity, highest
// first; rows with equal figures keep the order they had.
class CorporationListOrder : public sa::Component {
  public:
    static inline sa::Handle<CorporationListOrder> instance;

    std::vector<sa::Handle<CorporationPopularityPanel>> corporations;

    static CorporationListOrder* GetInstance();
    void Sort();
    // The row's place in the sorted list (0 leads); the last place for a row not in it.
    int PlaceOf(const CorporationPopularityPanel* row) const;

  protected:
    void Awake() override;
    void Update(float dt) override;
};

}  // namespace game
