/*
 * Puts the office on the map and builds the shop of one-time upgrades behind it. The constant at
 * the end registers the builder with the main scene; when run, it makes the building, then a
 * canvas with the hidden shop and a hidden announcement, and a row for each entry of
 * kAgencyUpgradeOffers. Pressing the building activates the shop and triggers its animation. The
 * rows keep their offer's data in a GameUpgradeButton and share one announcement, so that must be
 * built before them. Listeners hold handles and check them when they fire.
 */
#include "scenes/main/AgencyOffice.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollList.h"
#include "engine/world2d/BoxCollider2D.h"
#include "game/agency/bonus/GameUpgradeButton.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/buttons/LockExempt.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/buttons/WorldButton.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"
#include "scenes/main/StatisticsPanel.h"

namespace scenes {

namespace {

// On the map's southern lawn, third row, right.
constexpr sa::Vec3 kOfficeAt{2.6f, -13.8f, 0.f};
constexpr sa::Vec2 kBuildingSize{4.2f, 2.8f};
constexpr float kHalf = 0.5f;  // the art is authored at 2x
constexpr float kRowHeight = 176.f;
constexpr float kRowGap = 12.f;
constexpr float kPanelHeight = 1338.f;

sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

// Needs AgencyMap to exist already. Without it the error is logged and null returned; the caller
// then still builds the panels but attaches no world button.
sa::GameObject* BuildBuilding(sa::World& world) {
    sa::GameObject* map = world.FindPath("AgencyMap");
    if (!map) {
        sa::Log::Error("<color=red>Fail</color> the agency office needs the AgencyMap");
        return nullptr;
    }
    sa::GameObject* office = world.CreateObject("AgencyOffice", map);
    office->transform().SetPosition(kOfficeAt);
    office->transform().SetLocalScale({kHalf, kHalf, 1.f});
    auto* art = office->AddComponent<sa::SpriteRenderer>();
    art->SetSprite("agency_building_office");
    art->sortingOrder = 2;
    // The object's scale applies to the collider too, so the size is divided by it: 4.2 / 0.5 =
    // 8.4 by 2.8 / 0.5 = 5.6, which comes out as 4.2 by 2.8 on the map.
    office->AddComponent<sa::BoxCollider2D>()->SetSize({kBuildingSize.x / kHalf, kBuildingSize.y / kHalf});
    return office;
}

// The shop starts inactive, so it is activated before the trigger is set. The panel must carry an
// sa::Animator; a handle whose object is gone makes this do nothing.
void Open(const sa::Handle<sa::GameObject>& panel) {
    sa::GameObject* p = panel.get();
    if (!p) return;
    p->SetActive(true);
    p->GetComponent<sa::Animator>()->SetTrigger("Open");
}

// The button needs a "Text" child with a label. A press sets the "Close" trigger and does not
// itself deactivate the panel.
void CloseOnPress(sa::Button* close, sa::GameObject* panel) {
    Translated(close->gameObject().Find("Text")->GetComponent<sa::Label>());
    close->onClick.AddListener([p = panel->handle()] {
        if (sa::GameObject* o = p.get()) o->GetComponent<sa::Animator>()->SetTrigger("Close");
    });
}

// The pop-up after a purchase: the upgrade's picture under its heading.
sa::GameObject* BuildAnnouncement(sa::GameObject* safe, sa::Image*& icon) {
    sa::GameObject* panel = MakeRect(safe, "NewUpgrade", anchor::kCenter, {0.f, 0.f}, {820.f, 720.f});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -44.f}, {740.f, 90.f}), "New agency upgrade",
                        type::kHeading, palette::kText, true));
    // Goes back to the caller through the reference, and from there into every row, so all the
    // offers share this one picture.
    icon = AddImage(MakeRect(panel, "Picture", anchor::kCenter, {0.f, 40.f}, {260.f, 260.f}), sa::Color::White(),
                    "upg_five_off");
    sa::Button* close = MakeButton(panel, "Close", "Close", anchor::kBottom, {0.f, 44.f}, {360.f, 132.f}, false);
    close->gameObject().AddComponent<game::LockExempt>();
    CloseOnPress(close, panel);
    panel->SetActive(false);
    return panel;
}

