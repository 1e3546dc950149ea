#pragma once
// A fresh store per test, the economy's hooks recording what would be shown.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/util/Random.h"
#include "support/EconomyDouble.h"
#include "game/core/store/Player.h"
#include "support/Missions.h"
#include "support/TestStore.h"

namespace game::test {

class DiscoveryFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = test_support::FreshTestFolder("disc");
        // A world for the services the discoveries reach (the fixture's own when it has one made
        // already); a test that makes a world later binds there.
        if (!sa::World::Current()) world_ = std::make_unique<sa::World>();
        test_support::BindMissions(*sa::World::Current());
        store_ = test_support::OpenTestStore(dir_);
        Player::SetStore(store_.get());
        economy_ = test_support::BindEconomy(*sa::World::Current());
        economy_->showSuccess = [this](const std::string& t) { successes.push_back(t); };
        economy_->moneyEffect = [this](sa::Vec3, int coins) { coinEffects.push_back(coins); };
        Player::UnlockItem("prop_setting_enable_particles");
        logId_ = sa::Log::Subscribe(
            [this](sa::LogKind, const std::string& t, const std::string&) { logs.push_back(t); });
        sa::Random::Default().ClearScript();
    }
    // A world the test makes binds the missions and the recorded economy there too.
    void UseWorld(sa::World& world) {
        test_support::BindMissions(world);
        test_support::BindEconomy(world, economy_);
    }
    void TearDown() override {
        sa::Log::Unsubscribe(logId_);
        economy_.reset();
        Player::SetStore(nullptr);
        store_.reset();
        world_.reset();
        std::filesystem::remove_all(dir_);
    }

    static int Money() { return Player::GetMoney(); }
    static int XPTotal() { return Player::GetInt("stats_total_xp", 0); }

    std::vector<std::string> successes;
    std::vector<int> coinEffects;
    std::vector<std::string> logs;

  private:
    std::filesystem::path dir_;
    std::unique_ptr<sa::PreferenceStore> store_;
    std::unique_ptr<sa::World> world_;
    std::shared_ptr<test_support::EconomyDouble> economy_;
    int logId_ = 0;
};

}  // namespace game::test
