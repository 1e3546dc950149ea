/*
 * Runs the Player component in a small world and checks what it does frame by frame, along with
 * static helpers for bubbles, names, messages and scene lookup. Touches are put into the shared
 * sa::Input, a frame lets the player count them, and the count unlocks missions. Hooks in
 * economy() stand in for the front end, so a test sees what would be shown or created. Input
 * outlives each world, so the fixture clears it between the world and the store.
 */
#include "PlayerTestStore.h"
#include "engine/core/World.h"
#include "support/Missions.h"
#include "game/core/economy/MoneyMiddleware.h"
#include "game/core/economy/PlayerEconomy.h"
#include "game/goals/MissionManager.h"

namespace game::test {
namespace {

class PlayerComponent : public PlayerTestStore {
  protected:
    void SetUp() override {
        PlayerTestStore::SetUp();
        world = std::make_unique<sa::World>();
        test_support::BindMissions(*world);
        player = world->CreateObject("Player")->AddComponent<Player>();
        world->Frame(0.f);
    }
    void TearDown() override {
        world.reset();
        sa::Input::Get().Clear();
        PlayerTestStore::TearDown();
    }
    // As the front end runs a frame: the input of this frame, then the frame, then the input ages.
    void Step() {
        // The press made before this call must still be new when the player looks at it, so
        // BeginFrame may only age the input after the world's frame.
        world->Frame(0.02f);
        sa::Input::Get().BeginFrame();
    }
    // Press and release each get a frame of their own, so that the next press counts as a new
    // touch and not as a held one.
    void Tap() {
        sa::Input::Get().Press(0, {10.f, 10.f});
        Step();
        sa::Input::Get().Release(0, {10.f, 10.f});
        Step();
    }
    std::unique_ptr<sa::World> world;
    Player* player = nullptr;
};

TEST_F(PlayerComponent, TapsUnlockTheClickMissionsInOrder) {
    const char* missions[] = {"make_200_clicks", "make_400_clicks", "make_800_clicks", "make_4000_clicks"};
    // This refers to the live record and not to a copy: it is empty at first and fills as missions
    // unlock.
    const std::vector<std::string>& order = RecordUnlocks();
    sa::Input::Get().Press(0, {1.f, 1.f});
    for (int i = 0; i < 30; ++i) Step();  // a held touch counts once
    sa::Input::Get().Release(0, {1.f, 1.f});
    Step();
    EXPECT_EQ(Player::GetInt("prop_total_clicks", 0), 1);

    // The held touch has already counted as 1, so these 198 taps bring the total to 199, one short
    // of the first mission.
    for (int i = 1; i < 199; ++i) Tap();
    EXPECT_EQ(Player::GetInt("prop_total_clicks", 0), 199);
    EXPECT_TRUE(order.empty());
    Tap();
    EXPECT_EQ(order, std::vector<std::string>{"make_200_clicks"});
    // From 3999 a single tap passes the limits of 400, 800 and 4000 together. The missions must
    // still unlock in rising order, and the first must not be recorded again.
    Player::SetInt("prop_total_clicks", 3999);
    Tap();
    EXPECT_EQ(order, (std::vector<std::string>(std::begin(missions), std::end(missions))));
    for (const char* m : missions) EXPECT_TRUE(Player::IsUnlocked(m)) << m;
    EXPECT_EQ(store().Plain().GetInt("prop_total_clicks", 0), 4000);
}

TEST_F(PlayerComponent, PauseSignalHoldsForHalfASecondAfterABubble) {
    // Two quarter-second frames reach exactly half a second, where the signal still holds; the
    // third frame clears it.
    for (int i = 0; i < 2; ++i) world->Frame(0.25f);
    EXPECT_TRUE(Player::SIGNAL_PAUSE_UPGRADES);  // the first half second of a run
    world->Frame(0.25f);
    EXPECT_FALSE(Player::SIGNAL_PAUSE_UPGRADES);
    // Zeroing the counter starts the hold anew in the same player: two frames keep the signal and
    // the third drops it, as at the start.
    Player::SIGNAL_PAUSE_UPGRADES_COUNTER = 0.f;  // a bubble was collected
    world->Frame(0.25f);
    EXPECT_TRUE(Player::SIGNAL_PAUSE_UPGRADES);
    world->Frame(0.25f);
    EXPECT_TRUE(Player::SIGNAL_PAUSE_UPGRADES);
    world->Frame(0.25f);
    EXPECT_FALSE(Player::SIGNAL_PAUSE_UPGRADES);
}

TEST_F(PlayerComponent, ATableCarriesOneBubbleOfEachKind) {
    std::vector<std::pair<std::string, int>> made;
    economy().makeBubble = [&](const std::string& asset, sa::GameObject& parent, int worth) {
        made.emplace_back(asset, worth);
        // The clone gets a neutral name here but is looked up below by its asset name, so the
        // spawning code has to rename what this hook returns.
        return world->CreateObject("clone", &parent);
    };
    sa::GameObject* table = world->CreateObject("Table");
    table->transform().SetPosition({3.f, -2.f, 0.f});
    // Under a parent scaled to a quarter, a bubble needs a local scale of 4 to appear at size 1.
    table->transform().SetLocalScale({0.25f, 0.25f, 1.f});
    Player::SpawnMoney({5.f, 5.f}, 2.f, 40, *table);
    // The table still carries its money bubble, so this one is not made: the hook runs three times
    // for four calls, and the bubble worth 40 stays.
    Player::SpawnMoney({0.f, 0.f}, 1.f, 99, *table);
    Player::SpawnXP({}, 0.f, 3, *table);
    Player::SpawnPopularity({}, 0.f, 1, *table);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0], (std::pair<std::string, int>{"MoneyTouchParticle", 40}));
    // Above the table, each apart from the others and from the table's centre by more than a tap's
    // reach, the same size whatever the table's scale.
    const float r = PlayerEconomy::kBubbleHitRadius;
    std::vector<sa::Vec3> at;
    for (const char* name : {"MoneyTouchParticle", "XPTouchParticle", "PopTouchParticle"}) {
        sa::GameObject* bubble = table->Find(name);
        ASSERT_NE(bubble, nullptr) << name;
        EXPECT_NEAR(bubble->transform().lossyScale().x, 1.f, 1e-5f) << name;
        const sa::Vec3 p = bubble->transform().position() - table->transform().position();
        EXPECT_GT(p.y, r) << name << " clear of the table's centre";
        // With centres at least two hit radii apart, the tap areas of two bubbles can touch but
        // not overlap.
        for (const sa::Vec3& other : at) EXPECT_GE((p - other).xy().Length(), 2.f * r) << name;
        at.push_back(p);
    }
    world->Destroy(table->Find("MoneyTouchParticle"));
    world->Frame(0.f);
    Player::SpawnMoney({}, 0.f, 7, *table);  // collected: the next one may come
    EXPECT_EQ(made.size(), 4u);
}

