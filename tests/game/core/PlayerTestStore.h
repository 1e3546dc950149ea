#pragma once
// A fresh store in its own folder per test, pointed at by Player, with the log recorded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/core/store/IUnlockListener.h"
#include "game/core/store/Player.h"
#include "support/EconomyDouble.h"
#include "support/Missions.h"
#include "support/TestStore.h"

namespace game::test {

class PlayerTestStore : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = test_support::FreshTestFolder("player");
        // A world for the services the store's callers reach (the fixture's own when it has one made
        // already); a test that makes a world later binds there.
        if (!sa::World::Current()) world_ = std::make_unique<sa::World>();
        test_support::BindMissions(*sa::World::Current());
        Player::SIGNAL_PAUSE_UPGRADES = false;
        Player::SIGNAL_PAUSE_UPGRADES_COUNTER = 0.f;
        sa::Input::Get().Clear();
        logId_ = sa::Log::Subscribe(
            [this](sa::LogKind, const std::string& text, const std::string&) { logs.push_back(text); });
        Open();
    }

    void TearDown() override {
        sa::Log::Unsubscribe(logId_);
        Close();
        economy_.reset();
        world_.reset();
        if (!HasFailure()) std::filesystem::remove_all(dir_);
    }

    // A new run on the same save: the file is closed and opened again.
    void Restart() {
        Close();
        Open();
    }

    bool Logged(const std::string& text) const {
        return std::find(logs.begin(), logs.end(), text) != logs.end();
    }

    sa::PreferenceStore& store() { return *store_; }

    // Records the ids the store reports unlocked, in the current world.
    std::vector<std::string>& RecordUnlocks() {
        struct Recorder final : IUnlockListener {
            std::vector<std::string> ids;
            void OnItemUnlocked(const std::string& id) override { ids.push_back(id); }
        };
        auto recorder = std::make_shared<Recorder>();
        sa::World::Current()->services().Bind<IUnlockListener>(recorder);
        unlocks_ = recorder;
        return recorder->ids;
    }

    // What the economy shows, recorded in the current world (bound there on first use in it).
    test_support::EconomyDouble& economy() {
        sa::World& w = *sa::World::Current();
        if (!economy_) economy_ = std::make_shared<test_support::EconomyDouble>();
        if (w.services().Get<IEconomyMessages>() != economy_.get()) test_support::BindEconomy(w, economy_);
        return *economy_;
    }
    std::vector<std::string> logs;

  private:
    void Open() {
        store_ = test_support::OpenTestStore(dir_);
        Player::SetStore(store_.get());
    }
    void Close() {
        Player::SetStore(nullptr);
        store_.reset();
    }

    std::filesystem::path dir_;
    std::unique_ptr<sa::World> world_;
    std::shared_ptr<test_support::EconomyDouble> economy_;
    std::shared_ptr<IUnlockListener> unlocks_;
    std::unique_ptr<sa::PreferenceStore> store_;
    int logId_ = 0;
};

}  // namespace game::test