// y is the row's offset from the top of the list, zero or below. The item code names the row
// object as well as the upgrade, so it must be unique among the offers for paths to the rows to
// work.
void BuildOffer(sa::GameObject* offers, const AgencyUpgradeOffer& offer, float y, sa::GameObject* announcement,
                sa::Image* announcementIcon) {
    sa::GameObject* row = MakeRect(offers, offer.itemCode, anchor::kTop, {0.f, y}, {940.f, kRowHeight});
    AddImage(row, palette::kSpaceBand, "panel", 64.f);
    sa::Image* icon = AddImage(MakeRect(row, "Icon", anchor::kLeft, {20.f, 0.f}, {120.f, 120.f}),
                               sa::Color::White(), offer.icon);
    Translated(AddLabel(MakeRect(row, "Name", anchor::kTopLeft, {160.f, -14.f}, {480.f, 52.f}), offer.name,
                        type::kBody, palette::kText, true, sa::UiAlign::MiddleLeft));
    sa::Label* about = AddLabel(MakeRect(row, "About", anchor::kTopLeft, {160.f, -66.f}, {480.f, 96.f}), offer.about,
                                type::kSmall, palette::kTextSecondary, false, sa::UiAlign::UpperLeft);
    Translated(about);

    // Made with no caption because its Text label is handed over below as the entry's priceText.
    game::PressButton* buy = MakePressButton(row, "Buy", "", anchor::kRight, {-20.f, 0.f}, {260.f, 132.f});
    auto* entry = row->AddComponent<game::GameUpgradeButton>();
    entry->upgrade.itemCode = offer.itemCode;
    entry->upgrade.price = offer.price;
    entry->upgrade.requiredLevel = offer.level;
    entry->upgrade.format = true;
    entry->pressButton = sa::Handle<game::PressButton>(buy);
    entry->priceText = sa::Handle<sa::Label>(buy->gameObject().Find("Text")->GetComponent<sa::Label>());
    entry->details = sa::Handle<sa::Label>(about);
    entry->icon = sa::Handle<sa::Image>(icon);
    entry->newUpgradeDialog = announcement->handle();
    entry->newUpgradeDialogIcon = sa::Handle<sa::Image>(announcementIcon);
}

}  // namespace

void BuildAgencyOffice(sa::World& world) {
    sa::GameObject* office = BuildBuilding(world);

    sa::GameObject* canvas = MakeCanvas(world, "AgencyOfficeUi", 55);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    // Taken from the table, so a new offer lengthens the list by itself: 7 offers * (176 + 12) =
    // 1316, one spare gap below the last row included.
    const float listHeight = static_cast<float>(std::size(kAgencyUpgradeOffers)) * (kRowHeight + kRowGap);
    // As tall as the other bar panels, clear of the HUD's balances; the offers scroll inside it.
    sa::GameObject* panel = MakeRect(safe, "Upgrades", anchor::kBottom, {0.f, 226.f}, {1016.f, kPanelHeight});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}), "Agency upgrades",
                        type::kHeading, palette::kText, true));

    sa::Image* announcementIcon = nullptr;
    sa::GameObject* announcement = BuildAnnouncement(safe, announcementIcon);
    // 124 is left for the title and 184 for the buttons, so the window is 1338 - 124 - 184 = 1030
    // tall and the 1316 of offers scroll by 286.
    sa::GameObject* window =
        MakeRect(panel, "Window", anchor::kTop, {0.f, -124.f}, {940.f, kPanelHeight - 124.f - 184.f});
    window->AddComponent<sa::ScrollList>();
    sa::GameObject* offers = MakeRect(window, "Offers", anchor::kTop, {0.f, 0.f}, {940.f, listHeight});
    float y = 0.f;
    for (const AgencyUpgradeOffer& offer : kAgencyUpgradeOffers) {
        BuildOffer(offers, offer, y, announcement, announcementIcon);
        y -= kRowHeight + kRowGap;
    }
    CloseOnPress(MakeButton(panel, "Close", "Close", anchor::kBottom, {-200.f, 28.f}, {360.f, 132.f}, false), panel);
    panel->SetActive(false);
    GuardPanel(panel, "AgencyUpgradesDialog");

    // The office keeps the agency's books: its statistics open from here, in place of the shop.
    sa::GameObject* statistics = BuildStatisticsPanel(world);
    game::PressButton* books =
        MakePressButton(panel, "Statistics", "Statistics", anchor::kBottom, {200.f, 28.f}, {360.f, 132.f});
    Translated(books->gameObject().Find("Text")->GetComponent<sa::Label>());
    books->onClick.AddListener([s = statistics->handle()] {
        if (sa::GameObject* o = s.get()) o->SetActive(true);
    });

    // Its world button is what a conversation's lock holds.
    if (office) office->AddComponent<game::WorldButton>()->onClick.AddListener([p = panel->handle()] { Open(p); });
}

namespace {
// Initializing this constant is what registers the part. The order has to place it after the part
// that makes AgencyMap, which BuildBuilding looks up.
const bool kRegistered = MainSceneParts::Add({"AgencyOffice", order::kPanels, BuildAgencyOffice});
}  // namespace

}  // namespace scenes
