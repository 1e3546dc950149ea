/*
 * Checks how stored discoveries and their counters move together. A discovery is either only
 * counted, or stored as a full record under its name and counted as well; selling or removing a
 * full record takes the counts back down. That must not bring a counter below zero, and a name
 * without a record reads as sold. The tests store through StarCatalogue and read the raw player
 * keys, so the key names are part of what they hold fixed.
 */
#include <gtest/gtest.h>

#include "engine/util/Random.h"
#include "engine/core/World.h"
#include "game/discoveries/IFeaturedPlanetList.h"
#include "game/discoveries/CatalogueKeys.h"
#include "game/discoveries/StarCatalogue.h"
#include "tests/game/discoveries/DiscoveryFixture.h"

using namespace game;
using CatalogueTest = game::test::DiscoveryFixture;

namespace {

// The small picture makes the stored image non-empty, which the test that reads a record with its
// picture depends on.
StarEntity Full(const std::string& name, int classNumber, const std::string& type = "planet") {
    return StarEntity(name, sa::Picture(2, 2), {10, 20, 30, 255}, {255, 255, 255, 255}, classNumber, type);
}

int Get(const std::string& key) {
    return Player::GetInt(key, 0);
}

}  // namespace

TEST(CatalogueKeys, NamesFollowTypeAndClass) {
    // These strings are the stored keys themselves; a change here would leave existing player data
    // under the old names.
    EXPECT_EQ(CatalogueKeys::ClassCount("asteroid", 2).name(), "asteroid_class_2");
    EXPECT_EQ(CatalogueKeys::TypeCount("galaxy").name(), "galaxy_count");
    EXPECT_EQ(CatalogueKeys::SoldTotal("planet").name(), "stats_total_star_sell_type_planet");
    EXPECT_EQ(CatalogueKeys::FeaturedPlanet(3).name(), "featured_planet3");
}

TEST_F(CatalogueTest, LightRecordsAreCountedAndTheFirstPlanetOfAClassIsFeatured) {
    // The amount 3 is added to the class count, the type count and the sold total alike, although
    // nothing is sold yet. An asteroid takes no featured place and brings no message.
    StarCatalogue::SaveStarLiteMethod2("ignored", StarEntity2("A-1", 2, "asteroid"), 3);
    EXPECT_EQ(Get("asteroid_class_2"), 3);
    EXPECT_EQ(Get("asteroid_count"), 3);
    EXPECT_EQ(Get("stats_total_star_sell_type_asteroid"), 3);
    EXPECT_TRUE(successes.empty());
    EXPECT_FALSE(Player::HasKey("featured_planet2"));

    struct FeaturedList final : IFeaturedPlanetList {
        std::vector<std::string> told;
        void OnFeaturedPlanet(const std::string& key) override { told.push_back(key); }
        std::optional<FeaturedPlanetSelection> Selected() override { return std::nullopt; }
    };
    auto list = std::make_shared<FeaturedList>();
    // The list has to be bound before the first planet is stored, since it is told during that
    // call.
    sa::World::Current()->services().Bind<IFeaturedPlanetList>(list);
    const std::vector<std::string>& featured = list->told;
    StarCatalogue::SaveStarLiteMethod2("", StarEntity2("Kepler-5000", 0, "planet"), 1);
    // The second planet of class 0 adds to the count, but the first keeps the featured place and
    // there is no second message or notice.
    StarCatalogue::SaveStarLiteMethod2("", StarEntity2("Kepler-6000", 0, "planet"), 1);
    EXPECT_EQ(Player::GetString("featured_planet0", ""),
              R"({"name":"Kepler-5000","classNumber":0,"type":"planet"})");
    EXPECT_EQ(successes, std::vector<std::string>{"Discovered new planet close"});
    EXPECT_EQ(featured, std::vector<std::string>{"featured_planet0"});
    EXPECT_EQ(Get("planet_class_0"), 2);
}

TEST_F(CatalogueTest, StoringThenSellingAFullRecordLeavesOnlyTheSaleCounted) {
    StarEntity planet = Full("Gliese-2222", 1);
    EXPECT_EQ(StarCatalogue::SaveStar("Gliese-2222", planet), "Gliese-2222");
    EXPECT_EQ(Get("planet_class_1"), 1);
    EXPECT_EQ(Get("planet_count"), 1);
    EXPECT_EQ(StarCatalogue::GetStarNames(), std::vector<std::string>{"Gliese-2222"});
    EXPECT_TRUE(Player::HasKey("featured_planet1"));
    EXPECT_FALSE(StarCatalogue::IsSelledPlanet("Gliese-2222"));

    StarCatalogue::SetSelledPlanet("Gliese-2222");
    // One for storing and one for the sale; unlike the class and type counts, this total does not
    // go back down.
    EXPECT_EQ(Get("stats_total_star_sell_type_planet"), 2);
    EXPECT_EQ(Get("planet_class_1"), 0);
    EXPECT_EQ(Get("planet_count"), 0);
    EXPECT_TRUE(StarCatalogue::GetStarNames().empty());
    EXPECT_FALSE(Player::HasKey("Gliese-2222"));
    // Still 1 after the record is gone, so this number does not follow the list of stored records.
    EXPECT_EQ(StarCatalogue::GetPlanets(), 1);
    EXPECT_TRUE(Player::IsUnlocked("sell_first_planet"));
    EXPECT_TRUE(StarCatalogue::IsSelledPlanet("Gliese-2222"));  // gone counts as sold
}

