#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Json.h"
#include "game/discoveries/StarEntity.h"
#include "game/discoveries/StarEntity2.h"
#include "game/core/store/Key.h"

namespace game {

// The discovery catalogue: light records as counters per type and class, full records one by one
// under their names (listed in "prop_star_list"), the featured planet of each class and the planets
// robots work on.
class StarCatalogue {
  public:
    // Counts `amount` copies of a light record; `name` is not used for storing.
    static void SaveStarLiteMethod2(std::string_view name, const StarEntity2& entity, int amount);
    // Stores a full record. A name already taken by a stored record is drawn again, so no discovery
    // overwrites another; the name used is written into `entity` and returned.
    static std::string SaveStar(std::string_view name, StarEntity& entity);
    // A random name no stored record has.
    static std::string GetUniqueStarName();

    // The stored record, or an empty object when absent or unreadable.
    static sa::Json::Value LoadStar(std::string_view name);
    static bool HasStar(std::string_view name);
    static StarEntity GetStarEntity(std::string_view name, bool generateTexture);
    static std::vector<sa::Json::Value> GetStarJSONListOfAllTypes();
    static std::vector<sa::Json::Value> GetStarJSONListOfType(std::string_view type);
    static std::vector<std::string> GetStarNames();

    // Bookkeeping of a sold full record: counts the sale, signals the first-sale missions and removes
    // the record. Nothing happens for a record that is not stored.
    static void SetSelledPlanet(std::string_view name);
    // Removes a full record; its counters never go below 0.
    static void RemovePlanet(std::string_view name);
    // A record is sold once it is listed as sold or no longer stored.
    static bool IsSelledPlanet(std::string_view name);

    static void AddStarToList(std::string_view name);
    static void AddPlanet();
    static int GetPlanets();
    static void SetPlanets(int value);

    static void AddToAvailableRobotPlanets(const StarEntity2& starEntity);
    static std::vector<StarEntity2> GetAvailableRobotPlanets();
    static bool HasPlanetAvailableRobotPlanets(std::string_view name);

  private:
    static void CountStored(const std::string& type, int classNumber, int amount);
    static void FeatureIfFirst(int classNumber, const std::string& jsonText);
    static void DecreaseNotBelowZero(const Key<std::int32_t>& key);
};

}  // namespace game
