#pragma once
#include "engine/core/Component.h"
#include "game/agency/departments/DepartmentNavigation.h"
#include "game/core/economy/PlayerEconomy.h"
#include "game/core/stats/NumberFormats.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/discoveries/TableCounts.h"
#include "game/goals/missions/MissionBook.h"

namespace game {

// The player's facade: every store operation (PlayerStore) and every balance operation (PlayerEconomy)
// is a static member reached as Player::Name. The scene holds one Player component, which counts taps
// and runs the short pause that keeps the upgrade dialog shut right after a bubble was collected.
class Player : public sa::Component, public PlayerEconomy {
  public:
    static Player* GetPlayer();

    // Back from a department's floor to the agency map.
    static void LeaveDepartment() { DepartmentNavigation::LeaveDepartment(); }

    // The "k"/"M" and grouped number formats.
    static std::string FormatNumber(std::int64_t n) { return NumberFormats::FormatNumber(n); }
    static std::string FormatStringNumbers(std::string_view text) {
        return NumberFormats::FormatStringNumbers(text);
    }

    // The discovery catalogue.
    static void SaveStarLiteMethod2(std::string_view name, const StarEntity2& entity, int amount) {
        StarCatalogue::SaveStarLiteMethod2(name, entity, amount);
    }
    static std::string SaveStar(std::string_view name, StarEntity& entity) {
        return StarCatalogue::SaveStar(name, entity);
    }
    static sa::Json::Value LoadStar(std::string_view name) { return StarCatalogue::LoadStar(name); }
    static StarEntity GetStarEntity(std::string_view name, bool generateTexture) {
        return StarCatalogue::GetStarEntity(name, generateTexture);
    }
    static std::vector<sa::Json::Value> GetStarJSONListOfAllTypes() {
        return StarCatalogue::GetStarJSONListOfAllTypes();
    }
    static std::vector<sa::Json::Value> GetStarJSONListOfType(std::string_view type) {
        return StarCatalogue::GetStarJSONListOfType(type);
    }
    static void SetSelledPlanet(std::string_view name) { StarCatalogue::SetSelledPlanet(name); }
    static void RemovePlanet(std::string_view name) { StarCatalogue::RemovePlanet(name); }
    static bool IsSelledPlanet(std::string_view name) { return StarCatalogue::IsSelledPlanet(name); }
    static void AddStarToList(std::string_view name) { StarCatalogue::AddStarToList(name); }
    static void AddPlanet() { StarCatalogue::AddPlanet(); }
    static int GetPlanets() { return StarCatalogue::GetPlanets(); }
    static void SetPlanets(int value) { StarCatalogue::SetPlanets(value); }
    static void AddToAvailableRobotPlanets(const StarEntity2& starEntity) {
        StarCatalogue::AddToAvailableRobotPlanets(starEntity);
    }
    static std::vector<StarEntity2> GetAvailableRobotPlanets() {
        return StarCatalogue::GetAvailableRobotPlanets();
    }
    static bool HasPlanetAvailableRobotPlanets(std::string_view name) {
        return StarCatalogue::HasPlanetAvailableRobotPlanets(name);
    }

    // The stored missions.
    static void SetMissions() { MissionBook::SetMissions(); }
    static void SaveMission(const Mission& mission) { MissionBook::SaveMission(mission); }
    static std::vector<sa::Json::Value> GetMissions() { return MissionBook::GetMissions(); }
    static void CompleteMission(const Mission& mission) { MissionBook::CompleteMission(mission); }
    static Mission GetRequireStarInfo(std::string_view id) { return MissionBook::GetRequireStarInfo(id); }

    // Tables owned per kind.
    static int GetTableCountForType(std::string_view type) { return TableCounts::GetTableCountForType(type); }
    static void IncreaseTableCountForType(std::string_view type) {
        TableCounts::IncreaseTableCountForType(type);
    }
    static void DecreaseTableCountForType(std::string_view type) {
        TableCounts::DecreaseTableCountForType(type);
    }

    // Set while the pause runs (its counter at most half a second); a collected bubble restarts it by
    // setting the counter to 0.
    static inline bool SIGNAL_PAUSE_UPGRADES = false;
    static inline float SIGNAL_PAUSE_UPGRADES_COUNTER = 0.f;

    static constexpr float kPauseUpgradesSeconds = 0.5f;

  protected:
    void Update(float dt) override;

  private:
    static void CheckClickMissions();
};

}  // namespace game
