#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/PlayerTestStore.h"
#include "game/core/store/Player.h"
#include "game/presentation/panels/ItemButton.h"
#include "game/presentation/panels/PanelHooks.h"
#include "game/presentation/visibility/ObjectShake.h"

namespace game {
namespace {

// An unlock button with its padlock, price label and new-item panel; `kit` hooks a plain button,
// else a stand-in press button's click list reached through the hook.
class ItemButtonTest : public test::PlayerTestStore {
  protected:
    void SetUp() override {
        test::PlayerTestStore::SetUp();
        PanelHooks::Reset();
        PanelHooks::pressButtonClick = [this](sa::GameObject&) { return &pressClick; };
    }
    void TearDown() override {
        PanelHooks::Reset();
        test::PlayerTestStore::TearDown();
    }

    ItemButton* Make(const std::string& id, bool kit) {
        sa::GameObject* o = world.CreateObject("Item");
        if (kit) kitButton = o->AddComponent<sa::Button>();
        padlock = world.CreateObject("Padlock", o);
        shake = padlock->AddComponent<ObjectShake>();
        label = world.CreateObject("Price", o)->AddComponent<sa::Label>();
        panel = world.CreateObject("NewItem");
        panel->SetActive(false);
        icon = world.CreateObject("Icon")->AddComponent<sa::Image>();
        auto* item = o->AddComponent<ItemButton>();
        item->id = id;
        item->price = 1500;
        item->minimumLevel = 5;
        item->padlock = padlock->handle();
        item->priceText = sa::Handle<sa::Label>(label);
        item->newItemDialog = panel->handle();
        item->newItemIcon = sa::Handle<sa::Image>(icon);
        item->icon = "telescope_big";
        item->useKitButton = kit;
        item->useIncreaseKey = true;
        item->increaseKey = "prop_telescopes";
        world.Frame(0.02f);
        return item;
    }
    void Click() {
        if (kitButton)
            kitButton->onClick.Invoke();
        else
            pressClick.Invoke();
        world.Frame(0.02f);
    }

    sa::World world;
    sa::Action<> pressClick;
    sa::Button* kitButton = nullptr;
    sa::GameObject* padlock = nullptr;
    ObjectShake* shake = nullptr;
    sa::Label* label = nullptr;
    sa::GameObject* panel = nullptr;
    sa::Image* icon = nullptr;
};

TEST_F(ItemButtonTest, BelowItsLevelItShowsTheLevelAndShakesThenSellsOnce) {
    for (bool kit : {false, true}) {
        const std::string id = kit ? "BigTelescope" : "BigAntenna";
        Player::SetLevel(1);
        Player::SetMoney(2000);
        Make(id, kit);
        EXPECT_EQ(label->text(), "LVL. 5");
        EXPECT_TRUE(padlock->activeSelf());
        Click();
        EXPECT_TRUE(shake->shaking());
        EXPECT_FALSE(Player::IsUnlocked(id));
        EXPECT_EQ(Player::GetMoney(), 2000);

        Player::SetLevel(5);
        world.Frame(0.02f);
        EXPECT_EQ(label->text(), "1500");
        EXPECT_FALSE(padlock->activeSelf());
        Click();
        EXPECT_TRUE(Player::IsUnlocked(id));
        EXPECT_EQ(Player::GetMoney(), 500);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(icon->sprite(), "telescope_big");
        EXPECT_EQ(label->text(), "Purchased");
        Click();  // never charged again
        EXPECT_EQ(Player::GetMoney(), 500);
        EXPECT_EQ(Player::GetInt("prop_telescopes", 0), kit ? 2 : 1);
        // Only the plain button's path counts a telescope toward the mission.
        EXPECT_EQ(Player::IsUnlocked("bought_first_telescope"), kit);
        if (kitButton) world.Destroy(&kitButton->gameObject());
        kitButton = nullptr;
        world.Frame(0.f);
    }
}

TEST_F(ItemButtonTest, WithoutTheMoneyNothingIsUnlockedAndThePriceCanBeGrouped) {
    for (bool kit : {true, false}) {
        Player::SetLevel(6);
        Player::SetMoney(100);
        ItemButton* item = Make(kit ? "DishA" : "DishB", kit);
        item->formatPrice = true;
        world.Frame(0.02f);
        EXPECT_EQ(label->text(), Player::FormatStringNumbers("1500"));
        Click();
        EXPECT_FALSE(Player::IsUnlocked(item->id));
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(Player::GetMoney(), 100);
        kitButton = nullptr;
    }
}

TEST_F(ItemButtonTest, UnlockOnStartAndTheCorporationOfferTakeover) {
    sa::GameObject* o = world.CreateObject("Gift");
    auto* gift = o->AddComponent<ItemButton>();
    gift->id = "FreeSticker";
    gift->unlockOnStart = true;
    world.Frame(0.02f);
    EXPECT_TRUE(Player::IsUnlocked("FreeSticker"));

    std::string offered;
    PanelHooks::makeCorporationBuyButton = [&](ItemButton& item) {
        offered = item.id + "@" + std::to_string(item.price);
        return true;
    };
    sa::GameObject* c = world.CreateObject("Offer");
    auto* offer = c->AddComponent<ItemButton>();
    offer->id = "corp_mining";
    offer->price = 90000;
    offer->convertToCorporationBuyButton = true;
    world.Frame(0.02f);
    world.Frame(0.02f);
    EXPECT_EQ(offered, "corp_mining@90000");
    EXPECT_EQ(c->GetComponent<ItemButton>(), nullptr);
    EXPECT_FALSE(Player::IsUnlocked("corp_mining"));
}

}  // namespace
}  // namespace game
