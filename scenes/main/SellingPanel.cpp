/*
 * Builds the selling screen once, while the scene is put together, and leaves it hidden until its
 * bar button opens it. MakeRow lays out the look shared by the class rows and the ore row; the
 * class rows then get a SellRow, while the ore row's labels and button go to the SellAllSummary on
 * the foot. The builder hands those components handles to the labels they work with and writes no
 * counts or prices itself. Children are found again by name, so the names given in MakeRow and in
 * the lookups must stay the same. The registration at the end is what puts the builder among the
 * scene's parts.
 */
#include "scenes/main/SellingPanel.h"

#include "game/presentation/panels/EventOnEnable.h"
#include "game/tables/upgrades/TUpgradeDialog.h"

#include "engine/ui/Animator.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/VerticalLayout.h"
#include "game/core/translation/TextTranslater.h"
#include "game/discoveries/ShopManager.h"
#include "game/discoveries/StarEntity2.h"
#include "game/discoveries/StarPriceMapping.h"
#include "game/discoveries/ui/SellAllSummary.h"
#include "game/discoveries/ui/SellBadge.h"
#include "game/discoveries/ui/SellRow.h"
#include "game/presentation/buttons/PressButton.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

constexpr float kPanelWidth = 1016.f;
// Measured from the bottom of the safe area: the panel starts 226 up and ends at 226 + 1338 =
// 1564.
constexpr float kPanelBottom = 226.f, kPanelHeight = 1338.f;
// Narrower than the panel by 64, which leaves a margin of 32 on either side of the centred rows.
constexpr float kRowWidth = 952.f;
constexpr float kRowHeight = 140.f;
// Columns of a row, from its left edge; numbers are right-aligned in theirs.
constexpr float kCountRight = 520.f, kCountWidth = 150.f;
// The money icon is 48 wide and covers 548 to 596; the price box covers 728 - 124 = 604 to 728.
// Moving one figure means checking the others.
constexpr float kPriceIconX = 548.f, kPriceRight = 728.f, kPriceWidth = 124.f;
// The button hangs 12 from the row's right edge, so it starts at 952 - 12 - 200 = 740, which is 12
// past the end of the price column.
constexpr float kSellWidth = 200.f;

// The type is a key, not a text: it goes to SellRow and into object and sprite names, so it is
// never translated. The heading is what the player reads.
struct Section {
    const char* type;
    const char* heading;
};
// The order here is the order of the sections in the list. AddClassRow compares the type with
// "planet", so that spelling matters there too.
constexpr Section kSections[] = {{"asteroid", "Asteroids"}, {"planet", "Planets"}, {"galaxy", "Galaxies"}};
// Indexed by class number, 0 to 3. The loop in BuildSellingPanel runs to 4, so a further class
// needs both a name here and a longer loop.
constexpr const char* kClassNames[] = {"Class A", "Class B", "Class C", "Class D"};

// Gives the label back so that it can be wrapped round AddLabel. Labels that hold figures, such as
// counts and prices, go without it because their text is not a phrase to look up.
sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

// Takes the column's right edge and works out the left one: the count column gives 520 - 150 =
// 370, just where the row's name box ends (140 + 230). The "0" is a placeholder.
sa::Label* RightAligned(sa::GameObject* row, const std::string& name, float right, float width, float size,
                        const sa::Color& color) {
    return AddLabel(MakeRect(row, name, anchor::kLeft, {right - width, 0.f}, {width, 80.f}), "0", size, color,
                    true, sa::UiAlign::MiddleRight);
}

// The child is named "Sell" whatever its text. At 132 high in a row of 140 it leaves 4 above and
// below.
game::PressButton* SellButton(sa::GameObject* row, const std::string& text) {
    game::PressButton* b = MakePressButton(row, "Sell", text, anchor::kRight, {-12.f, 0.f}, {kSellWidth, 132.f});
    Translated(b->gameObject().Find("Text")->GetComponent<sa::Label>());
    return b;
}