TEST_F(CatalogueTest, ListsKeepStoringOrderAndFilterByType) {
    for (auto [name, type] : {std::pair{"P-1", "planet"}, {"A-1", "asteroid"}, {"P-2", "planet"}}) {
        StarEntity e = Full(name, 2, type);
        StarCatalogue::SaveStar(name, e);
    }
    std::vector<std::string> planets;
    for (const auto& doc : StarCatalogue::GetStarJSONListOfType("planet")) planets.push_back(doc["name"]);
    EXPECT_EQ(planets, (std::vector<std::string>{"P-1", "P-2"}));
    EXPECT_EQ(StarCatalogue::GetStarJSONListOfAllTypes().size(), 3u);
    EXPECT_TRUE(StarCatalogue::GetStarJSONListOfType("galaxy").empty());
    // Listing never decodes pictures; reading one by name does when asked.
    EXPECT_FALSE(StarCatalogue::GetStarEntity("A-1", true).texture.Empty());
}

// A name already in the catalogue is drawn again: no discovery overwrites another.
TEST_F(CatalogueTest, TakenNameIsDrawnAgain) {
    StarEntity first = Full("Kepler-4242", 0);
    StarCatalogue::SaveStar("Kepler-4242", first);
    // Draws come in pairs, first the prefix and then the number. 1 and 4242 give Kepler-4242,
    // which is taken, twice in a row; 2 and 7777 give Newton-7777. The draw must therefore repeat
    // until a name is free, not just once.
    sa::Random::Default().ScriptInts({1, 4242, 1, 4242, 2, 7777});
    StarEntity second = Full("Kepler-4242", 3);
    const std::string used = StarCatalogue::SaveStar("Kepler-4242", second);
    EXPECT_EQ(used, "Newton-7777");
    // SaveStar writes the new name into the entity it was given, so the caller's object and the
    // returned name agree.
    EXPECT_EQ(second.name, used);
    EXPECT_EQ(StarCatalogue::GetStarEntity("Kepler-4242", false).classNumber, 0);
    EXPECT_EQ(StarCatalogue::GetStarEntity(used, false).classNumber, 3);
    EXPECT_EQ(StarCatalogue::GetStarNames(), (std::vector<std::string>{"Kepler-4242", "Newton-7777"}));
}

// A record that is gone was sold: selling or removing it again changes no counter.
TEST_F(CatalogueTest, AbsentRecordIsNeverCountedAgain) {
    StarEntity e = Full("Gliese-3000", 2, "asteroid");
    StarCatalogue::SaveStar("Gliese-3000", e);
    StarCatalogue::SetSelledPlanet("Gliese-3000");
    const int sold = Get("stats_total_star_sell_type_asteroid");
    StarCatalogue::SetSelledPlanet("Gliese-3000");
    StarCatalogue::RemovePlanet("Gliese-3000");
    StarCatalogue::SetSelledPlanet("never-stored");
    EXPECT_EQ(Get("stats_total_star_sell_type_asteroid"), sold);
    EXPECT_EQ(Get("asteroid_class_2"), 0);
    EXPECT_EQ(Get("asteroid_count"), 0);
    EXPECT_TRUE(StarCatalogue::IsSelledPlanet("never-stored"));
}

TEST_F(CatalogueTest, RemovalNeverTakesACounterBelowZero) {
    StarEntity e = Full("Newton-1234", 1);
    StarCatalogue::SaveStar("Newton-1234", e);
    // Counts already sold off by a count sale while the full record stayed.
    Player::SetInt("planet_class_1", 0);
    Player::SetInt("planet_count", -3);
    StarCatalogue::RemovePlanet("Newton-1234");
    EXPECT_EQ(Get("planet_class_1"), 0);
    EXPECT_EQ(Get("planet_count"), 0);  // a count below zero means nothing and reads as none
    EXPECT_FALSE(Player::HasKey("Newton-1234"));
}

TEST_F(CatalogueTest, RobotPlanetsKeepOrderAndDuplicates) {
    StarCatalogue::AddToAvailableRobotPlanets(StarEntity2("P-9", 1, "planet"));
    StarCatalogue::AddToAvailableRobotPlanets(StarEntity2("P-8", 0, "planet"));
    // Adding does not look for an equal entry: the second P-9 becomes a third element, and P-8
    // stays at index 1.
    StarCatalogue::AddToAvailableRobotPlanets(StarEntity2("P-9", 1, "planet"));
    const auto planets = StarCatalogue::GetAvailableRobotPlanets();
    ASSERT_EQ(planets.size(), 3u);
    EXPECT_EQ(planets[1], StarEntity2("P-8", 0, "planet"));
    EXPECT_TRUE(StarCatalogue::HasPlanetAvailableRobotPlanets("P-8"));
    EXPECT_FALSE(StarCatalogue::HasPlanetAvailableRobotPlanets("P-7"));
}
