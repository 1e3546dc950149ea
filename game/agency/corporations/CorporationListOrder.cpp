/*
 * Keeps the ranking's rows sorted and tells a row its place. Rows ask for the list through
 * GetInstance() and then call PlaceOf(), which relies on the order left by the last Sort().
 * Sorting replaces the stored vector, so the previous order carries over as the tie-break.
 */
#include "game/agency/corporations/CorporationListOrder.h"

#include <cstdint>

#include "engine/core/World.h"
#include "game/agency/corporations/CorporationPopularityPanel.h"
#include "game/agency/corporations/CorporationRules.h"

namespace game {

CorporationListOrder* CorporationListOrder::GetInstance() {
    if (CorporationListOrder* list = instance.get()) return list;
    sa::World* world = sa::World::Current();
    CorporationListOrder* found = world ? world->FindObjectOfType<CorporationListOrder>(true) : nullptr;
    // A failed search stores an empty handle, so the next call searches again.
    instance = sa::Handle<CorporationListOrder>(found);
    return found;
}

void CorporationListOrder::Awake() {
    instance = sa::Handle<CorporationListOrder>(this);
}

void CorporationListOrder::Sort() {
    std::vector<sa::Handle<CorporationPopularityPanel>> live;
    std::vector<std::int32_t> figures;
    for (const auto& row : corporations)
        if (const CorporationPopularityPanel* r = row.get()) {
            // Rows that no longer exist are dropped here for good. The two vectors grow together,
            // so an index into the figures is also an index into the live rows.
            live.push_back(row);
            figures.push_back(r->popularity);
        }
    std::vector<sa::Handle<CorporationPopularityPanel>> sorted;
    sorted.reserve(live.size());
    for (std::size_t i : CorporationRules::RankingOrder(figures)) sorted.push_back(live[i]);
    corporations = std::move(sorted);
}

int CorporationListOrder::PlaceOf(const CorporationPopularityPanel* row) const {
    for (std::size_t i = 0; i < corporations.size(); ++i)
        if (corporations[i].get() == row) return static_cast<int>(i);
    // One past the last index: with three rows in the list, an unlisted row gets 3.
    return static_cast<int>(corporations.size());
}

void CorporationListOrder::Update(float) {
    Sort();
}

}  // namespace game