// The row's position is left at zero because the list's VerticalLayout stacks its children.
// "Picture", "Count" and "Price" are looked up by name later, so renaming one here breaks those
// lookups.
sa::GameObject* MakeRow(sa::GameObject* list, const std::string& name, const std::string& picture,
                        const std::string& text) {
    sa::GameObject* row = MakeRect(list, name, anchor::kTopLeft, {0.f, 0.f}, {kRowWidth, kRowHeight});
    AddImage(row, sa::Color::Hex(0x1B2A5C, 0.7f), "panel", 64.f);
    AddImage(MakeRect(row, "Picture", anchor::kLeft, {16.f, 0.f}, {108.f, 108.f}), sa::Color::White(),
             picture);
    Translated(AddLabel(MakeRect(row, "Name", anchor::kLeft, {140.f, 0.f}, {230.f, 80.f}), text, type::kBody,
                        palette::kText, true, sa::UiAlign::MiddleLeft));
    RightAligned(row, "Count", kCountRight, kCountWidth, type::kButton, palette::kText);
    AddImage(MakeRect(row, "PriceIcon", anchor::kLeft, {kPriceIconX, 0.f}, {48.f, 48.f}), sa::Color::White(),
             "icon_money");
    RightAligned(row, "Price", kPriceRight, kPriceWidth, type::kButton, palette::kMoney);
    return row;
}

void AddClassRow(sa::GameObject* list, const char* type, int classNumber) {
    // Only planets have a picture for each class; the four asteroid rows share "sell_asteroid" and
    // the four galaxy rows share "sell_galaxy".
    const std::string picture = std::string(type) == "planet"
                                    ? game::StarEntity2::SpriteNameForClass(classNumber, false)
                                    : "sell_" + std::string(type);
    sa::GameObject* row = MakeRow(list, std::string(type) + "_class_" + std::to_string(classNumber), picture,
                                  kClassNames[classNumber]);
    auto* sell = row->AddComponent<game::SellRow>();
    sell->type = type;
    sell->classNumber = classNumber;
    // The results of Find are used without a null check, which holds as long as MakeRow has just
    // made these children under these names.
    sell->count = sa::Handle<sa::Label>(row->Find("Count")->GetComponent<sa::Label>());
    sell->price = sa::Handle<sa::Label>(row->Find("Price")->GetComponent<sa::Label>());
    sell->picture = sa::Handle<sa::Image>(row->Find("Picture")->GetComponent<sa::Image>());
    sell->sell = sa::Handle<game::PressButton>(SellButton(row, "Sell"));
}

void AddHeading(sa::GameObject* list, const std::string& name, const std::string& text) {
    Translated(AddLabel(MakeRect(list, name, anchor::kTopLeft, {0.f, 0.f}, {kRowWidth, 64.f}), text,
                        type::kBody, palette::kTextSecondary, true, sa::UiAlign::LowerLeft));
}

}  // namespace

