#pragma once
// A fresh store and world per test, with the statistics accumulator in the scene, bubbles recorded and
// a restart that reopens the same save in a new world.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/util/Random.h"
#include "support/Missions.h"
#include "game/core/startup/DisableBeginScreen.h"
#include "game/core/stats/DataMiddleware.h"
#include "game/discoveries/CatalogueKeys.h"
#include "game/tables/framework/TableBehaviour.h"
#include "game/tables/framework/TableKinds.h"
#include "game/tables/kinds/FinderKinds.h"
#include "tests/game/core/PlayerTestStore.h"

namespace game::test {

class TableFixture : public PlayerTestStore {
  protected:
    static constexpr float kFrame = 0.25f;

    void SetUp() override {
        PlayerTestStore::SetUp();
        DisableBeginScreen::DISABLED_BEGIN_SCREEN = false;
        sa::Random::Default().Seed(7);
        FinderKinds::Register();
        NewWorld();
    }
    void TearDown() override {
        world.reset();
        DisableBeginScreen::DISABLED_BEGIN_SCREEN = false;
        PlayerTestStore::TearDown();
    }

    void NewWorld() {
        world.reset();
        world = std::make_unique<sa::World>();
        test_support::BindMissions(*world);
        stats = world->CreateObject("Stats")->AddComponent<DataMiddleware>();
        for (const char* key :
             {"stats_total_asteroids", "stats_total_planets", "stats_total_galaxies", "stats_total_stars"})
            stats->AddDataReceiver(key);
        economy().makeBubble = [this](const std::string& asset, sa::GameObject&, int worth) {
            bubbles.emplace_back(asset, worth);
            return nullptr;
        };
    }

    // A bought table: placed under a department, its kind stored as "res" before it starts.
    TableBehaviour* Buy(const std::string& kind, const std::string& id = "StarExplorationTable1") {
        sa::GameObject* department = world->CreateObject("Department of Star Exploration");
        TableBehaviour* table = TableKinds::Default().Instantiate(*world, kind, department);
        if (!table) return nullptr;
        table->tableID = id;
        table->data["res"] = kind;
        return table;
    }

    // A table restored at start from its stored document, as its slot does.
    TableBehaviour* Restore(const std::string& id = "StarExplorationTable1") {
        auto doc = sa::Json::Parse(Player::GetString(id + "_data", "{}"));
        if (!doc) return nullptr;
        sa::GameObject* department = world->CreateObject("Department of Star Exploration");
        TableBehaviour* table =
            TableKinds::Default().Instantiate(*world, sa::Json::GetString(*doc, "res"), department);
        if (table) table->tableID = id;
        return table;
    }

    // Quits and starts the game again on the same save.
    void RestartGame() {
        world.reset();
        Restart();
        NewWorld();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(kFrame);
    }
    // The world's frame number on which the catalogue first counts a record of `type`.
    int FrameOfFirstDiscovery(const std::string& type, int limit) {
        for (int f = 0; f < limit; ++f) {
            world->Frame(kFrame);
            if (Player::Get(CatalogueKeys::TypeCount(type)) > 0)
                return static_cast<int>(world->frameCount());
        }
        return -1;
    }

    std::unique_ptr<sa::World> world;
    DataMiddleware* stats = nullptr;
    std::vector<std::pair<std::string, int>> bubbles;
};

}  // namespace game::test
