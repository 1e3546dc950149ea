/*
 * Builds the shop where a table is chosen for a slot, and the small window that shows the bought
 * one. BuildTableShop puts a TTableBuyDialog on the canvas, then turns each entry of kOffers into
 * a row whose TTableBuyButton receives the price, level, floors and widgets it works with. Row and
 * dialog are linked both ways: the entry keeps a handle to the dialog, and the dialog collects the
 * entries. Both windows start inactive. The offers are read only while building; afterwards the
 * state lives in the dialog and its entries.
 */
#include "scenes/main/TableShop.h"

#include <string>
#include <vector>

#include "engine/ui/Animator.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/VerticalLayout.h"
#include "game/presentation/panels/EventOnDisable.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/buttons/LockExempt.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/visibility/ObjectShake.h"
#include "game/tables/placement/OreIndicatorPanel.h"
#include "game/tables/placement/TTableBuyButton.h"
#include "game/tables/placement/TTableBuyDialog.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

// Tall enough for the four offers of the fullest floor, one of them with its ores.
constexpr float kPanelWidth = 1016.f, kPanelHeight = 1150.f, kRowWidth = 952.f, kRowHeight = 180.f;
// An offer that also costs ores is taller by the line of its ores.
constexpr float kOreRowHeight = 244.f, kOreSide = 56.f, kOreWidth = 200.f;

// One ore of a price. `id` does three jobs: it names the ore's object in the strip, picks the
// sprite ("iron" shows "ore_iron") and becomes the indicator's oreId, so changing it affects all
// three.
struct OreNeed {
    const char* id;
    int required;
};

// `res` names the row object and is passed on as tableRes. Changing it also moves the path
// "Offers/TAsteroidFinder/Buy" that BuildTutorial looks up; a path it can't find gets a warning
// and no tag.
struct Offer {
    const char* res;
    const char* name;
    const char* about;
    const char* icon;
    int price;
    int level;
    const char* tag;  // how the first conversation finds the entry's button
    std::vector<std::string> floors;  // the departments whose shop offers it
    std::vector<OreNeed> ores = {};   // none: money alone
};
// The finders work wherever there is sky to watch; the accounting floor runs the agency's business and
// the defence floor its meteor watch.
const std::vector<std::string> kSkyFloors{"StarExplorationDepartment", "ExtraplanetaryExplorationDepartment",
                                          "AtmosphericDefenseDepartment", "ExtraterrestrialDepartment"};
const std::vector<std::string> kAccounting{"AccountingDepartment"};
const std::vector<std::string> kDefense{"AtmosphericDefenseDepartment"};
const std::vector<std::string> kAlien{"ExtraterrestrialDepartment"};
const std::vector<std::string> kExtraplanetary{"ExtraplanetaryExplorationDepartment"};
// The two tables of the floors opened after the planet explorer's also take ores, so mining has a
// use beyond selling: the meteor defence the lowest class's (any first robot planet gives them), the
// decryptor a class C ore as well, which takes a better telescope's planet.
const std::vector<OreNeed> kDefenseOres{{"iron", 8}, {"coal", 4}};
const std::vector<OreNeed> kAlienOres{{"iron", 12}, {"silver", 6}};
// The floor and ore lists must stay above this array: it copies them during static initialisation,
// which runs top to bottom within a file, so a list defined further down would not be constructed
// yet. The rows are created in this order.
const Offer kOffers[] = {
    {"TAsteroidFinder", "Asteroid finder", "Finds asteroids with a telescope", "table_icon_asteroid", 1000,
     1, nullptr, kSkyFloors},
    {"TPlanetFinder", "Planet finder", "Finds planets with a radio dish", "table_icon_planet", 5000, 2,
     nullptr, kSkyFloors},
    {"TGalaxyFinder", "Galaxy finder", "Finds galaxies with an observatory lens", "table_icon_galaxy", 20000,
     4, nullptr, kSkyFloors},
    {"TCryptoCurrencyMiner", "Crypto miner", "Mines crypto-coins day and night", "table_icon_miner", 10000, 3,
     nullptr, kAccounting},
    {"TPromoter", "Promoter", "Advertises the agency for popularity", "table_icon_promoter", 8000, 3, nullptr,
     kAccounting},
    {"TAutoSeller", "Auto seller", "Sells the discoveries you choose", "table_icon_seller", 12000, 4, nullptr,
     kAccounting},
    {"TEnergizer", "Energizer", "Pays for recharging power modules", "table_icon_energizer", 15000, 4, nullptr,
     kAccounting},
    {"TAntiAsteroid", "Meteor defence", "Shoots down meteors for the defence service", "table_icon_defense",
     10000, 8, nullptr, kDefense, kDefenseOres},
    {"TAlienDecryptor", "Alien decryptor", "Deciphers the alien code word by word", "table_icon_decryptor",
     50000, 12, nullptr, kAlien, kAlienOres},
    {"TPlanetExplorator", "Planet explorer", "Mines ores on the planets robots reached", "table_icon_explorer",
     10000, 5, nullptr, kExtraplanetary},
};

