/*
 * Pins the built-in mission list and the way it is saved. The plain tests read
 * MissionCatalogue::Build() directly and check sample rows, uniqueness and the JSON form. The
 * fixture tests send that list, or a short altered copy, through MissionBook::SetMissions and read
 * the result back through Player. The store ends up with one JSON text per mission under its id,
 * an ordered list of ids and a count, so catalogue order, JSON field order and the ids themselves
 * are all held fixed here.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/goals/missions/MissionBook.h"
#include "game/goals/missions/MissionCatalogue.h"
#include "tests/game/discoveries/DiscoveryFixture.h"

using namespace game;
using MissionStoreTest = game::test::DiscoveryFixture;

TEST(MissionCatalogue, HoldsTheSixtyEightMissionsInOrder) {
    const auto& missions = MissionCatalogue::Build();
    ASSERT_EQ(missions.size(), 68u);
    // Rows count from 1, so row 18 is read from missions[17]. Rows 17 and 18 sit on either side of
    // the change from asteroid missions to missions without an entity.
    const struct {
        size_t row;  // 1-based, as listed
        const char* id;
        const char* title;
        int money, xp;
        const char* waitFor;
        int level;
    } rows[] = {
        {1, "Main1", "<color=cyan>Complete all puzzles</color>", 100, 10, "completed_all_puzzles", 1},
        {3, "Mission0", "Collect 2 asteroids", 100, 10, "collected_2_asteroids", 1},
        {7, "Mission0_2_1000000", "Collect 1.000.000 asteroids", 10000, 200, "collected_1000000_asteroids",
         1},
        {17, "MissionGalaxy0_4_1000000", "Collect 100.000 galaxies", 4500, 30, "collected_1000000_galaxies",
         1},
        {18, "Mission1", "Buy first department", 1000, 30, "bought_first_department", 5},
        {21, "Mission3", "Launch first rocket", 5000, 50, "first_rocketlaunch", 5},
        {24, "Mission5_galaxy", "Sell first galaxy", 500, 20, "sell_first_galaxy", 1},
        {25, "Mission6", "Get 10 cryptocurrencies", 100, 50, "get_10_crypto", 1},
        {54, "Mission21_2", "Buy 8 corporations", 50000, 2000, "buy_11_corp", 1},
        {68, "Mission35", "Achieve any rocket objective with exactly 18 pieces", 50000, 500,
         "rocket_18_comps_obj", 1},
    };
    for (const auto& r : rows) {
        const Mission& m = missions[r.row - 1];
        SCOPED_TRACE(r.id);
        EXPECT_EQ(m.id, r.id);
        EXPECT_EQ(m.title, r.title);
        EXPECT_EQ(m.moneyReward, r.money);
        EXPECT_EQ(m.xpReward, r.xp);
        EXPECT_EQ(m.waitForItemID, r.waitFor);
        EXPECT_EQ(m.level, r.level);
        EXPECT_EQ(m.questType, "WaitForItem");
        // Rows 1 to 17 carry the pair 2 and "asteroid", and the sampled rows after them carry -1
        // and an empty type. A mission inserted into the first block moves this boundary.
        EXPECT_EQ(m.amountEntities, r.row <= 17 ? 2 : -1);
        EXPECT_EQ(m.entityType, r.row <= 17 ? "asteroid" : "");
    }
    EXPECT_EQ(missions[0].description, "Complete all puzzles in <color=cyan>Deciphering Department</color>");
    EXPECT_EQ(missions[1].description, "Be the most popular agency in the world.");
    // Sets drop duplicates, so 68 entries left after the loop prove that no id and no awaited item
    // occurs twice.
    std::set<std::string> ids, items;
    int levelFive = 0;
    for (size_t i = 0; i < missions.size(); ++i) {
        ids.insert(missions[i].id);
        items.insert(missions[i].waitForItemID);
        // Adds 1 or 0 per mission. The expected total of 2 is made up of Mission1 and Mission3
        // from the rows above.
        levelFive += missions[i].level == 5;
        // The two main missions have descriptions of their own, checked above; from index 2 on the
        // description repeats the title.
        if (i >= 2) {
            EXPECT_EQ(missions[i].description, missions[i].title) << missions[i].id;
        }
        EXPECT_EQ(missions[i].IsMain(), i < 2) << missions[i].id;
    }
    EXPECT_EQ(ids.size(), 68u);
    EXPECT_EQ(items.size(), 68u);  // each item completes exactly one mission
    EXPECT_EQ(levelFive, 2);
}

TEST(MissionRecord, StoredFieldsComeInOrderAndReadBack) {
    const Mission& m = MissionCatalogue::Build()[2];
    // Compares the whole text, so moving a field fails this even when the values stay the same.
    EXPECT_EQ(
        m.GetJSONText(),
        R"({"amountEntities":2,"moneyReward":100,"xpReward":10,"entityType":"asteroid","id":"Mission0",)"
        R"("title":"Collect 2 asteroids","description":"Collect 2 asteroids","questType":"WaitForItem",)"
        R"("waitForItemID":"collected_2_asteroids","level":1})");
    EXPECT_EQ(Mission(m.GetJSON()), m);
    // Numbers written as quoted text must still be read as integers, and a record that lacks
    // fields such as the title can still be built.
    const auto textual = sa::Json::Parse(R"({"moneyReward":"250","xpReward":"7","id":"M","level":"3"})");
    const Mission read(*textual);
    EXPECT_EQ(read.moneyReward, 250);
    EXPECT_EQ(read.xpReward, 7);
    EXPECT_EQ(read.level, 3);
}

TEST_F(MissionStoreTest, FirstStartStoresTheCatalogueInOrder) {
    MissionBook::SetMissions();
    EXPECT_EQ(Player::GetInt("prop_mission_amount", 0), 68);
    const auto ids = Player::GetStringArray("prop_requiresstar");
    ASSERT_EQ(ids.size(), 68u);
    const auto& catalogue = MissionCatalogue::Build();
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i], catalogue[i].id);
        EXPECT_EQ(Player::GetString(ids[i], ""), catalogue[i].GetJSONText());
    }
    // Index 24 is row 25 of the catalogue, Mission6, so the record read from the store must equal
    // the built one field for field.
    EXPECT_EQ(MissionBook::GetRequireStarInfo("Mission6"), catalogue[24]);
    EXPECT_EQ(MissionBook::GetMissions().size(), 68u);
}

TEST_F(MissionStoreTest, LaterStartsRewriteOnlyWhatChangedAndAppendWhatIsNew) {
    std::vector<Mission> catalogue(MissionCatalogue::Build().begin(), MissionCatalogue::Build().begin() + 3);
    MissionBook::SetMissions(catalogue);
    const std::string untouched = Player::GetString("Main1", "");

    // Changed before the insert below, while index 1 is still MainMission1.
    catalogue[1].moneyReward = 999;
    Mission added;
    added.id = "MissionNew";
    added.waitForItemID = "new_item";
    // Put at the front of the catalogue yet expected last in the stored list: ids already stored
    // keep their places, and a new one is appended wherever it stands in the catalogue.
    catalogue.insert(catalogue.begin(), added);
    MissionBook::SetMissions(catalogue);
    EXPECT_EQ(Player::GetStringArray("prop_requiresstar"),
              (std::vector<std::string>{"Main1", "MainMission1", "Mission0", "MissionNew"}));
    EXPECT_EQ(Player::GetString("Main1", ""), untouched);
    EXPECT_EQ(MissionBook::GetRequireStarInfo("MainMission1").moneyReward, 999);
    EXPECT_EQ(Player::GetInt("prop_mission_amount", 0), 4);

    // A stored record whose id was lost from the list is listed again rather than never completing.
    Player::SetStringArray("prop_requiresstar", {"Main1"});
    // The list has just been cut to one id while the other three records are still stored, so an
    // unchanged record alone must not be taken as proof that its id is listed.
    MissionBook::SetMissions(catalogue);
    EXPECT_EQ(Player::GetStringArray("prop_requiresstar").size(), 4u);
}
