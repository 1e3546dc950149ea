/*
 * Builds the world that the effect tests run in and gives them helpers to step it and look inside.
 * SetUp opens a fresh store, hands it to Player, starts collecting logged exceptions, builds the
 * scene and binds a sound recorder before the first frame. Tests then advance time through fixed
 * steps and read labels, icons, sounds and exceptions. TearDown takes the pieces apart in an order
 * that leaves nothing pointing at a freed object.
 */
#pragma once
// A small main scene (managers, HUD, effects) on a fresh store, with the sounds recorded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "engine/util/Random.h"
#include "game/core/store/Player.h"
#include "game/presentation/effects/EffectSounds.h"
#include "scenes/main/Effects.h"
#include "scenes/main/MainScene.h"
#include "support/TestStore.h"

namespace game::test {

class EffectFixture : public ::testing::Test {
  protected:
    // The effects' sounds, recorded by clip name.
    struct SoundRecorder final : IEffectSounds {
        // Keeps a reference to the fixture's list, so the recorder must not be used after that
        // list is gone.
        explicit SoundRecorder(std::vector<std::string>& played) : played_(played) {}
        // The source is dropped: tests count clips by name, one entry per play, in the order
        // played.
        void PlayEffectOnce(EffectSoundSource, const std::string& clip) override { played_.push_back(clip); }
        void StopEffect(EffectSoundSource) override {}
        std::vector<std::string>& played_;
    };

    // One simulated frame; 60 of them make a second, which is how the tests turn times into frame
    // counts.
    static constexpr float kDt = 1.f / 60.f;

    void SetUp() override {
        dir_ = test_support::FreshTestFolder("fx");
        store_ = test_support::OpenTestStore(dir_);
        // Player gets a raw pointer while store_ keeps ownership, so TearDown has to clear it
        // before the store goes.
        Player::SetStore(store_.get());
        Player::UnlockItem("prop_setting_enable_particles");
        sa::Screen::SetSize(1080, 1920);
        // A fixed seed makes the random draws repeat from run to run.
        sa::Random::Default().Seed(7);
        // Subscribed before the scene is built, so exceptions logged during the build are caught
        // as well. The callback captures this and must be removed before the fixture dies.
        logId_ = sa::Log::Subscribe([this](sa::LogKind kind, const std::string& t, const std::string&) {
            if (kind == sa::LogKind::Exception) exceptions.push_back(t);
        });
        world = std::make_unique<sa::World>();
        world->BeginBuild();
        scenes::BuildManagers(*world);
        scenes::BuildHud(*world);
        scenes::BuildEffects(*world);
        scenes::BuildPopups(*world);
        scenes::BuildLevelUpEffects(*world);
        world->EndBuild();
        // Over the scene's own sound players: the test listens instead.
        world->services().Bind<IEffectSounds>(std::make_shared<SoundRecorder>(sounds));
        world->Frame(kDt);  // first starts: the run's extra experience point leaves as a star
    }
    void TearDown() override {
        // The world goes first, while the store and the sound list still exist. Left to the
        // destructor it would outlive sounds, which is declared after it and so destroyed earlier.
        world.reset();
        sa::Log::Unsubscribe(logId_);
        Player::SetStore(nullptr);
        store_.reset();
        // Removed last, once the store that was opened in the folder has been released.
        std::filesystem::remove_all(dir_);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(kDt);
    }
    sa::GameObject* Find(const std::string& path) const { return world->FindPath(path); }
    // The path must lead to an object with a label; neither pointer is checked.
    std::string Text(const std::string& path) const { return Find(path)->GetComponent<sa::Label>()->text(); }
    sa::Label* MoneyLabel() const {
        return Find("HUD/SafeArea/TopBar/Money/Value")->GetComponent<sa::Label>();
    }

    // Icons of a kind on the effects canvas now.
    std::vector<sa::GameObject*> Icons(const std::string& name) const {
        std::vector<sa::GameObject*> out;
        sa::GameObject* canvas = Find("Effects");
        for (size_t i = 0; i < canvas->childCount(); ++i) {
            sa::GameObject* c = canvas->child(i);
            // A destroyed icon can still be listed as a child, so it is filtered out here.
            if (c->name() == name && !c->destroyed()) out.push_back(c);
        }
        return out;
    }
    // Runs frames and counts the distinct icons of a kind made meanwhile.
    int IconsMadeOver(const std::string& name, int frames) {
        // Icons already present are remembered by id and left out of the count. Ids are used
        // instead of pointers because a new icon could reuse the address of a freed one.
        std::set<std::uint64_t> before;
        for (auto* i : Icons(name)) before.insert(i->id());
        std::set<std::uint64_t> seen;
        // Looking after each frame catches icons that land and vanish before the run ends; a
        // single count at the end would miss them.
        for (int f = 0; f < frames; ++f) {
            world->Frame(kDt);
            for (auto* i : Icons(name))
                if (!before.count(i->id())) seen.insert(i->id());
        }
        return static_cast<int>(seen.size());
    }

    std::unique_ptr<sa::World> world;
    std::vector<std::string> sounds;
    std::vector<std::string> exceptions;

  private:
    std::filesystem::path dir_;
    std::unique_ptr<sa::PreferenceStore> store_;
    int logId_ = 0;
};

}  // namespace game::test
