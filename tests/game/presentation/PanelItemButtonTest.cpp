/*
 * Clicks through an ItemButton's life: locked below its level, for sale, bought, and handed over
 * to another service. Make() builds the button with the objects it drives and runs a frame,
 * Click() fires the button's own event and runs another, and the tests then read the label,
 * padlock, dialog and the Player store. Level and money live in the store, so they are set before
 * the click that depends on them. The last test builds its objects itself, as it needs no button
 * to press.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/PlayerTestStore.h"
#include "game/core/store/Player.h"
#include "game/presentation/panels/ItemButton.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/panels/ICorporationOffers.h"
#include "game/presentation/visibility/ObjectShake.h"

namespace game {
namespace {

// An unlock button with its padlock, price label and new-item panel; `kit` hooks a plain button,
// else the game's press button.
class ItemButtonTest : public test::PlayerTestStore {
  protected:

    // Each call overwrites the pointers, but only the one for its own kind of button. Click()
    // looks at kitButton first, so a test that goes from a plain button to a press button has to
    // clear it in between.
    ItemButton* Make(const std::string& id, bool kit) {
        sa::GameObject* o = world.CreateObject("Item");
        if (kit)
            kitButton = o->AddComponent<sa::Button>();
        else
            press = o->AddComponent<PressButton>();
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
            press->onClick.Invoke();
        world.Frame(0.02f);
    }

    sa::World world;
    PressButton* press = nullptr;
    sa::Button* kitButton = nullptr;
    sa::GameObject* padlock = nullptr;
    ObjectShake* shake = nullptr;
    sa::Label* label = nullptr;
    sa::GameObject* panel = nullptr;
    sa::Image* icon = nullptr;
};

// Of three clicks only the second costs money: the first is refused at level 1 and leaves 2000,
// the next at level 5 takes 1500 and leaves 500, and the last finds the item already bought.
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
        // The count is kept in the store across both passes and goes up by one per purchase: 1
        // after the press button, 2 after the plain one.
        EXPECT_EQ(Player::GetInt("prop_telescopes", 0), kit ? 2 : 1);
        // Only the plain button's path counts a telescope toward the mission.
        EXPECT_EQ(Player::IsUnlocked("bought_first_telescope"), kit);
        if (kitButton) world.Destroy(&kitButton->gameObject());
        kitButton = nullptr;
        world.Frame(0.f);
    }
}

// Level 6 is over the required 5, so only the money, 100 against 1500, can refuse the sale.
TEST_F(ItemButtonTest, WithoutTheMoneyNothingIsUnlockedAndThePriceCanBeGrouped) {
    for (bool kit : {true, false}) {
        Player::SetLevel(6);
        Player::SetMoney(100);
        ItemButton* item = Make(kit ? "DishA" : "DishB", kit);
        // Set after the item has already shown its price, so the label has to be rewritten on a
        // later frame.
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
    // unlockOnStart needs neither a button nor a click: the first frame unlocks the item.
    world.Frame(0.02f);
    EXPECT_TRUE(Player::IsUnlocked("FreeSticker"));

    // Without the corporations the marked button still goes, and the log says why nothing replaced it.
    world.services().Absent<ICorporationOffers>("not built yet");
    sa::GameObject* early = world.CreateObject("EarlyOffer");
    early->AddComponent<ItemButton>()->convertToCorporationBuyButton = true;
    world.Frame(0.02f);
    world.Frame(0.02f);
    EXPECT_EQ(early->GetComponent<ItemButton>(), nullptr);
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const std::string& l) {
        return l.find("game::ICorporationOffers is absent: not built yet") != std::string::npos;
    }));

    // Notes what it is handed as id@price and reports success, so the test can see the hand-over.
    struct Offers final : ICorporationOffers {
        std::string offered;
        bool MakeCorporationBuyButton(ItemButton& item) override {
            offered = item.id + "@" + std::to_string(item.price);
            return true;
        }
    };
    auto offers = std::make_shared<Offers>();
    // Replaces the absence declared above, so this offer is handed over where the early one was
    // merely removed.
    world.services().Bind<ICorporationOffers>(offers);
    const std::string& offered = offers->offered;
    sa::GameObject* c = world.CreateObject("Offer");
    auto* offer = c->AddComponent<ItemButton>();
    offer->id = "corp_mining";
    offer->price = 90000;
    offer->convertToCorporationBuyButton = true;
    world.Frame(0.02f);
    world.Frame(0.02f);
    EXPECT_EQ(offered, "corp_mining@90000");
    EXPECT_EQ(c->GetComponent<ItemButton>(), nullptr);
    // Handing over is not buying: the item stays locked.
    EXPECT_FALSE(Player::IsUnlocked("corp_mining"));
}

}  // namespace
}  // namespace game
