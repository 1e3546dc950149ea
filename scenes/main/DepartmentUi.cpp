/*
 * Builds the departments' screens in code and wires their buttons to game components.
 * BuildDepartmentUi makes one canvas, hands a single enter button to the DepartmentBuilding
 * objects it finds, then adds the buy dialog, its announcement and the power module dialog. The
 * buildings must exist before it runs, because they are looked up once and linked by handle. Panel
 * callbacks capture an sa::Handle and test it on the press, so a press after the target is gone
 * does nothing. The panels start inactive and are shut either by a "Close" trigger on their
 * Animator or through the module dialog's Hide.
 */
#include "scenes/main/DepartmentUi.h"

#include <string>
#include <utility>

#include "engine/ui/Animator.h"
#include "engine/ui/Bar.h"
#include "game/presentation/tags/ButtonManualCache.h"
#include "game/agency/departments/DepartmentBuilding.h"
#include "game/presentation/buttons/LockExempt.h"
#include "game/agency/departments/DepartmentBuyButton.h"
#include "game/agency/departments/DepartmentBuyDialog.h"
#include "game/agency/departments/DepartmentNavigation.h"
#include "game/agency/energy/EEEnergyGeneratorDialog.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/tags/MultiTag.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/AgencyMap.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

// For labels with fixed wording, which get a TextTranslater. Text filled in at run time, such as
// the mAh readout, is made with AddLabel directly and carries no translater.
sa::Label* Text(sa::GameObject* parent, const std::string& name, const std::string& text, sa::Vec2 anchorAt,
                sa::Vec2 offset, sa::Vec2 size, float fontSize, const sa::Color& color, bool bold = true) {
    sa::Label* l = AddLabel(MakeRect(parent, name, anchorAt, offset, size), text, fontSize, color, bold);
    l->gameObject().AddComponent<game::TextTranslater>();
    return l;
}

// The button must have a child named "Text", since the result of Find is used untested. Returning
// the same button lets the call wrap MakeButton.
sa::Button* Translated(sa::Button* b) {
    b->gameObject().Find("Text")->AddComponent<game::TextTranslater>();
    return b;
}

// A centred panel that pops in with "Open", hidden at start, with its title.
sa::GameObject* MakeDialog(sa::GameObject* canvas, const std::string& name, const std::string& title,
                           sa::Vec2 size) {
    sa::GameObject* p = MakeRect(canvas, name, anchor::kCenter, {0.f, 0.f}, size);
    AddPanel(p);
    // CloseButton and the offers' buy listener fetch this Animator with GetComponent and use it
    // without a null test, so it has to be on the panel itself.
    p->AddComponent<sa::Animator>();
    // The title is 80 units narrower than the panel: a 1000 wide panel gets a 920 wide title.
    Text(p, "Title", title, anchor::kTop, {0.f, -44.f}, {size.x - 80.f, 90.f}, type::kHeading,
         palette::kText);
    p->SetActive(false);
    return p;
}

// A close button that plays the panel out.
sa::Button* CloseButton(sa::GameObject* panel) {
    sa::Button* close =
        Translated(MakeButton(panel, "Close", "Close", anchor::kBottom, {0.f, 44.f}, {360.f, 132.f}, false));
    // The listener outlives this call, so it holds a handle by value rather than the raw panel
    // pointer.
    sa::Handle<sa::GameObject> self(panel);
    close->onClick.AddListener([self] {
        if (sa::GameObject* o = self.get()) o->GetComponent<sa::Animator>()->SetTrigger("Close");
    });
    return close;
}

// Hands back two things: the panel as the result and its picture through the image reference, so
// the caller can give both to the offers.
sa::GameObject* BuildAnnouncement(sa::GameObject* canvas, sa::Image*& image) {
    sa::GameObject* panel = MakeDialog(canvas, "NewDepartment", "New department", {820.f, 760.f});
    image = AddImage(MakeRect(panel, "Picture", anchor::kCenter, {0.f, 50.f}, {300.f, 300.f}),
                     sa::Color::White(), "agency_icon_star");
    // LockExempt goes on this close button only; the buy dialog's own close button is made without
    // it.
    CloseButton(panel)->gameObject().AddComponent<game::LockExempt>();
    return panel;
}

