/*
 * Builds the upgrade dialog's object tree once and connects it to a game::TUpgradeDialog component
 * on the canvas. The builders for an entry row and for a purchase burst go into the template
 * registry by name, so rows are made later and not here. The dialog component is given handles to
 * the scroll view, the list, the panel and the telescope row. Button listeners hold handles too,
 * and check them before use, because they can run long after this function has returned. A static
 * initialiser at the end hands the builder to the main scene's parts.
 */
#include "scenes/main/UpgradeDialog.h"

#include "engine/core/Templates.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Bar.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/VerticalLayout.h"
#include "game/presentation/panels/EventOnDisable.h"
#include "game/presentation/panels/ItemButton.h"
#include "game/presentation/visibility/ObjectShake.h"
#include "game/core/translation/TextTranslater.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/tables/framework/TableBehaviour.h"
#include "game/tables/upgrades/TUpgradeDialog.h"
#include "game/tables/upgrades/TelescopeUseButton.h"
#include "game/tables/upgrades/UpgradeEntry.h"
#include "game/tables/upgrades/UpgradePanelNewValueAnimation.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

constexpr float kPanelWidth = 1016.f;
// The panel's height has to hold the list, the telescopes and the foot. The telescope row starts
// 128 + 636 + 40 = 804 below the panel's top and ends at 1068, while the foot begins at 1270 - 28
// - 150 = 1092, so 24 units stay free. Raising kRowHeight by 10 adds 40 to the list and already
// pushes the telescopes into the foot.
constexpr float kPanelBottom = 226.f, kPanelHeight = 1270.f;
constexpr float kRowWidth = 952.f, kRowHeight = 150.f, kRowGap = 12.f;
constexpr float kScrollTop = -128.f;
constexpr float kTelescopeHeight = 264.f;
// Four entries fit beside the telescopes; without them the list takes their room too.
constexpr float kScrollWithList = 4 * kRowHeight + 3 * kRowGap;
// 636 + 264 + 24 = 924, so from its top at 128 the taller list ends at 1052, still above the foot
// at 1092.
constexpr float kScrollAlone = kScrollWithList + kTelescopeHeight + 24.f;

// One telescope card. An empty id also decides that the card gets no buy button, so a telescope
// that is for sale needs a non-empty id.
struct Telescope {
    const char* id;  // empty: the lens every finder comes with
    int starClass;
    const char* name;
    const char* letter;
    sa::Color tint;
    int price;  // bought once, from the agency's level
    int level;
};
// The cards stand from left to right in this order. The star class counts down from 3 to 0 while
// the letter climbs from D to A, so the two have to be changed together.
constexpr Telescope kTelescopes[] = {
    {"", 3, "Basic lens", "D", sa::Color::Hex(0xB8C0E6), 0, 1},
    {"TelescopeA", 2, "Refractor", "C", sa::Color::Hex(0x5BE37D), 5000, 2},
    {"TelescopeB", 1, "Reflector", "B", sa::Color::Hex(0x3CD6FF), 20000, 4},
    {"TelescopeC", 0, "Space telescope", "A", sa::Color::Hex(0xFF6FAE), 80000, 6},
};

// Returns the same label, so a call can wrap AddLabel directly. Labels whose text is filled in at
// run time, such as an entry's name and price, are not passed through here.
sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

