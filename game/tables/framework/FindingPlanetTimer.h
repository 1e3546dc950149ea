#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/util/Vec3.h"
#include "game/tables/framework/ISingleTableTimer.h"
#include "game/tables/framework/TableData.h"

namespace sa {
class Bar;
}

namespace game {

class Table;

// The discovery timer of a single fixed table: its cycle, by the table's type and staff speed, makes
// full discovery records with their pictures (planets, asteroids) or sells, mines, explores or
// defends; the record is stored every frame.
class FindingPlanetTimer : public sa::Component, public ISingleTableTimer {
  public:
    static constexpr const char* kTemplate = "PTStatus";

    sa::Handle<Table> attachedTable;
    float time = 60.f;  // cycle length, by type
    std::string type = "planet";
    std::optional<TableData> tableData;
    sa::Handle<sa::Bar> bar;

    // The cycle length of a type at a staff speed; an unknown type keeps `fallback`. A speed that
    // leaves no time (a damaged record) takes the length of speed 1, so no cycle runs every frame.
    static float CycleLength(const std::string& type, float speedqi, float fallback);

    std::string GetPrefID(const std::string& key) const;
    void LoadRecord(const TableData& record) override { tableData = record; }
    void SetType(const std::string& t) override { type = t; }

    void Discovery();
    void DiscoveryAsteroid();
    void Sell();
    void MineCryptocoin();
    void DiscoveryNewPlanetFeature();
    void DefenseAsteroid();

  protected:
    void Start() override;
    void Update(float dt) override;

  private:
    std::string TableId() const;
    sa::Vec3 TablePlace() const;
    void RunAction();
    void ShowDiscovery(const class StarEntity& record, float scale);
};

}  // namespace game