void BuildBuyDialog(sa::World& world, sa::GameObject* canvas) {
    sa::GameObject* dialog = MakeDialog(canvas, "DepartmentBuyDialog", "New department", {1000.f, 1460.f});
    GuardPanel(dialog, "DepartmentBuyDialog");
    dialog->AddComponent<game::DepartmentBuyDialog>();
    sa::Image* newImage = nullptr;
    // The announcement is a child of the canvas, not of the dialog, so it does not disappear with
    // the dialog when a purchase closes it. One panel and one picture serve all the offers.
    sa::GameObject* announcement = BuildAnnouncement(canvas, newImage);
    sa::GameObject* offers = MakeRect(dialog, "Offers", anchor::kTop, {0.f, -150.f}, {920.f, 1100.f});

    const auto buildings = world.FindObjectsOfType<game::DepartmentBuilding>(true);
    float y = 0.f;
    for (const AgencyDepartment& d : kAgencyDepartments) {
        sa::GameObject* row = MakeRect(offers, d.code, anchor::kTop, {0.f, y}, {920.f, 200.f});
        // Rows are 200 high with a 16 gap, giving y = 0, -216, -432 and so on. Five rows take 5 *
        // 200 + 4 * 16 = 1064 of the 1100 high Offers area; a sixth would need 1280 and calls for
        // a taller area.
        y -= 216.f;
        AddImage(row, palette::kSpaceBand, "panel", 64.f);
        AddImage(MakeRect(row, "Icon", anchor::kLeft, {24.f, 0.f}, {140.f, 140.f}), sa::Color::White(),
                 std::string("agency_icon_") + d.art);
        sa::Label* name = Text(row, "Name", d.name, anchor::kLeft, {184.f, 0.f}, {380.f, 170.f}, type::kBody,
                               palette::kText);
        name->SetAlignment(sa::UiAlign::MiddleLeft);
        sa::Button* price = MakeButton(row, "Price", "", anchor::kRight, {-24.f, 0.f}, {320.f, 140.f});
        // The first conversation locks every plain button but one offer; the offers come back with
        // the lock's release even if the dialog was shut in between.
        if (auto* cache = world.FindObjectOfType<game::ButtonManualCache>(true))
            cache->cache.emplace_back(price);

        auto* offer = row->AddComponent<game::DepartmentBuyButton>();
        offer->pressButton = sa::Handle<sa::Button>(price);
        // The label is the price button's own "Text" child, created empty above, so the button's
        // caption and the offer's price text are the same object.
        offer->priceText = sa::Handle<sa::Label>(price->gameObject().Find("Text")->GetComponent<sa::Label>());
        offer->pricee = d.price;
        offer->requiredLevell = d.level;
        offer->popularity = d.popularity;
        offer->formatPrice = true;
        offer->newUpgradeDialog = announcement->handle();
        offer->newUpgradeDialogImage = sa::Handle<sa::Image>(newImage);
        // Matches by department code. With no match the offer's building handle keeps its default;
        // with duplicates the last one found wins.
        for (game::DepartmentBuilding* b : buildings)
            if (b->departmentCode == d.code)
                offer->departmentBuilding = sa::Handle<game::DepartmentBuilding>(b);
        // The plot is taken once bought: the dialog that offered it goes.
        sa::Handle<sa::GameObject> self(dialog);
        offer->eventOnBuy.AddListener([self] {
            if (sa::GameObject* o = self.get()) o->GetComponent<sa::Animator>()->SetTrigger("Close");
        });
    }
    CloseButton(dialog);
}

