/*
 * Keeps discoveries in the player store. A full record is JSON text under its own name, with that
 * name also in the star list, while light records only raise counters. SaveStar writes the record,
 * the list entry and the counters together, and RemovePlanet takes back the record, the list entry
 * and the class and type counts, so changes should go through these two. Sales enter by
 * SetSelledPlanet, which counts the sale before it removes the record. Both ways of saving can
 * also set the featured planet of a class.
 */
#include "game/discoveries/StarCatalogue.h"

#include <algorithm>

#include "game/core/store/Player.h"
#include "game/discoveries/CatalogueKeys.h"
#include "engine/core/World.h"
#include "game/core/signals/MissionSignal.h"
#include "game/discoveries/IFeaturedPlanetList.h"

namespace game {

namespace {
constexpr const char* kNewPlanetMessage = "Discovered new planet close";
// Past this many taken draws a number is added, so the search always ends.
constexpr int kNameDraws = 1000;
}  // namespace

void StarCatalogue::CountStored(const std::string& type, int classNumber, int amount) {
    Player::Increase(CatalogueKeys::ClassCount(type, classNumber), amount);
    Player::Increase(CatalogueKeys::TypeCount(type), amount);
    Player::Increase(CatalogueKeys::SoldTotal(type), amount);
}

void StarCatalogue::FeatureIfFirst(int classNumber, const std::string& jsonText) {
    const Key<std::string> key = CatalogueKeys::FeaturedPlanet(classNumber);
    // The first planet stored for a class keeps the place; later ones return here without a
    // message.
    if (Player::Has(key)) return;
    Player::Set(key, jsonText);
    // The text is stored before the list is told, so a listener that reads the key at once finds
    // the new planet.
    if (auto* list = sa::World::CurrentService<IFeaturedPlanetList>()) list->OnFeaturedPlanet(key.name());
    Player::ShowSuccess(kNewPlanetMessage);
}

void StarCatalogue::SaveStarLiteMethod2(std::string_view, const StarEntity2& entity, int amount) {
    CountStored(entity.type, entity.classNumber, amount);
    // Here the featured text is a light record, while SaveStar stores a full one.
    // StarEntity2::FromJson reads name, class and type by field name, so it accepts both.
    if (entity.type == "planet") FeatureIfFirst(entity.classNumber, entity.ToJsonText());
}

std::string StarCatalogue::GetUniqueStarName() {
    for (int i = 0; i < kNameDraws; ++i) {
        std::string name = StarEntity2::GetRandomName();
        if (!HasStar(name)) return name;
    }
    const std::string base = StarEntity2::GetRandomName();
    // The suffix starts at 2, giving names such as "Kepler-5000-2", and rises until one is free.
    for (int n = 2;; ++n) {
        std::string name = base + "-" + std::to_string(n);
        if (!HasStar(name)) return name;
    }
}

std::string StarCatalogue::SaveStar(std::string_view name, StarEntity& entity) {
    std::string key(name);
    if (key.empty() || HasStar(key)) key = GetUniqueStarName();
    // The name must be set before the entity is turned into text, or the stored record would carry
    // a different name from its key.
    entity.name = key;
    const std::string text = entity.GetJSONText();
    Player::Set(CatalogueKeys::Record(key), text);
    AddStarToList(key);
    AddPlanet();
    CountStored(entity.type, entity.classNumber, 1);
    if (entity.type == "planet") FeatureIfFirst(entity.classNumber, text);
    return key;
}

sa::Json::Value StarCatalogue::LoadStar(std::string_view name) {
    auto doc = sa::Json::Parse(Player::Get(CatalogueKeys::Record(name)));
    // StarEntity leaves its defaults in place for an empty object, so an absent record reads as
    // class -1 with no type, not as an error.
    if (!doc || !doc->is_object()) return sa::Json::Value::object();
    return *doc;
}

bool StarCatalogue::HasStar(std::string_view name) {
    return !name.empty() && Player::HasKey(name);
}

StarEntity StarCatalogue::GetStarEntity(std::string_view name, bool generateTexture) {
    return StarEntity(LoadStar(name), generateTexture);
}

std::vector<std::string> StarCatalogue::GetStarNames() {
    return Player::GetStringArray(CatalogueKeys::kStarList);
}

std::vector<sa::Json::Value> StarCatalogue::GetStarJSONListOfAllTypes() {
    std::vector<sa::Json::Value> out;
    for (const auto& name : GetStarNames()) out.push_back(LoadStar(name));
    return out;
}

std::vector<sa::Json::Value> StarCatalogue::GetStarJSONListOfType(std::string_view type) {
    std::vector<sa::Json::Value> out;
    // Each call loads and parses every listed record before filtering. The loop variable is a
    // non-const reference so that matches can be moved out of the temporary list.
    for (auto& doc : GetStarJSONListOfAllTypes()) {
        if (sa::Json::GetString(doc, "type") == type) out.push_back(std::move(doc));
    }
    return out;
}

void StarCatalogue::SetSelledPlanet(std::string_view name) {
    if (!HasStar(name)) return;  // already sold: a second sale must not count again
    // The type must be read now, because RemovePlanet deletes the record at the end of this
    // method.
    const std::string type = GetStarEntity(name, false).type;
    Player::Increase(CatalogueKeys::SoldTotal(type), 1);
    if (type == "planet") MissionSignal::TryAndUnlockOne("sell_first_planet");
    if (type == "asteroid") MissionSignal::TryAndUnlockOne("sell_first_asteroid");
    RemovePlanet(name);
}

void StarCatalogue::DecreaseNotBelowZero(const Key<std::int32_t>& key) {
    const int v = Player::Get(key);
    // A count of 3 becomes 2, while 0 is left as it is.
    if (v > 0) Player::Set(key, v - 1);
}

void StarCatalogue::RemovePlanet(std::string_view name) {
    // Done before the stored check, so a name whose record is already gone still leaves the list.
    Player::RemoveFromPrefStringArray(CatalogueKeys::kStarList, name);
    if (!HasStar(name)) return;
    // The counters need only the type and class: the picture is not decoded.
    const StarEntity entity = GetStarEntity(name, false);
    DecreaseNotBelowZero(CatalogueKeys::ClassCount(entity.type, entity.classNumber));
    DecreaseNotBelowZero(CatalogueKeys::TypeCount(entity.type));
    Player::RemoveKey(name);
}

bool StarCatalogue::IsSelledPlanet(std::string_view name) {
    // SetSelledPlanet removes the record, so a sale made through it is already answered here,
    // without reading the sold list.
    if (!HasStar(name)) return true;
    const auto sold = Player::GetStringArray(CatalogueKeys::kSelledPlanets);
    return std::find(sold.begin(), sold.end(), name) != sold.end();
}

void StarCatalogue::AddStarToList(std::string_view name) {
    Player::AddToPrefStringArray(CatalogueKeys::kStarList, name);
}

void StarCatalogue::AddPlanet() {
    // SaveStar raises this count by one for each full record, and RemovePlanet does not lower it.
    SetPlanets(GetPlanets() + 1);
}

int StarCatalogue::GetPlanets() {
    return Player::Get(CatalogueKeys::kPlanets);
}

void StarCatalogue::SetPlanets(int value) {
    Player::Set(CatalogueKeys::kPlanets, value);
}

void StarCatalogue::AddToAvailableRobotPlanets(const StarEntity2& starEntity) {
    Player::AddToPrefStringArray(CatalogueKeys::kRobotPlanets, starEntity.ToJsonText());
}

std::vector<StarEntity2> StarCatalogue::GetAvailableRobotPlanets() {
    std::vector<StarEntity2> out;
    for (const auto& text : Player::GetStringArray(CatalogueKeys::kRobotPlanets)) {
        // An unreadable entry becomes an empty record and is not dropped, so the result has as
        // many elements as the stored array.
        out.push_back(StarEntity2::FromJson(text));
    }
    return out;
}

bool StarCatalogue::HasPlanetAvailableRobotPlanets(std::string_view name) {
    const auto planets = GetAvailableRobotPlanets();
    // Only the name is compared; class and type play no part. An empty name would match an
    // unreadable entry.
    return std::any_of(planets.begin(), planets.end(), [&](const StarEntity2& p) { return p.name == name; });
}

}  // namespace game