// An entry: name, level bar with the "full" badge, and the price button with the level that rises
// from it after a purchase.
sa::GameObject* BuildEntry(sa::World& world, sa::GameObject* parent) {
    sa::GameObject* row = MakeRect(parent, "Upgrade", anchor::kTopLeft, {0.f, 0.f}, {kRowWidth, kRowHeight});
    if (!parent) row = world.CreateObject("Upgrade");
    AddImage(row, sa::Color::Hex(0x1B2A5C, 0.7f), "panel", 64.f);
    auto* entry = row->AddComponent<game::UpgradeEntry>();
    row->AddComponent<game::MultiTag>()->tags = {game::TUpgradeDialog::kEntryTag};

    sa::Label* name = AddLabel(MakeRect(row, "Name", anchor::kTopLeft, {28.f, -16.f}, {560.f, 60.f}), "",
                               type::kBody, palette::kText, true, sa::UiAlign::MiddleLeft);
    // The entry component gets handles to the parts it updates, and texts that depend on the
    // upgrade start empty.
    entry->nameLabel = sa::Handle<sa::Label>(name);

    sa::GameObject* level = MakeRect(row, "Level", anchor::kBottomLeft, {28.f, 30.f}, {500.f, 36.f});
    auto* bar = level->AddComponent<sa::Bar>();
    bar->SetFillColor(palette::kXp);
    entry->levelBar = sa::Handle<sa::Bar>(bar);
    sa::GameObject* full = MakeRect(level, "Full", anchor::kRight, {60.f, 0.f}, {72.f, 72.f});
    AddImage(full, sa::Color::White(), "upg_full");
    auto* fullAnimator = full->AddComponent<sa::Animator>();
    // The built-in clip is copied before its flags are set, so the change stays with this badge
    // and other users of "Show" keep theirs. The flag has to be set before AddClip is given the
    // clip.
    sa::AnimClip pop = *sa::AnimClip::Builtin("Show");
    pop.activateAtStart = true;
    fullAnimator->AddClip("Play", pop);
    entry->fullAnimation = sa::Handle<sa::Animator>(fullAnimator);
    // The badge starts hidden, and the entry reaches it through fullAnimation.
    full->SetActive(false);

    sa::GameObject* price = MakeRect(row, "Price", anchor::kRight, {-12.f, 0.f}, {300.f, 132.f});
    // The background image is what receives the taps for the whole price button, so it has to be a
    // raycast target.
    AddImage(price, sa::Color::White(), "button_primary", 80.f)->SetRaycastTarget(true);
    auto* press = price->AddComponent<game::PressButton>();
    press->pressedChildY = -8.f;
    entry->priceButton = sa::Handle<game::PressButton>(press);
    AddImage(MakeRect(price, "Icon", anchor::kLeft, {20.f, 0.f}, {56.f, 56.f}), sa::Color::White(),
             "icon_money");
    sa::Label* priceText = AddLabel(MakeRect(price, "Text", anchor::kRight, {-20.f, 0.f}, {200.f, 80.f}), "",
                                    type::kButton, palette::kSpaceDeep, true, sa::UiAlign::MiddleRight);
    entry->priceLabel = sa::Handle<sa::Label>(priceText);

    // The rising label is a child of the price button and so keeps its place over it wherever the
    // list scrolls.
    sa::GameObject* rise = MakeRect(price, "NewValue", anchor::kTop, {0.f, 40.f}, {200.f, 60.f});
    sa::Label* riseText = AddLabel(rise, "", type::kBody, palette::kXp, true);
    auto* riseAnimator = rise->AddComponent<sa::Animator>();
    sa::AnimClip up = *sa::AnimClip::Builtin("Subtract");
    up.activateAtStart = true;
    up.deactivateAtEnd = true;
    riseAnimator->AddClip("Show", up);
    // The entry does not hold the rising label itself: it holds this component, which in turn
    // holds the animator and the label.
    auto* newValue = price->AddComponent<game::UpgradePanelNewValueAnimation>();
    newValue->newValueAnimator = sa::Handle<sa::Animator>(riseAnimator);
    newValue->label = sa::Handle<sa::Label>(riseText);
    entry->newValue = sa::Handle<game::UpgradePanelNewValueAnimation>(newValue);
    rise->SetActive(false);
    return row;
}

// The burst over a price button as a level is bought: sparks that rise and go.
sa::GameObject* BuildParticle(sa::World& world, sa::GameObject* parent) {
    // With a parent the burst is a 220 by 220 rect at its centre; without one it is a plain object
    // in the world, and no size is set here.
    sa::GameObject* o = parent
                            ? MakeRect(parent, "UpgradeParticle", anchor::kCenter, {0.f, 0.f}, {220.f, 220.f})
                            : world.CreateObject("UpgradeParticle");
    AddImage(o, sa::Color::White(), "upg_spark");
    auto* animator = o->AddComponent<sa::Animator>();
    sa::AnimClip burst = *sa::AnimClip::Builtin("Subtract");
    burst.activateAtStart = true;
    burst.deactivateAtEnd = true;
    animator->AddClip("Show", burst);
    return o;
}

// The price of a telescope not owned yet, under its name: bought once, it shows "Purchased".
void BuildTelescopeOffer(sa::GameObject* card, const Telescope& t, float width) {
    // The button is 20 narrower than its card, 205 for a card of 225, which leaves a margin of 10
    // on each side.
    sa::Button* buy = MakeButton(card, "Buy", "", anchor::kBottom, {0.f, 8.f}, {width - 20.f, 68.f});
    sa::Label* price = buy->gameObject().Find("Text")->GetComponent<sa::Label>();
    price->SetFontSize(type::kSmall);
    sa::GameObject* lock = MakeRect(card, "Padlock", anchor::kTopLeft, {12.f, -12.f}, {48.f, 56.f});
    // The padlock lies over the card, so it takes no raycasts and cannot catch a tap meant for
    // what is below.
    AddImage(lock, sa::Color::White(), "table_padlock")->SetRaycastTarget(false);
    auto* shake = lock->AddComponent<game::ObjectShake>();
    shake->shake_intensity = 8.f;
    // Hidden at first; the ItemButton below receives its handle along with the minimum level.
    lock->SetActive(false);
    auto* item = buy->gameObject().AddComponent<game::ItemButton>();
    item->id = t.id;
    item->price = t.price;
    item->minimumLevel = t.level;
    item->useKitButton = true;
    item->formatPrice = true;
    // The caption made by MakeButton doubles as the price text, which is why the button was
    // created with an empty one.
    item->priceText = sa::Handle<sa::Label>(price);
    item->padlock = lock->handle();
}

