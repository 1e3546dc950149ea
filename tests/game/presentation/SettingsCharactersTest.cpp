/*
 * Covers the character shop entry, which sells and then selects a character, and the provider,
 * which dresses an object as the selected one. The two are linked through the Player store: the
 * entry writes the choice there and the provider reads it when it is enabled. The fixture builds
 * an inactive tree of character assets for the provider to copy from, and Entry() builds a shop
 * entry with its labels and dialog. Shop tests set the entry's fields before its first frame, and
 * run another frame after a change before reading the labels.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/SettingsFixture.h"
#include "game/presentation/settings/CharacterBuyButton.h"
#include "game/presentation/settings/CharacterChooser.h"
#include "game/presentation/settings/CharacterEntity.h"
#include "game/presentation/effects/ImageFramePlayer.h"
#include "game/presentation/settings/CharacterProvider.h"

namespace game {
namespace {

class Characters : public test::SettingsFixture {
  protected:
    // The scene's character assets: an inactive root with one child per character and its look.
    void SetUp() override {
        // The base makes `world`, so it has to run before any asset is created.
        test::SettingsFixture::SetUp();
        assets = world->CreateObject("CharacterAssets");
        assets->SetActive(false);
        Asset("CharacterDefault", {{0.f, 0.f}, {1.f, 1.f, 1.f}, {"char_default"}, 12.f});
        Asset("CharacterRobot", {{0.f, 10.f}, {0.8f, 0.8f, 1.f}, {"char_robot_a", "char_robot_b"}, 4.f});
    }
    void Asset(const char* id, const CharacterLook& look) {
        auto* entity = world->CreateObject(id, assets)->AddComponent<CharacterEntity>();
        // Only the CharacterLook part is assigned; the component's own part, which ties it to its
        // object, is left alone.
        static_cast<CharacterLook&>(*entity) = look;
    }
    // On an active object the provider has been enabled before `assets` is set, so it can use them
    // only from the next enable on.
    CharacterProvider* Provider(sa::GameObject* o) {
        auto* provider = o->AddComponent<CharacterProvider>();
        provider->assets = assets->handle();
        return provider;
    }

    sa::GameObject* assets = nullptr;

    // A new dialog is made on each call and `bought` points at the latest. It is not a child of
    // the entry, so a test that clears up has to destroy both.
    CharacterBuyButton* Entry(const char* id) {
        sa::GameObject* o = world->CreateObject(id);
        auto* entry = o->AddComponent<CharacterBuyButton>();
        entry->id = id;
        auto* icon = world->CreateObject("Icon", o)->AddComponent<sa::Image>();
        icon->SetSprite(std::string("pic_") + id);
        entry->alienIcon = sa::Handle<sa::Image>(icon);
        entry->questioMarkIcon = "question_mark";
        auto label = [&](const char* name) {
            return sa::Handle<sa::Label>(world->CreateObject(name, o)->AddComponent<sa::Label>());
        };
        entry->priceText = label("Price");
        entry->levelText = label("Level");
        entry->selectedText = label("Selected");
        entry->popularityText = label("Popularity");
        bought = world->CreateObject("Bought");
        bought->SetActive(false);
        entry->boughtDialog = bought->handle();
        entry->boughtDialogImage =
            sa::Handle<sa::Image>(world->CreateObject("Picture", bought)->AddComponent<sa::Image>());
        return entry;
    }

    sa::GameObject* bought = nullptr;
};

// The first Buy() pays 1200 of 5000 and adds the popularity but stores no choice, so Selected()
// still answers with the default. The second finds the character owned and stores it as the choice
// without charging.
TEST_F(Characters, BuyingDoesNotChooseTheNextPressDoes) {
    Player::SetMoney(5000);
    Player::SetLevel(3);
    CharacterBuyButton* e = Entry("CharacterRobot");
    e->price = 1200;
    e->level = 2;
    e->popularityReward = 150;
    const int popularity = Player::GetPopularity();
    Run(1);

    e->Buy();
    EXPECT_TRUE(Player::IsUnlocked("CharacterRobot"));
    EXPECT_EQ(Player::GetMoney(), 3800);
    EXPECT_EQ(Player::GetPopularity(), popularity + 150);
    EXPECT_TRUE(bought->activeSelf());
    EXPECT_EQ(e->boughtDialogImage->sprite(), "pic_CharacterRobot");
    EXPECT_EQ(CharacterChooser::Selected(), "CharacterDefault");

    e->Buy();
    EXPECT_EQ(Player::GetString("key_selected_character", ""), "CharacterRobot");
    EXPECT_EQ(Player::GetMoney(), 3800);  // choosing an owned character is free
    Run(1);
    EXPECT_TRUE(e->selectedText->gameObject().activeSelf());
}

// Each case misses one requirement and meets the other: level 1 of 2 with plenty of money, then 50
// of 100 money at a sufficient level.
TEST_F(Characters, RefusedPurchasesLeaveEverythingAsItWas) {
    struct Case {
        const char* name;
        int money, level, price, required;
    };
    const Case cases[] = {
        {"level too low", 5000, 1, 100, 2},
        {"not enough money", 50, 5, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player::SetMoney(c.money);
        Player::SetLevel(c.level);
        CharacterBuyButton* e = Entry("CharacterRobot");
        e->price = c.price;
        e->level = c.required;
        const int popularity = Player::GetPopularity();
        Run(1);
        e->Buy();
        EXPECT_FALSE(Player::IsUnlocked("CharacterRobot"));
        EXPECT_EQ(Player::GetMoney(), c.money);
        EXPECT_EQ(Player::GetPopularity(), popularity);
        EXPECT_FALSE(bought->activeSelf());
        world->Destroy(&e->gameObject());
        world->Destroy(bought);
        Run(1);
    }
}

// The completed count is held against the mission count: 68 of 68 can buy, 67 cannot. With neither
// key stored the requirement counts as met.
TEST_F(Characters, RequirementOfEveryMission) {
    struct Case {
        const char* name;
        std::function<void()> store;
        bool canBuy;
    };
    const Case cases[] = {
        {"mission count absent", [] {}, true},
        {"all completed",
         [] {
             Player::SetInt("prop_mission_amount", 68);
             Player::SetInt("stats_total_missions_completed", 68);
         },
         true},
        {"one short",
         [] {
             Player::SetInt("prop_mission_amount", 68);
             Player::SetInt("stats_total_missions_completed", 67);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player::RemoveKey("prop_mission_amount");
        Player::RemoveKey("stats_total_missions_completed");
        // Removing a key does not drop a number already cached, so the restart keeps the last
        // case's counts out of this one.
        Restart();
        c.store();
        CharacterBuyButton* e = Entry("CharacterAlien");
        e->needCompleteAllMissions = true;
        e->level = 99;  // ignored with the mission requirement
        EXPECT_EQ(e->CanBuy(), c.canBuy);
        Run(1);
        EXPECT_EQ(e->levelText->text(), "All Missions");
        // The requirement is shown only while it is unmet, and the picture is darkened for as
        // long: its red is 0 then and 1 once the character can be bought.
        EXPECT_EQ(e->levelText->gameObject().activeSelf(), !c.canBuy);
        EXPECT_EQ(e->alienIcon->color().r, c.canBuy ? 1.f : 0.f);
        world->Destroy(&e->gameObject());
        Run(1);
    }
}

TEST_F(Characters, EntryShowsPriceLevelAndHidesTheUnownedPicture) {
    Player::SetLevel(1);
    CharacterBuyButton* e = Entry("CharacterRobot");
    e->price = 25000;
    e->level = 4;
    e->popularityReward = 1500;
    e->useQuestionMark = true;
    Run(1);
    EXPECT_EQ(e->priceText->text(), Player::FormatNumber(25000));
    EXPECT_EQ(e->levelText->text(), "Lvl. 4");
    EXPECT_TRUE(e->levelText->gameObject().activeSelf());
    EXPECT_EQ(e->popularityText->text(), "+ " + Player::FormatNumber(1500));
    EXPECT_EQ(e->alienIcon->sprite(), "question_mark");
    EXPECT_FALSE(e->selectedText->gameObject().activeSelf());

    // Unlocked without going through the entry, which has to notice on the next frame and put back
    // the picture the question mark replaced.
    Player::UnlockItem("CharacterRobot");
    Run(1);
    EXPECT_EQ(e->alienIcon->sprite(), "pic_CharacterRobot");
}

TEST_F(Characters, EntryOwnedFromTheStartIsUnlocked) {
    CharacterBuyButton* e = Entry("CharacterDefault");
    e->unlocked = true;
    Run(1);
    EXPECT_TRUE(Player::IsUnlocked("CharacterDefault"));
    EXPECT_TRUE(e->selectedText->gameObject().activeSelf());  // the default choice
}

// Hiding here means a zero scale; the object itself stays active. The stored choice is read on
// enable, so the test toggles the object after each change.
TEST_F(Characters, ProviderShowsTheChoiceWhenNextEnabledAndHidesUnknownIds) {
    sa::GameObject* o = world->CreateObject("Mascot");
    o->AddComponent<sa::Image>();
    auto* provider = Provider(o);
    // Nothing stored and no default: nothing to show.
    EXPECT_EQ(o->transform().localScale().x, 0.f);

    CharacterChooser::Choose("CharacterRobot");
    Run(1);
    EXPECT_EQ(o->transform().localScale().x, 0.f);  // not before it is enabled again
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(provider->oldCharVal, "CharacterRobot");
    EXPECT_TRUE(o->GetComponents<CharacterEntity>().empty());  // the copy applied itself and went
    EXPECT_NE(assets->Find("CharacterRobot")->GetComponent<CharacterEntity>(), nullptr);  // the asset keeps its own
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 0.8f);
    EXPECT_EQ(o->GetComponent<sa::Image>()->sprite(), "char_robot_a");
    EXPECT_EQ(o->GetComponents<ImageFramePlayer>().size(), 1u);
    // Four frames a second, from the first: the second frame, then the first again (the player starts
    // on the next frame).
    Run(1, 0.01f);
    // A picture lasts 1 / 4 = 0.25 s, so each 0.26 s step crosses one change: the steps end at
    // 0.26, 0.52 and 0.78 s.
    Run(1, 0.26f);
    EXPECT_EQ(o->GetComponent<sa::Image>()->sprite(), "char_robot_b");
    Run(1, 0.26f);
    EXPECT_EQ(o->GetComponent<sa::Image>()->sprite(), "char_robot_a");
    // Leaves the second picture showing, so seeing the first one after Choose() means a restart.
    Run(1, 0.26f);
    // Chosen again, the old player goes: one player, back at the first frame.
    o->AddComponent<CharacterEntity>()->frames = {"char_robot_a", "char_robot_b"};
    o->GetComponent<CharacterEntity>()->framesPerSecond = 4.f;
    o->GetComponent<CharacterEntity>()->Choose();
    EXPECT_EQ(o->GetComponents<ImageFramePlayer>().size(), 1u);
    EXPECT_EQ(o->GetComponent<sa::Image>()->sprite(), "char_robot_a");

    // A stored id with no character behind it (an old save, a hand edit) hides the mascot.
    for (const char* bad : {"CharacterGone", "../sprites/panel", "", "CharacterAssets"}) {
        SCOPED_TRACE(bad);
        // A good character is shown first, so there is a scale and a frame player for the bad id
        // to clear away. The last id names the asset root, which is no character itself.
        CharacterChooser::Choose("CharacterRobot");
        o->SetActive(false);
        o->SetActive(true);
        CharacterChooser::Choose(bad);
        o->SetActive(false);
        o->SetActive(true);
        EXPECT_EQ(o->transform().localScale().x, 0.f);
        EXPECT_TRUE(o->GetComponents<ImageFramePlayer>().empty());
    }
}

TEST_F(Characters, ProviderFallsBackToItsDefaultCharacter) {
    sa::GameObject* o = world->CreateObject("Mascot");
    o->AddComponent<sa::Image>();
    // Kept inactive while the fields are set, so the first enable already sees the assets and the
    // default; no choice is stored.
    o->SetActive(false);
    Provider(o)->defaultCharacter = "CharacterDefault";
    o->SetActive(true);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 1.f);
    EXPECT_EQ(o->GetComponent<sa::Image>()->sprite(), "char_default");
}

}  // namespace
}  // namespace game