// For fixed English text. The price and ore labels start empty and go without it, because they are
// handed to components instead. Returning the label lets the call wrap AddLabel.
sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

// The ores an offer needs, side by side under its text: each ore's picture and stock/required.
void AddOreNeeds(sa::GameObject* row, const Offer& offer, game::TTableBuyButton* entry) {
    // The strip has room for exactly two ores: 2 x 200 + 16 = 416 wide, from x 184 to 600, while
    // the buy button starts at 952 - 16 - 280 = 656. A third ore would run on to 816, over the
    // button.
    sa::GameObject* strip =
        MakeRect(row, "Ores", anchor::kBottomLeft, {184.f, 16.f}, {kOreWidth * 2.f + 16.f, kOreSide});
    auto* layout = strip->AddComponent<sa::HorizontalLayout>();
    layout->spacing = 16.f;
    for (const OreNeed& need : offer.ores) {
        sa::GameObject* ore = MakeRect(strip, need.id, anchor::kLeft, {0.f, 0.f}, {kOreWidth, kOreSide});
        AddImage(MakeRect(ore, "Picture", anchor::kLeft, {0.f, 0.f}, {kOreSide, kOreSide}), sa::Color::White(),
                 "ore_" + std::string(need.id));
        sa::Label* text = AddLabel(MakeRect(ore, "Text", anchor::kRight, {0.f, 0.f}, {kOreWidth - kOreSide - 8.f, kOreSide}),
                                   "", type::kSmall, palette::kText, true, sa::UiAlign::MiddleLeft);
        auto* panel = ore->AddComponent<game::OreIndicatorPanel>();
        panel->text = sa::Handle<sa::Label>(text);
        panel->oreId = need.id;
        panel->required = need.required;
        // Comes after the label, ore and amount are set; earlier it would run on a panel that has
        // none of them.
        panel->Refresh();
        entry->neededOres.emplace_back(panel);
    }
}

// Builds one row and wires its entry. The row's position stays at zero because the list's
// VerticalLayout places it. The button, price and padlock come before the entry, which takes
// handles to them; the ore strip comes after it, because it adds its panels to the entry.
void AddOffer(sa::GameObject* list, const Offer& offer, game::TTableBuyDialog* dialog) {
    const bool ores = !offer.ores.empty();
    sa::GameObject* row =
        MakeRect(list, offer.res, anchor::kTopLeft, {0.f, 0.f}, {kRowWidth, ores ? kOreRowHeight : kRowHeight});
    AddImage(row, sa::Color::Hex(0x1B2A5C, 0.7f), "panel", 64.f);
    AddImage(MakeRect(row, "Icon", anchor::kLeft, {16.f, 0.f}, {148.f, 148.f}), sa::Color::White(),
             offer.icon);
    Translated(AddLabel(MakeRect(row, "Name", anchor::kTopLeft, {184.f, -22.f}, {440.f, 64.f}), offer.name,
                        type::kBody, palette::kText, true, sa::UiAlign::MiddleLeft));
    // With ores the text hangs from the top and spans 86 to 166, clear of the ore strip, whose top
    // lies at 244 - 16 - 56 = 172. Without ores it stands 22 above the row's bottom.
    Translated(AddLabel(ores ? MakeRect(row, "About", anchor::kTopLeft, {184.f, -86.f}, {440.f, 80.f})
                             : MakeRect(row, "About", anchor::kBottomLeft, {184.f, 22.f}, {440.f, 80.f}),
                        offer.about, type::kSmall, palette::kTextSecondary, false, sa::UiAlign::UpperLeft));

    sa::GameObject* buy = MakeRect(row, "Buy", anchor::kRight, {-16.f, 0.f}, {280.f, 132.f});
    AddImage(buy, sa::Color::White(), "button_primary", 80.f)->SetRaycastTarget(true);
    auto* press = buy->AddComponent<game::PressButton>();
    press->pressedChildY = -8.f;
    if (offer.tag) buy->AddComponent<game::MultiTag>()->tags = {offer.tag};
    sa::Label* price = AddLabel(MakeFill(buy, "Text"), "", type::kButton, palette::kSpaceDeep, true);
    // The padlock overlaps the button: it covers x 642 to 702 of the row, the button 656 to 936.
    // It takes no raycasts, so a tap on the shared part still reaches the button.
    sa::GameObject* lock = MakeRect(row, "Padlock", anchor::kRight, {-250.f, 40.f}, {60.f, 70.f});
    AddImage(lock, sa::Color::White(), "table_padlock")->SetRaycastTarget(false);
    auto* shake = lock->AddComponent<game::ObjectShake>();
    shake->shake_intensity = 8.f;

    auto* entry = row->AddComponent<game::TTableBuyButton>();
    entry->pressButton = sa::Handle<game::PressButton>(press);
    entry->price = offer.price;
    entry->level = offer.level;
    entry->tableRes = offer.res;
    entry->tableIcon = offer.icon;
    // True exactly when no ore panel will be added to neededOres; the two have to agree.
    entry->freeOre = !ores;
    entry->tableBuyDialog = sa::Handle<game::TTableBuyDialog>(dialog);
    entry->priceText = sa::Handle<sa::Label>(price);
    entry->padlock = sa::Handle<game::ObjectShake>(shake);
    entry->departments = offer.floors;
    if (ores) AddOreNeeds(row, offer, entry);
    dialog->entries.emplace_back(entry);
}