// Lays the cards out by hand from left to right. `top` is the offset from the panel's top edge and
// is negative going down.
void BuildTelescopes(sa::GameObject* panel, float top) {
    sa::GameObject* list =
        MakeRect(panel, "Telescopes", anchor::kTop, {0.f, top}, {kRowWidth, kTelescopeHeight});
    Translated(AddLabel(MakeRect(list, "Heading", anchor::kTopLeft, {0.f, 36.f}, {kRowWidth, 56.f}),
                        "Telescope", type::kBody, palette::kTextSecondary, true, sa::UiAlign::MiddleLeft));
    // Four cards and three gaps take 4 * 225 + 3 * 17 = 951 of the row's 952 units, so a fifth
    // card or a wider gap would run over the edge.
    constexpr float kWidth = 225.f, kGap = 17.f;
    float x = 0.f;
    for (const Telescope& t : kTelescopes) {
        sa::Button* b = MakeButton(list, std::string("Class") + t.letter, "", anchor::kBottomLeft, {x, 0.f},
                                   {kWidth, 232.f}, false);
        sa::GameObject* o = &b->gameObject();
        // The card shows its own icon, letter and name, so the button's built-in caption is
        // switched off.
        o->Find("Text")->SetActive(false);
        AddImage(MakeRect(o, "Icon", anchor::kTop, {0.f, -6.f}, {88.f, 88.f}), t.tint, "upg_telescope");
        AddLabel(MakeRect(o, "Class", anchor::kTopRight, {-12.f, -8.f}, {56.f, 56.f}), t.letter,
                 type::kButton, palette::kText, true);
        // Only a card with an id gets an offer. Its name then sits 26 units higher, at -94 instead
        // of -120, to make room for the buy button at the bottom.
        const bool forSale = t.id[0] != '\0';
        Translated(AddLabel(MakeRect(o, "Name", anchor::kTop, {0.f, forSale ? -94.f : -120.f}, {kWidth - 16.f, 64.f}),
                            t.name, type::kSmall, palette::kText, true));
        if (forSale) BuildTelescopeOffer(o, t, kWidth);
        // Tapping the card and tapping the buy button are separate: this component gets the card's
        // button, while the ItemButton sits on the smaller one inside it.
        auto* use = o->AddComponent<game::TelescopeUseButton>();
        use->telescopeID = t.id;
        use->starClass = t.starClass;
        use->button = sa::Handle<sa::Button>(b);
        use->image = sa::Handle<sa::Image>(o->GetComponent<sa::Image>());
        x += kWidth + kGap;
    }
}

}  // namespace

// The templates are stored as functions and run when one is instantiated, so registration has to
// come before the dialog makes its first entry.
void RegisterUpgradeTemplates() {
    sa::Templates::Default().Register(game::UpgradeEntry::kTemplate, BuildEntry);
    sa::Templates::Default().Register("UpgradeParticle", BuildParticle);
}

