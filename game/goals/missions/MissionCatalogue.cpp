/*
 * Turns a constant table of rows into the list of missions that MissionBook stores. Build runs
 * FromRow over the table once and hands out the same list from then on. FromRow fills some fields
 * from a row's index instead of its contents, so the position of the first rows matters as much as
 * their text.
 */
#include "game/goals/missions/MissionCatalogue.h"

namespace game {

namespace {

// The parts of a mission that differ from row to row; FromRow supplies the rest. Money comes
// before experience here, the reverse of the alien message table: Mission2 pays 500 money and 15
// experience.
struct Row {
    // Names the stored record and the completion flag, so it has to be unique. A changed id counts
    // as a new mission, not yet completed, and the old one stays in the player's list.
    const char* id;
    // Also what the success line looks up in the translation table, so a reworded title that the
    // table lacks is shown as written here.
    const char* title;
    int money;
    int xp;
    // Has to equal the item id passed to MissionCompletion::TryAndUnlockOne. That method stops at
    // the first listed mission waiting for the item, so two rows should not share one.
    const char* waitFor;
};

// The first rows carry a count and a discovery type although they wait for an item: no rule reads
// them, but they are part of the stored text.
constexpr int kCollectRows = 17;
// Matched to the first two rows by index, so these texts and those rows have to keep the same
// order.
constexpr const char* kMainDescriptions[] = {
    "Complete all puzzles in <color=cyan>Deciphering Department</color>",
    "Be the most popular agency in the world.",
};

// A new game lists the missions in this order. In an existing game a new row is appended to the
// end of the stored id list wherever it stands here. Putting one among the first 17 also pushes
// the last galaxy row past kCollectRows, which changes that mission's stored text and gets its
// record rewritten.
constexpr Row kRows[] = {
    {"Main1", "<color=cyan>Complete all puzzles</color>", 100, 10, "completed_all_puzzles"},
    {"MainMission1", "<color=cyan>Pass the popularity of all companies</color>", 100, 10,
     "pass_all_companies"},
    {"Mission0", "Collect 2 asteroids", 100, 10, "collected_2_asteroids"},
    {"Mission0_1", "Collect 20 asteroids", 150, 10, "collected_20_asteroids"},
    {"Mission0_2_100", "Collect 100 asteroids", 800, 10, "collected_100_asteroids"},
    {"Mission0_2_500", "Collect 500 asteroids", 2000, 10, "collected_500_asteroids"},
    {"Mission0_2_1000000", "Collect 1.000.000 asteroids", 10000, 200, "collected_1000000_asteroids"},
    {"Mission0_1_2", "Collect 2 planets", 100, 10, "collected_2_planets"},
    {"Mission0_2_20", "Collect 20 planets", 400, 10, "collected_20_planets"},
    {"Mission0_3_100", "Collect 100 planets", 2000, 10, "collected_100_planets"},
    {"Mission0_4_500", "Collect 500 planets", 4500, 10, "collected_500_planets"},
    {"Mission0_4_1000000", "Collect 500.000 planets", 8500, 20, "collected_500000_planets"},
    {"MissionGalaxy0_1", "Collect 2 galaxies", 100, 30, "collected_2_galaxies"},
    {"MissionGalaxy0_2", "Collect 20 galaxies", 400, 30, "collected_20_galaxies"},
    {"MissionGalaxy0_3", "Collect 100 galaxies", 2000, 30, "collected_100_galaxies"},
    {"MissionGalaxy0_4", "Collect 500 galaxies", 4500, 30, "collected_500_galaxies"},
    {"MissionGalaxy0_4_1000000", "Collect 100.000 galaxies", 4500, 30, "collected_1000000_galaxies"},
    {"Mission1", "Buy first department", 1000, 30, "bought_first_department"},
    {"Mission2", "Buy first telescope", 500, 15, "bought_first_telescope"},
    {"Missionore2_1", "Mine the first ore with ore computer", 250, 15, "get_first_ore"},
    {"Mission3", "Launch first rocket", 5000, 50, "first_rocketlaunch"},
    {"Mission4", "Sell first planet", 300, 20, "sell_first_planet"},
    {"Mission5", "Sell first asteroid", 300, 20, "sell_first_asteroid"},
    {"Mission5_galaxy", "Sell first galaxy", 500, 20, "sell_first_galaxy"},
    {"Mission6", "Get 10 cryptocurrencies", 100, 50, "get_10_crypto"},
    {"Mission7", "Spend 2000 money", 100, 10, "spend_2000_money"},
    {"Mission7_01", "Spend all the bonus moment", 100, 100, "spend_bonus_moment_money"},
    {"Mission10_1", "Buy cryptocurrency at 10 or less", 100, 100, "buy_crypt_at_10"},
    {"Mission10", "Sell cryptocurrency at 10 or more", 100, 100, "sell_crypt_at_10"},
    {"Mission8", "Sell cryptocurrency at 100 or more", 100, 100, "sell_crypt_at_100"},
    {"Mission8_1", "Sell cryptocurrency at 200 or more", 100, 100, "sell_crypt_at_200"},
    {"Mission8_1_1", "Mine 20 or more cryptocurrencies", 500, 100, "mine_20m_crypto"},
    {"Mission8_1_2", "Mine 50 or more cryptocurrencies", 1000, 150, "mine_50m_crypto"},
    {"Mission8_1_3", "Mine 100 or more cryptocurrencies", 1100, 250, "mine_100m_crypto"},
    {"Mission8_1_4", "Mine 500 or more cryptocurrencies", 2500, 300, "mine_500m_crypto"},
    {"Mission8_1_5", "Mine 2000 or more cryptocurrencies", 3100, 350, "mine_2000m_crypto"},
    {"Mission8_1_6", "Mine 5000 or more cryptocurrencies", 4100, 450, "mine_5000m_crypto"},
    {"Mission8_1_7", "Mine 10000 or more cryptocurrencies", 7100, 850, "mine_10000m_crypto"},
    {"Mission9", "Make the first general upgrade", 100, 10, "first_geral_upgrade"},
    {"Mission11", "Defend 10 meteors on defense computers", 100, 10, "buy_defend_10_asteroid"},
    {"Mission12", "Defend 20 meteors on defense computers", 200, 20, "buy_defend_20_asteroid"},
    {"Mission13", "Defend 40 meteors on defense computers", 400, 40, "buy_defend_40_asteroid"},
    {"Mission14", "Defend 80 meteors on defense computers", 800, 80, "buy_defend_80_asteroid"},
    {"Mission15", "Defend 200 meteors on defense computers", 1000, 150, "buy_defend_200_asteroid"},
    {"Mission16", "Defend 500 meteors on defense computers", 5000, 400, "buy_defend_500_asteroid"},
    {"Mission16_2", "Defend 1000 meteors on defense computers", 10000, 500, "buy_defend_1000_asteroid"},
    {"Mission16_3", "Defend 5000 meteors on defense computers", 10000, 600, "buy_defend_5000_asteroid"},
    {"Mission16_4", "Defend 10000 meteors on defense computers", 10000, 850, "buy_defend_10000_asteroid"},
    {"Mission17", "Reach 100k money", 5000, 100, "reach_100k_money"},
    {"Mission18", "Reach 500k money", 5000, 500, "reach_500k_money"},
    {"Mission19", "Reach 1mi money", 50000, 2000, "reach_1mi_money"},
    {"Mission20", "Fill an entire department with computers", 5000, 500, "fill_department"},
    {"Mission21", "Make the first withdrawal at any agency service", 15000, 500, "first_withdraw"},
    {"Mission21_2", "Buy 8 corporations", 50000, 2000, "buy_11_corp"},
    {"Mission22", "Launch 3 rockets in quest mode", 15000, 500, "3_rock_quest"},
    {"Mission23", "Launch 6 rockets in quest mode", 20000, 600, "6_rock_quest"},
    {"Mission24", "Launch 3 rockets in satellite mode", 15000, 500, "3_rock_sat"},
    {"Mission25", "Launch 6 rockets in satellite mode", 20000, 600, "6_rock_sat"},
    {"Mission26", "Launch 3 rockets in robot mode", 15000, 500, "3_rock_robot"},
    {"Mission27", "Launch 4 rockets in robot mode", 20000, 600, "4_rock_robot"},
    {"Mission28", "Make 200 clicks", 100, 10, "make_200_clicks"},
    {"Mission29", "Make 400 clicks", 200, 20, "make_400_clicks"},
    {"Mission30", "Make 800 clicks", 400, 40, "make_800_clicks"},
    {"Mission31", "Make 4000 clicks", 2000, 200, "make_4000_clicks"},
    {"Mission32", "Complete 10 rocket quests", 50000, 1000, "complete_10_g_quests"},
    {"Mission33", "Achieve any rocket objective with exactly 5 pieces", 14000, 300, "rocket_5_comps_obj"},
    {"Mission34", "Achieve any rocket objective with exactly 12 pieces", 35000, 400, "rocket_12_comps_obj"},
    {"Mission35", "Achieve any rocket objective with exactly 18 pieces", 50000, 500, "rocket_18_comps_obj"},
};

// Index 2, for example, gives Mission0 with its title "Collect 2 asteroids" repeated as
// description, 100 money, 10 experience, an amount of 2, the type "asteroid" and level 1.
Mission FromRow(const Row& row, int index) {
    Mission m;
    m.id = row.id;
    m.title = row.title;
    // Past the two main missions the description is the title, so editing a title changes both
    // fields of the stored text.
    m.description = index < 2 ? kMainDescriptions[index] : row.title;
    m.moneyReward = row.money;
    m.xpReward = row.xp;
    m.waitForItemID = row.waitFor;
    m.questType = Mission::KEY_WAIT_FOR_ITEM;
    // Covers indexes 0 to 16, from Main1 to the last galaxy row. Mission1 at index 17 is the first
    // to keep the default amount of -1 and an empty type.
    if (index < kCollectRows) {
        m.amountEntities = 2;
        m.entityType = "asteroid";
    }
    // Chosen by id, so moving these two rows does not affect their level; the others keep the
    // default of 1.
    if (m.id == "Mission1" || m.id == "Mission3") m.level = 5;
    return m;
}

}  // namespace

const std::vector<Mission>& MissionCatalogue::Build() {
    // Filled on the first call only, so the returned reference stays valid and later calls cost
    // nothing more than the lookup.
    static const std::vector<Mission> missions = [] {
        std::vector<Mission> list;
        int index = 0;
        for (const Row& row : kRows) list.push_back(FromRow(row, index++));
        return list;
    }();
    return missions;
}

}  // namespace game