void BuildModuleDialog(sa::GameObject* canvas) {
    // The component sits on the canvas while the panel it controls is a child, so deactivating the
    // panel leaves the component's own object untouched.
    auto* dialog = canvas->AddComponent<game::EEEnergyGeneratorDialog>();
    sa::GameObject* panel = MakeDialog(canvas, "PowerModuleDialog", "Power module", {1000.f, 1240.f});
    GuardPanel(panel, "PowerModuleDialog");
    dialog->dialog = panel->handle();
    dialog->dialogAnimator = sa::Handle<sa::Animator>(panel->GetComponent<sa::Animator>());
    AddImage(MakeRect(panel, "Icon", anchor::kTop, {0.f, -150.f}, {160.f, 200.f}), sa::Color::White(),
             "agency_module");

    sa::GameObject* charge = MakeRect(panel, "Charge", anchor::kTop, {0.f, -380.f}, {880.f, 160.f});
    auto* bar = MakeRect(charge, "Bar", anchor::kTop, {0.f, 0.f}, {880.f, 72.f})->AddComponent<sa::Bar>();
    bar->SetFillColor(palette::kEnergy);
    bar->SetColor(palette::kSpaceDeep);
    // A thin second bar under the main one: the first is 72 high, so starting at -84 leaves a gap
    // of 12.
    auto* yellow =
        MakeRect(charge, "Reserve", anchor::kTop, {0.f, -84.f}, {880.f, 16.f})->AddComponent<sa::Bar>();
    yellow->SetFillColor(palette::kMoney);
    yellow->SetColor(palette::kSpaceDeep);
    dialog->bar = sa::Handle<sa::Bar>(bar);
    dialog->yellowEnergyBar = sa::Handle<sa::Bar>(yellow);
    dialog->mAhCapacity = sa::Handle<sa::Label>(
        AddLabel(MakeFill(&bar->gameObject(), "mAh"), "", type::kSmall, palette::kSpaceDeep, true));

    // One row per way to spend: a caption, the money button showing its price, the advert button.
    auto row = [&](const std::string& name, const std::string& caption, float y) {
        // Returns both buttons so the caller can attach different actions to each row. The
        // by-reference capture is fine because the lambda is used only inside this function.
        sa::GameObject* r = MakeRect(panel, name, anchor::kTop, {0.f, y}, {880.f, 150.f});
        Text(r, "Caption", caption, anchor::kLeft, {0.f, 0.f}, {300.f, 140.f}, type::kBody, palette::kText)
            ->SetAlignment(sa::UiAlign::MiddleLeft);
        game::PressButton* pay = MakePressButton(r, "Buy", "", anchor::kCenter, {90.f, 0.f}, {260.f, 140.f});
        // The coin is a child of the price label, so it moves with that label.
        AddImage(MakeRect(pay->gameObject().Find("Text"), "Coin", anchor::kLeft, {-6.f, 0.f}, {56.f, 56.f}),
                 sa::Color::White(), "icon_money");
        sa::Button* ad = Translated(
            MakeButton(r, "WatchAd", "Watch ad", anchor::kRight, {0.f, 0.f}, {260.f, 140.f}, false));
        return std::pair{pay, ad};
    };
    sa::Handle<game::EEEnergyGeneratorDialog> self(dialog);
    auto [upgrade, upgradeAd] = row("Capacity", "Capacity +50000mAh", -600.f);
    auto [recharge, rechargeAd] = row("Recharge", "Recharge", -780.f);
    dialog->upgradeButton = sa::Handle<game::PressButton>(upgrade);
    dialog->rechargeButton = sa::Handle<game::PressButton>(recharge);
    dialog->upgradeTextPrice =
        sa::Handle<sa::Label>(upgrade->gameObject().Find("Text")->GetComponent<sa::Label>());
    dialog->rechargeTextPrice =
        sa::Handle<sa::Label>(recharge->gameObject().Find("Text")->GetComponent<sa::Label>());
    // The four spending buttons only forward to the dialog component; no price or charge is worked
    // out here.
    upgrade->onClick.AddListener([self] {
        if (auto* d = self.get()) d->Upgrade();
    });
    upgradeAd->onClick.AddListener([self] {
        if (auto* d = self.get()) d->UpgradeWatchAd();
    });
    recharge->onClick.AddListener([self] {
        if (auto* d = self.get()) d->Recharge();
    });
    rechargeAd->onClick.AddListener([self] {
        if (auto* d = self.get()) d->RechargeWatchAds();
    });

    // Does not use CloseButton, because this close goes through the component's Hide rather than
    // firing the panel's trigger directly.
    sa::Button* close =
        Translated(MakeButton(panel, "Close", "Close", anchor::kBottom, {0.f, 44.f}, {360.f, 132.f}, false));
    close->onClick.AddListener([self] {
        if (auto* d = self.get()) d->Hide();
    });
}

}  // namespace

void BuildDepartmentUi(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "DepartmentUi", 150);

    // The shared enter button, above the bottom bar within thumb reach.
    game::PressButton* enter =
        MakePressButton(canvas, "EnterButton", "Enter", anchor::kBottom, {0.f, 260.f}, {440.f, 140.f});
    enter->gameObject().Find("Text")->AddComponent<game::TextTranslater>();
    enter->gameObject().AddComponent<sa::Animator>();
    enter->gameObject().SetActive(false);
    // The buildings share this one button, so whatever one of them changes on it is seen by the
    // others.
    for (game::DepartmentBuilding* b : world.FindObjectsOfType<game::DepartmentBuilding>(true))
        b->enterButton = sa::Handle<game::PressButton>(enter);

    BuildBuyDialog(world, canvas);
    BuildModuleDialog(canvas);

    // Without a bar button the rest of the departments' UI still stands; only the way out through
    // the bar is absent.
    if (game::PressButton* leave = MakeBarButton(world, "Leave", "hud_leave", "Leave")) {
        leave->gameObject().AddComponent<game::MultiTag>()->tags = {"DepartmentLeave"};
        leave->onClick.AddListener([] { game::DepartmentNavigation::LeaveDepartment(); });
    }
}

namespace {
// Registration happens during static initialisation; the constant exists only to make the Add call
// run.
const bool kRegistered = MainSceneParts::Add({"DepartmentUi", order::kPanels, BuildDepartmentUi});
}  // namespace

}  // namespace scenes