void BuildUpgradeDialog(sa::World& world) {
    RegisterUpgradeTemplates();
    sa::GameObject* canvas = MakeCanvas(world, "UpgradeDialog", 60);
    auto* dialog = canvas->AddComponent<game::TUpgradeDialog>();
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();

    sa::GameObject* panel =
        MakeRect(safe, "Panel", anchor::kBottom, {0.f, kPanelBottom}, {kPanelWidth, kPanelHeight});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    panel->SetActive(false);
    GuardPanel(panel, "TableUpgradeDialog");
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}), "Upgrades",
                        type::kHeading, palette::kText, true));

    sa::GameObject* scroll =
        MakeRect(panel, "Scroll", anchor::kTop, {0.f, kScrollTop}, {kRowWidth, kScrollWithList});
    scroll->AddComponent<sa::ScrollList>();
    // The content starts with no height, and the layout's fitToContent gives it the height of the
    // rows it holds.
    sa::GameObject* list = MakeRect(scroll, "Content", anchor::kTop, {0.f, 0.f}, {kRowWidth, 0.f});
    auto* layout = list->AddComponent<sa::VerticalLayout>();
    layout->spacing = kRowGap;
    layout->fitToContent = true;
    // Anchored by its top edge, the list only grows downwards into the telescopes' room.
    dialog->scrollView = scroll->handle();
    // The two layouts share a position and differ only in height, 636 with the telescopes and 924
    // without.
    dialog->scrollWithList = {0.f, kScrollTop};
    dialog->scrollWithListSize = {kRowWidth, kScrollWithList};
    dialog->scrollAlone = {0.f, kScrollTop};
    dialog->scrollAloneSize = {kRowWidth, kScrollAlone};

    // The negative offsets add up to -128 - 636 - 40 = -804. The 40 leaves room for the heading,
    // which is placed 36 above the row's top edge.
    BuildTelescopes(panel, kScrollTop - kScrollWithList - 40.f);

    sa::GameObject* foot = MakeRect(panel, "Foot", anchor::kBottom, {0.f, 28.f}, {kRowWidth, 150.f});
    sa::Button* remove =
        MakeButton(foot, "Remove", "Remove table", anchor::kLeft, {0.f, 0.f}, {430.f, 132.f}, false);
    remove->gameObject().GetComponent<sa::Image>()->SetColor(palette::kWarning);
    Translated(remove->gameObject().Find("Text")->GetComponent<sa::Label>());
    sa::Button* close = MakeButton(foot, "Close", "Close", anchor::kRight, {0.f, 0.f}, {260.f, 132.f}, false);
    Translated(close->gameObject().Find("Text")->GetComponent<sa::Label>());

    // Removing loses the table's upgrades for a small refund: the foot asks first.
    sa::GameObject* confirm = MakeRect(foot, "Confirm", anchor::kCenter, {0.f, 0.f}, {kRowWidth, 150.f});
    AddPanel(confirm);
    Translated(AddLabel(MakeRect(confirm, "Question", anchor::kLeft, {24.f, 0.f}, {420.f, 132.f}),
                        "Remove this table? Its upgrades are lost.", type::kSmall, palette::kText, false,
                        sa::UiAlign::MiddleLeft));
    game::PressButton* yes =
        MakePressButton(confirm, "Yes", "Remove", anchor::kRight, {-250.f, 0.f}, {230.f, 132.f}, false);
    yes->gameObject().GetComponent<sa::Image>()->SetColor(palette::kWarning);
    Translated(yes->gameObject().Find("Text")->GetComponent<sa::Label>());
    game::PressButton* no =
        MakePressButton(confirm, "No", "Keep", anchor::kRight, {-8.f, 0.f}, {230.f, 132.f}, false);
    Translated(no->gameObject().Find("Text")->GetComponent<sa::Label>());
    confirm->SetActive(false);
    // Handles are captured instead of pointers, so a listener that outlives one of these objects
    // finds null and skips it.
    sa::Handle<sa::GameObject> confirmRef(confirm), removeRef(&remove->gameObject()),
        closeRef(&close->gameObject());
    // Swaps the foot between its two states, so the question and the ordinary buttons are not
    // shown together. It is captured by value, which gives each listener its own copy of the three
    // handles.
    auto asking = [confirmRef, removeRef, closeRef](bool on) {
        if (sa::GameObject* o = confirmRef.get()) o->SetActive(on);
        if (sa::GameObject* o = removeRef.get()) o->SetActive(!on);
        if (sa::GameObject* o = closeRef.get()) o->SetActive(!on);
    };

    dialog->layout = list->handle();
    dialog->dialogChild = panel->handle();
    // Found by name, so BuildTelescopes has to run before this line and the name "Telescopes" has
    // to match the one used there.
    dialog->telescopeList = panel->Find("Telescopes")->handle();

    sa::Handle<game::TUpgradeDialog> ref(dialog);
    remove->onClick.AddListener([asking] { asking(true); });
    no->onClick.AddListener([asking] { asking(false); });
    // The foot is put back first, so it is in its ordinary state whatever Remove does to the
    // panel.
    yes->onClick.AddListener([ref, asking] {
        asking(false);
        if (game::TUpgradeDialog* d = ref.get()) d->Remove();
    });
    close->onClick.AddListener([ref] {
        if (game::TUpgradeDialog* d = ref.get()) d->Hide();
    });
    // Closed by any way (another panel opening included), the dialog lets go of its table and the
    // camera.
    panel->AddComponent<game::EventOnDisable>()->eventOnDisable.AddListener([ref, asking] {
        asking(false);  // opened again, it asks nothing until Remove is pressed again
        // The IsOpen check matters when the panel is switched off as part of Hide itself: a dialog
        // that already counts as closed is not hidden a second time.
        if (game::TUpgradeDialog* d = ref.get(); d && d->IsOpen()) d->Hide();
    });
    panel->SetActive(false);
}

namespace {
// Initialising this constant is what registers the builder, under order::kPanels, so the scene
// needs no direct call to it.
const bool kRegistered = MainSceneParts::Add({"UpgradeDialog", order::kPanels, BuildUpgradeDialog});
}  // namespace

}  // namespace scenes