TEST_F(PlayerComponent, AgencyNameKeepsLettersAndDigits) {
    Player::SetAgencyName("Star Lab #1");
    EXPECT_EQ(Player::GetAgencyName(), "StarLab1");
    EXPECT_EQ(store().Protected().GetString("prop_agency_name"), "StarLab1");
    // Each accented letter is two UTF-8 bytes outside ASCII, and both are dropped along with the
    // blank and the exclamation mark, which leaves t42.
    Player::SetAgencyName("\xC3\xA9t\xC3\xA9 42!");
    EXPECT_EQ(Player::GetAgencyName(), "t42");
    Restart();
    EXPECT_EQ(Player::GetAgencyName(), "t42");
}

TEST_F(PlayerComponent, MessagesGoToTheirHooksOrToTheLog) {
    // No hook is set yet, so both messages end up in the log with their coloured titles.
    Player::Warn("insufficient agency funds");
    Player::ShowSuccess("Saved");
    EXPECT_TRUE(Logged("<color=yellow>Warning</color> insufficient agency funds"));
    EXPECT_TRUE(Logged("<color=yellow>Success</color> Saved"));

    std::string label, success;
    economy().showWarning = [&](const std::string& t) { label = t; };
    economy().showSuccess = [&](const std::string& t) { success = t; };
    Player::WarnNotEnough();
    Player::ShowSuccess("Done");
    // The warning hook receives the text with a line break in front, the success hook the bare
    // text.
    EXPECT_EQ(label, "\ninsufficient agency funds");
    EXPECT_EQ(success, "Done");
}

TEST_F(PlayerComponent, GettersFindTheSceneManagerAndFindAgainInANewWorld) {
    EXPECT_EQ(Player::GetPlayer(), player);
    // The fixture's world has neither manager, and the getters answer null instead of creating
    // one.
    EXPECT_EQ(MoneyMiddleware::GetMoneyMiddleware(), nullptr);
    EXPECT_EQ(MissionManager::GetMissionManager(), nullptr);
    world.reset();
    // A getter that simply kept its last result would return a destroyed component here.
    EXPECT_EQ(Player::GetPlayer(), nullptr);
    world = std::make_unique<sa::World>();
    sa::GameObject* hidden = world->CreateObject("Managers");
    // Switched off before the components are added, so the lookup has to find ones that were never
    // active.
    hidden->SetActive(false);
    auto* again = hidden->AddComponent<Player>();
    auto* missions = hidden->AddComponent<MissionManager>();
    EXPECT_EQ(Player::GetPlayer(), again);  // inactive ones count
    EXPECT_EQ(MissionManager::GetMissionManager(), missions);
}

}  // namespace
}  // namespace game::test
