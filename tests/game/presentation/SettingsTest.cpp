/*
 * Checks how the settings components and the Player store stay in step. The toggle and the slider
 * start from the stored value, or from their default if there is none, and later moves of the
 * widget go back to the store; the volume component carries the stored percent to the audio
 * device. The table tests clear the key, restart the store, put in the case's value and only then
 * run frames, because the components act on whatever the store holds when they run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "game/presentation/SettingsFixture.h"
#include "game/presentation/settings/SettingPanelSlide.h"
#include "game/presentation/settings/SettingToggle.h"
#include "game/presentation/settings/SettingVolumeSetup.h"
#include "game/presentation/PresentationKeys.h"

namespace game {
namespace {

using Settings = test::SettingsFixture;

// The default is written to the store too, so the key exists after one frame even if nobody
// touched the switch. Off is a stored value of its own: LockItem must win over a default of true.
TEST_F(Settings, ToggleTakesItsDefaultOnlyWhenNothingIsStored) {
    struct Case {
        const char* name;
        std::function<void()> before;
        bool defaultValue;
        bool shownOn;
    };
    const Case cases[] = {
        {"never stored, default on", [] {}, true, true},
        {"never stored, default off", [] {}, false, false},
        {"stored off wins over default on", [] { Player::LockItem("prop_setting_enable_particles"); }, true,
         false},
        {"stored on wins over default off", [] { Player::UnlockItem("prop_setting_enable_particles"); },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player::RemoveKey("prop_setting_enable_particles");
        Restart();
        c.before();
        sa::GameObject* o = world->CreateObject("Toggle");
        auto* widget = o->AddComponent<sa::Switch>();
        auto* toggle = o->AddComponent<SettingToggle>();
        toggle->boolKey = "prop_setting_enable_particles";
        toggle->defaultValue = c.defaultValue;
        Run(1);
        EXPECT_EQ(widget->isOn(), c.shownOn);
        EXPECT_EQ(Player::IsUnlocked("prop_setting_enable_particles"), c.shownOn);
        EXPECT_TRUE(Player::HasKey("prop_setting_enable_particles"));

        widget->SetIsOn(!c.shownOn);  // the player flips it
        // Read without a frame in between: the toggle stores a flip as it happens, while the
        // slider test below gives its component a frame.
        EXPECT_EQ(Player::IsUnlocked("prop_setting_enable_particles"), !c.shownOn);
        world->Destroy(o);
        Run(1);
    }
}

TEST_F(Settings, SliderStartsAtTheStoredValueAndWritesItBackInItsKind) {
    // One of the three use flags is true per case and picks how the number is stored. The int and
    // string kinds keep whole numbers and cut the fraction: 3.9 becomes 3 and 2.5 becomes "2".
    struct Case {
        const char* name;
        std::function<void()> before;
        bool useFloat, useInt, useString;
        float min, max, defaultValue;
        int multiplier;
        int decimals;
        float startsAt;
        const char* label;
        std::function<void()> check;  // what is stored after a frame at `startsAt`
    };
    const Case cases[] = {
        {"float, never stored: the default", [] {}, true, false, false, 0.f, 100.f, 100.f, 1, -1, 100.f,
         "100", [] { EXPECT_FLOAT_EQ(Player::GetFloat("k", -1.f), 100.f); }},
        {"float, stored", [] { Player::SetFloat("k", 37.5f); }, true, false, false, 0.f, 100.f, 100.f, 1, -1,
         37.5f, "37.5", [] { EXPECT_FLOAT_EQ(Player::GetFloat("k", -1.f), 37.5f); }},
        {"multiplier 10 shows ten times the stored value", [] { Player::SetFloat("k", 0.4f); }, true, false,
         false, 0.1f, 1.f, 0.4f, 10, 1, 0.4f, "4",
         [] { EXPECT_FLOAT_EQ(Player::GetFloat("k", -1.f), 0.4f); }},
        {"stored beyond the range is clamped", [] { Player::SetFloat("k", 250.f); }, true, false, false, 0.f,
         100.f, 100.f, 1, -1, 100.f, "100", [] { EXPECT_FLOAT_EQ(Player::GetFloat("k", -1.f), 100.f); }},
        {"int, never stored: default truncated", [] {}, false, true, false, 0.f, 10.f, 3.9f, 1, -1, 3.f, "3",
         [] { EXPECT_EQ(Player::GetInt("k", -1), 3); }},
        {"string, stored whole number", [] { Player::SetString("k", "7"); }, false, false, true, 0.f, 10.f,
         2.f, 1, -1, 7.f, "7", [] { EXPECT_EQ(Player::GetString("k", ""), "7"); }},
        {"string, never stored: default as text", [] {}, false, false, true, 0.f, 10.f, 2.f, 1, -1, 2.f, "2",
         [] { EXPECT_EQ(Player::GetString("k", ""), "2"); }},
        {"string, not a number: the default", [] { Player::SetString("k", "lots"); }, false, false, true, 0.f,
         10.f, 4.f, 1, -1, 4.f, "4", [] { EXPECT_EQ(Player::GetString("k", ""), "4"); }},
        {"string, fractional default", [] {}, false, false, true, 0.f, 10.f, 2.5f, 1, -1, 2.f, "2",
         [] { EXPECT_EQ(Player::GetString("k", ""), "2"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player::RemoveKey("k");
        Restart();  // a removed cached number would still read as before within the run
        c.before();
        sa::GameObject* o = world->CreateObject("Slide");
        auto* slider = o->AddComponent<sa::Slider>();
        auto* label = world->CreateObject("Value", o)->AddComponent<sa::Label>();
        auto* slide = o->AddComponent<SettingPanelSlide>();
        slide->setting = Key<float>{"k", c.defaultValue};
        slide->useFloat = c.useFloat;
        slide->useInt = c.useInt;
        slide->useString = c.useString;
        slide->minimumValue = c.min;
        slide->maximumValue = c.max;
        slide->fakeValueMultiplier = c.multiplier;
        slide->shownDecimals = c.decimals;
        slide->value = sa::Handle<sa::Label>(label);
        // Loading and writing back have both happened after the second frame. The check reads what
        // was written, so a stored 250 must by now be 100.
        Run(2);
        EXPECT_FLOAT_EQ(slider->value(), c.startsAt);
        // Only the label is multiplied: 0.4 on the slider and in the store shows as 0.4 * 10 = 4,
        // with no trailing zero although shownDecimals is 1.
        EXPECT_EQ(label->text(), c.label);
        c.check();
        world->Destroy(o);
        Run(1);
    }
}

TEST_F(Settings, SliderMovedByThePlayerIsStoredNextFrame) {
    sa::GameObject* o = world->CreateObject("Volume");
    auto* slider = o->AddComponent<sa::Slider>();
    slider->SetWholeNumbers(true);
    auto* slide = o->AddComponent<SettingPanelSlide>();
    slide->setting = PresentationKeys::kVolume;
    slide->minimumValue = 0.f;
    slide->maximumValue = 100.f;
    // The starting value has to be on the slider before the move, or loading it would overwrite
    // the 42.
    Run(1);
    slider->SetValue(42.f);
    Run(1);
    EXPECT_FLOAT_EQ(Player::GetFloat("prop_volume", -1.f), 42.f);
}

// The percent is divided by 100 and held between 0 and 1, so 400 gives 1 and -20 gives 0.
TEST_F(Settings, MasterVolumeFollowsTheStoredPercent) {
    struct Case {
        const char* name;
        std::function<void()> store;
        float master;
    };
    const Case cases[] = {
        {"absent: full", [] {}, 1.f},
        {"50 halves it", [] { Player::SetFloat("prop_volume", 50.f); }, 0.5f},
        {"0 silences", [] { Player::SetFloat("prop_volume", 0.f); }, 0.f},
        {"over 100 stays full", [] { Player::SetFloat("prop_volume", 400.f); }, 1.f},
        {"below 0 is silent", [] { Player::SetFloat("prop_volume", -20.f); }, 0.f},
    };
    // One component serves all the cases, so it has to read the store again on later frames, not
    // just at its start.
    world->CreateObject("Audio")->AddComponent<SettingVolumeSetup>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player::RemoveKey("prop_volume");
        Restart();
        // 0.25 is no case's answer, so a case passes only if the component sets the volume in the
        // frame that follows.
        device.SetMasterVolume(0.25f);
        c.store();
        Run(1);
        EXPECT_FLOAT_EQ(device.MasterVolume(), c.master);
    }
}

}  // namespace
}  // namespace game