void BuildSellingPanel(sa::World& world) {
    sa::GameObject* canvas = MakeCanvas(world, "SellingPanel", 50);
    // These two sit on the canvas rather than on the panel, so hiding the panel does not
    // deactivate them.
    canvas->AddComponent<game::StarPriceMapping>();
    canvas->AddComponent<game::ShopManager>();
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();

    // Between the balances, so the money is seen to rise, and the bottom bar, so the other screens stay
    // one tap away.
    sa::GameObject* panel =
        MakeRect(safe, "Panel", anchor::kBottom, {0.f, kPanelBottom}, {kPanelWidth, kPanelHeight});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}),
                        "Sell discoveries", type::kHeading, palette::kText, true));
    // The column headings lie outside the scroll area and stay in place while the list moves. The
    // header is as wide as a row and centred like it, so the same column figures line up.
    sa::GameObject* header = MakeRect(panel, "Columns", anchor::kTop, {0.f, -112.f}, {kRowWidth, 48.f});
    Translated(AddLabel(
        // Wider than the numbers under it: the heading may be a long word ("Quantidade").
        MakeRect(header, "Count", anchor::kLeft, {kCountRight - kCountWidth - 90.f, 0.f}, {kCountWidth + 90.f, 48.f}),
        "Count", type::kSmall, palette::kTextSecondary, true, sa::UiAlign::MiddleRight));
    Translated(AddLabel(
        MakeRect(header, "Price", anchor::kLeft, {kPriceIconX, 0.f}, {kPriceRight - kPriceIconX, 48.f}),
        "Price", type::kSmall, palette::kTextSecondary, true, sa::UiAlign::MiddleRight));

    sa::GameObject* scroll = MakeRect(panel, "Scroll", anchor::kTop, {0.f, -168.f}, {kRowWidth, 960.f});
    scroll->AddComponent<sa::ScrollList>();
    // The height starts at 0 and comes from the layout: 4 headings of 64, 13 rows of 140 and 16
    // gaps of 12 make 2268, against the 960 the scroll area shows.
    sa::GameObject* list = MakeRect(scroll, "Content", anchor::kTop, {0.f, 0.f}, {kRowWidth, 0.f});
    auto* layout = list->AddComponent<sa::VerticalLayout>();
    layout->spacing = 12.f;
    layout->fitToContent = true;
    for (const Section& s : kSections) {
        AddHeading(list, std::string(s.type) + "_heading", s.heading);
        for (int c = 0; c < 4; ++c) AddClassRow(list, s.type, c);
    }
    AddHeading(list, "ore_heading", "Ores");
    // No SellRow here: ores have no type or class, so this row is driven by the summary at the
    // foot.
    sa::GameObject* ores = MakeRow(list, "ores", "icon_crypto", "Mined ores");
    game::PressButton* sellOres = SellButton(ores, "Sell");

    // The foot: sell everything, what it would bring, and the way out.
    sa::GameObject* foot = MakeRect(panel, "Foot", anchor::kBottom, {0.f, 28.f}, {kRowWidth, 150.f});
    game::PressButton* sellAll =
        MakePressButton(foot, "SellAll", "Sell everything", anchor::kLeft, {0.f, 0.f}, {430.f, 132.f});
    Translated(sellAll->gameObject().Find("Text")->GetComponent<sa::Label>());
    Translated(AddLabel(MakeRect(foot, "TotalLabel", anchor::kLeft, {454.f, 34.f}, {270.f, 48.f}),
                        "Total value", type::kSmall, palette::kTextSecondary, true,
                        sa::UiAlign::MiddleRight));
    AddImage(MakeRect(foot, "TotalIcon", anchor::kLeft, {454.f, -24.f}, {48.f, 48.f}), sa::Color::White(),
             "icon_money");
    sa::Label* total = AddLabel(MakeRect(foot, "Total", anchor::kLeft, {504.f, -24.f}, {220.f, 64.f}), "0",
                                type::kHud, palette::kMoney, true, sa::UiAlign::MiddleRight);
    sa::Button* close = MakeButton(foot, "Close", "Close", anchor::kRight, {0.f, 0.f}, {210.f, 132.f}, false);
    Translated(close->gameObject().Find("Text")->GetComponent<sa::Label>());

    // One component serves both the foot and the ore row, so it must be filled after both have
    // been built.
    auto* summary = foot->AddComponent<game::SellAllSummary>();
    summary->total = sa::Handle<sa::Label>(total);
    summary->sellAll = sa::Handle<game::PressButton>(sellAll);
    summary->oreCount = sa::Handle<sa::Label>(ores->Find("Count")->GetComponent<sa::Label>());
    summary->oreValue = sa::Handle<sa::Label>(ores->Find("Price")->GetComponent<sa::Label>());
    summary->sellOres = sa::Handle<game::PressButton>(sellOres);

    // The listeners hold handles instead of pointers, and check them, because a click could come
    // after the object is gone.
    sa::Handle<sa::GameObject> panelRef(panel);
    close->onClick.AddListener([panelRef] {
        if (sa::GameObject* p = panelRef.get()) p->GetComponent<sa::Animator>()->SetTrigger("Close");
    });
    // The upgrade dialog sits above the selling screen: opened by any way, the selling screen closes
    // it, or it would cover the sale.
    panel->AddComponent<game::EventOnEnable>()->eventOnEnable.AddListener([] {
        if (game::TUpgradeDialog* upgrades = game::TUpgradeDialog::GetTUpgradeDialog()) upgrades->Hide();
    });
    panel->SetActive(false);
    GuardPanel(panel, "PlanetSellerDialog");

    // Without a bar button the panel is still built, but it gets no opener and no badge here.
    if (game::PressButton* open = MakeBarButton(world, "SellButton", "sell_open", "Sell")) {
        // What waits to be sold, on the button's top-right corner; it lets touches through to the button.
        sa::GameObject* badge = MakeRect(&open->gameObject(), "Badge", anchor::kTopRight, {24.f, 20.f}, {150.f, 56.f});
        AddImage(badge, palette::kMoney, "ring", 64.f)->SetRaycastTarget(false);
        sa::Label* waiting = AddLabel(MakeFill(badge, "Value", 6.f), "", type::kSmall, palette::kSpaceDeep, true);
        auto* sellBadge = open->gameObject().AddComponent<game::SellBadge>();
        sellBadge->badge = badge->handle();
        sellBadge->value = sa::Handle<sa::Label>(waiting);
        OpenPanelOn(open->onClick, panelRef);
    }
}

namespace {
// Runs when the program's static objects are set up, before a scene is built; the builder itself
// is called later, in the place its order gives it.
const bool kRegistered = MainSceneParts::Add({"SellingPanel", order::kPanels, BuildSellingPanel});
}  // namespace

}  // namespace scenes