// Makes the window that confirms a purchase. It hangs on the safe area beside the shop's panel,
// not inside it, so switching the shop's panel off doesn't hide it.
sa::GameObject* BuildNewTable(sa::GameObject* safe, game::TTableBuyDialog* dialog) {
    sa::GameObject* panel = MakeRect(safe, "NewTable", anchor::kCenter, {0.f, 0.f}, {760.f, 700.f});
    AddPopIn(panel);
    AddPanel(panel);
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -32.f}, {700.f, 80.f}), "New table!",
                        type::kHeading, palette::kText, true));
    // The asteroid picture is just a starting value; the dialog gets a handle to the image to show
    // the table bought.
    sa::Image* icon = AddImage(MakeRect(panel, "Icon", anchor::kCenter, {0.f, 20.f}, {280.f, 280.f}),
                               sa::Color::White(), "table_icon_asteroid");
    dialog->newItemBoughtIcon = sa::Handle<sa::Image>(icon);
    sa::Button* close = MakeButton(panel, "Close", "OK", anchor::kBottom, {0.f, 40.f}, {320.f, 132.f});
    // The lookup is used unchecked, so it relies on MakeButton putting its label on a child named
    // "Text".
    Translated(close->gameObject().Find("Text")->GetComponent<sa::Label>());
    close->gameObject().AddComponent<game::MultiTag>()->tags = {"NewTableBoughtOk"};
    close->gameObject().AddComponent<game::LockExempt>();
    // The listener keeps a handle, not the raw pointer, so a click after the panel is gone does
    // nothing.
    sa::Handle<sa::GameObject> self = panel->handle();
    close->onClick.AddListener([self] {
        if (sa::GameObject* p = self.get()) p->SetActive(false);
    });
    panel->SetActive(false);
    return panel;
}

}  // namespace

void BuildTableShop(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "TableShop", 55);
    // The dialog sits on the canvas and not on the panel, because the panel is switched off
    // whenever the shop is closed.
    auto* dialog = canvas->AddComponent<game::TTableBuyDialog>();
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();

    sa::GameObject* panel = MakeRect(safe, "Dialog", anchor::kBottom, {0.f, 226.f}, {kPanelWidth, kPanelHeight});
    AddPanel(panel);
    dialog->dialogObject = panel->handle();
    dialog->animator = sa::Handle<sa::Animator>(panel->AddComponent<sa::Animator>());
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}), "Choose a table",
                        type::kHeading, palette::kText, true));
    // Height 0, since the layout fits the list to its rows. With hidden rows taking no room, the
    // fullest floor needs 3 x 180 + 244 + 3 x 16 = 832 and ends 962 below the panel's top; the
    // close button starts at 1150 - 28 - 132 = 990.
    sa::GameObject* list = MakeRect(panel, "Offers", anchor::kTop, {0.f, -130.f}, {kRowWidth, 0.f});
    auto* layout = list->AddComponent<sa::VerticalLayout>();
    layout->spacing = 16.f;
    layout->fitToContent = true;
    for (const Offer& offer : kOffers) AddOffer(list, offer, dialog);

    sa::Button* close =
        MakeButton(panel, "Close", "Close", anchor::kBottom, {0.f, 28.f}, {360.f, 132.f}, false);
    Translated(close->gameObject().Find("Text")->GetComponent<sa::Label>());
    sa::Handle<game::TTableBuyDialog> self(dialog);
    close->onClick.AddListener([self] {
        if (game::TTableBuyDialog* d = self.get()) d->Hide();
    });
    // Closed by any way (another panel opening included), the shop forgets its slot and lets the
    // camera go.
    panel->AddComponent<game::EventOnDisable>()->eventOnDisable.AddListener([self] {
        // The slot test limits this to a shop still open for a slot. Without it, each switching
        // off would call Hide, including the one at the end of the build.
        if (game::TTableBuyDialog* d = self.get(); d && d->slot) d->Hide();
    });
    panel->SetActive(false);
    GuardPanel(panel, "TableShopDialog");
    dialog->newItemBoughtDialog = BuildNewTable(safe, dialog)->handle();
}

namespace {
// Runs during static initialisation and only registers the builder. BuildTutorial finds this
// shop's buttons by path, so its part has to be built after this one.
const bool kRegistered = MainSceneParts::Add({"TableShop", order::kPanels, BuildTableShop});
}  // namespace

}  // namespace scenes
