/*
 * Builds a tabbed panel with two lists of records, split by type, and one of featured planets,
 * then adds the button that opens it to the selling panel. Rows are not made here: their builders
 * are registered as templates, and the list components on each page's scroll content are given the
 * handles they work with. Pages have to exist before the tabs, which find them by name. The panel
 * is hidden once its content is complete.
 */
#include "scenes/main/PlanetLists.h"

#include <string>

#include "engine/core/Templates.h"
#include "engine/ui/Animator.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/VerticalLayout.h"
#include "game/core/translation/TextTranslater.h"
#include "game/discoveries/CatalogueKeys.h"
#include "game/discoveries/planets/FeaturedPlanetList.h"
#include "game/discoveries/planets/PlanetList.h"
#include "game/discoveries/planets/SelectExpeditionPlanetButton.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/visibility/EnableIfHasKey.h"
#include "scenes/build/UiBuilder.h"
#include "scenes/main/MainSceneParts.h"

namespace scenes {

namespace {

// The panel is 1016 wide and its rows 952, which leaves a margin of 32 on each side.
constexpr float kPanelWidth = 1016.f, kPanelBottom = 226.f, kPanelHeight = 1338.f;
constexpr float kRowWidth = 952.f, kRowHeight = 150.f;
// Pages start just under the tabs, which end 240 below the panel's top. They end at 1130 of 1338,
// leaving 208 for the Close button, which needs 160 (28 of margin and 132 of height).
constexpr float kPageTop = -250.f, kPageHeight = 880.f;

sa::Label* Translated(sa::Label* label) {
    label->gameObject().AddComponent<game::TextTranslater>();
    return label;
}

// With a parent the row is placed under it by MakeRect. Without one it becomes a free object that
// gets its own RectTransform and the same size, so a template can be created first and parented
// afterwards.
sa::GameObject* MakeRow(sa::World& world, sa::GameObject* parent, const std::string& name, float height) {
    if (parent) return MakeRect(parent, name, anchor::kTopLeft, {0.f, 0.f}, {kRowWidth, height});
    sa::GameObject* row = world.CreateObject(name);
    row->AddComponent<sa::RectTransform>()->SetSizeDelta({kRowWidth, height});
    return row;
}

// A full record: its picture, name, sale price and sell button.
sa::GameObject* BuildPlanetElement(sa::World& world, sa::GameObject* parent) {
    sa::GameObject* row = MakeRow(world, parent, "PlanetElement", kRowHeight);
    AddImage(row, sa::Color::Hex(0x1B2A5C, 0.7f), "panel", 64.f);
    // The tag comes from PlanetList's own constant, so the row and the list cannot drift apart on
    // its spelling.
    row->AddComponent<game::MultiTag>()->tags = {game::PlanetList::kEntryTag};
    // Columns from the left: picture 16 to 136, name 152 to 542, money icon 548 to 596, price 600
    // to 730. The sell button, placed from the right, covers 740 to 940 of the 952. Widening one
    // column means moving those after it.
    AddImage(MakeRect(row, "Picture", anchor::kLeft, {16.f, 0.f}, {120.f, 120.f}), sa::Color::White());
    // Name and price are created empty, and the picture without a sprite; the user of the template
    // fills them for its record.
    AddLabel(MakeRect(row, "Name", anchor::kLeft, {152.f, 0.f}, {390.f, 80.f}), "", type::kBody, palette::kText,
             true, sa::UiAlign::MiddleLeft);
    AddImage(MakeRect(row, "PriceIcon", anchor::kLeft, {548.f, 0.f}, {48.f, 48.f}), sa::Color::White(),
             "icon_money");
    AddLabel(MakeRect(row, "Price", anchor::kLeft, {600.f, 0.f}, {130.f, 80.f}), "", type::kButton, palette::kMoney,
             true, sa::UiAlign::MiddleLeft);
    game::PressButton* sell = MakePressButton(row, "Sell", "Sell", anchor::kRight, {-12.f, 0.f}, {200.f, 132.f});
    Translated(sell->gameObject().Find("Text")->GetComponent<sa::Label>());
    return row;
}

// A featured planet: the whole row picks it; the robot mark shows once robots work there.
sa::GameObject* BuildFeaturedEntry(sa::World& world, sa::GameObject* parent) {
    sa::GameObject* row = MakeRow(world, parent, "FeaturedPlanet", kRowHeight);
    sa::Image* back = AddImage(row, sa::Color::White(), "button_secondary", 80.f);
    // The button component is on the row itself, so the row's background has to receive the
    // touches.
    back->SetRaycastTarget(true);
    row->AddComponent<game::MultiTag>()->tags = {game::FeaturedPlanetList::kEntryTag};
    auto* press = row->AddComponent<game::PressButton>();
    press->pressedChildY = -8.f;
    sa::Image* icon = AddImage(MakeRect(row, "Icon", anchor::kLeft, {16.f, 0.f}, {120.f, 120.f}), sa::Color::White());
    sa::Label* name = AddLabel(MakeRect(row, "Name", anchor::kLeft, {152.f, 0.f}, {600.f, 80.f}), "", type::kBody,
                               palette::kText, true, sa::UiAlign::MiddleLeft);
    // Hidden from the start; the handle passed on as okIcon lets the select component show it.
    sa::GameObject* ok = MakeRect(row, "Robots", anchor::kRight, {-24.f, 0.f}, {100.f, 100.f});
    AddImage(ok, sa::Color::White(), "planet_robot");
    ok->SetActive(false);

    // Gets each part by handle, so the children may be renamed without breaking the link.
    auto* select = row->AddComponent<game::SelectExpeditionPlanetButton>();
    select->icon = sa::Handle<sa::Image>(icon);
    select->button = sa::Handle<game::PressButton>(press);
    select->okIcon = ok->handle();
    select->image = sa::Handle<sa::Image>(back);
    select->nameLabel = sa::Handle<sa::Label>(name);
    return row;
}

// Makes a window of fixed height and returns the content inside it, which grows with its rows.
// With rows of 150 and gaps of 12, four take 636 and fit the 720 used by the callers; a fifth
// makes 798 and has to be scrolled to.
sa::GameObject* MakeScrollContent(sa::GameObject* page, float height) {
    sa::GameObject* scroll = MakeRect(page, "Scroll", anchor::kTop, {0.f, 0.f}, {kRowWidth, height});
    scroll->AddComponent<sa::ScrollList>();
    sa::GameObject* content = MakeRect(scroll, "Content", anchor::kTop, {0.f, 0.f}, {kRowWidth, 0.f});
    auto* layout = content->AddComponent<sa::VerticalLayout>();
    layout->spacing = 12.f;
    layout->fitToContent = true;
    return content;
}

// Every page gets the same place and size, so they cover each other and just one may be active at
// a time.
sa::GameObject* MakePage(sa::GameObject* panel, const std::string& name) {
    return MakeRect(panel, name, anchor::kTop, {0.f, kPageTop}, {kRowWidth, kPageHeight});
}

// Placed on the page and not in the scroll content, where the layout would count it as a row. It
// is returned so that the list can switch it on and off.
sa::GameObject* MakeNote(sa::GameObject* page, const std::string& text) {
    sa::GameObject* note = MakeRect(page, "Empty", anchor::kTop, {0.f, -60.f}, {kRowWidth - 40.f, 200.f});
    Translated(AddLabel(note, text, type::kBody, palette::kTextSecondary, false));
    return note;
}

// The two record pages differ only in the arguments: the type given to PlanetList picks the
// records, and the note is the text for an empty list.
void BuildRecordPage(sa::GameObject* panel, const std::string& name, const std::string& type,
                     const std::string& empty) {
    sa::GameObject* page = MakePage(panel, name);
    // The 160 kept free at the bottom holds the "Sell all" button, 132 high, with a gap of 28
    // above it.
    sa::GameObject* content = MakeScrollContent(page, kPageHeight - 160.f);
    sa::GameObject* note = MakeNote(page, empty);
    game::PressButton* sellAll =
        MakePressButton(page, "SellAll", "Sell all", anchor::kBottom, {0.f, 0.f}, {430.f, 132.f});
    Translated(sellAll->gameObject().Find("Text")->GetComponent<sa::Label>());
    // The list component sits on the same object that holds its rows, so gridLayout points back at
    // its own object.
    auto* list = content->AddComponent<game::PlanetList>();
    list->type = type;
    list->gridLayout = content->handle();
    list->sellAllButton = sa::Handle<game::PressButton>(sellAll);
    list->warn = note->handle();
}

// Which classes have a featured planet: each class's picture lights up once its first planet is found.
void BuildClassesFound(sa::GameObject* page) {
    sa::GameObject* strip = MakeRect(page, "ClassesFound", anchor::kBottom, {0.f, 130.f}, {kRowWidth, 96.f});
    Translated(AddLabel(MakeRect(strip, "Text", anchor::kLeft, {0.f, 0.f}, {420.f, 80.f}), "Classes found",
                        type::kSmall, palette::kTextSecondary, false, sa::UiAlign::MiddleRight));
    // The position matters as well as the letter: it is the index passed to FeaturedPlanet for the
    // key, while the letter picks the sprite and the text.
    constexpr const char* kClasses[] = {"A", "B", "C", "D"};
    for (int c = 0; c < 4; ++c) {
        const std::string letter = kClasses[c];
        // Badges are 96 wide in steps of 124, starting after the 420 wide caption: 440, 564, 688
        // and 812. The last ends at 908, within the row's 952.
        sa::GameObject* badge =
            MakeRect(strip, letter, anchor::kLeft, {440.f + 124.f * static_cast<float>(c), 0.f}, {96.f, 96.f});
        AddImage(badge, sa::Color::Hex(0x2E3D7A, 0.8f), "Planet" + letter)->SetRaycastTarget(false);
        AddLabel(MakeFill(badge, "Letter"), letter, type::kBody, palette::kTextSecondary, true);
        // A full-colour copy laid over the dim badge. Lighting a class only means showing this
        // child; the dim picture below never changes.
        sa::GameObject* lit = MakeFill(badge, "Lit");
        AddImage(lit, sa::Color::White(), "Planet" + letter)->SetRaycastTarget(false);
        AddLabel(MakeFill(lit, "Letter"), letter, type::kBody, palette::kText, true);
        // Sits on the badge, not on the lit copy it controls, so its own object stays active while
        // the copy is hidden.
        auto* shown = badge->AddComponent<game::EnableIfHasKey>();
        shown->key = game::CatalogueKeys::FeaturedPlanet(c).name();
        shown->target = lit->handle();
        shown->start = true;
    }
}

}  // namespace

// Entries come from the "SelectExpeditionPlanetButton" template, which BuildPlanetLists registers,
// so that has to happen before a list creates rows. The scroll area has a fixed size of 952 by 720
// whatever the parent's, while the outline stretches with the parent.
game::FeaturedPlanetList* BuildFeaturedPlanetList(sa::GameObject* parent) {
    sa::GameObject* content = MakeScrollContent(parent, kPageHeight - 160.f);
    sa::GameObject* note = MakeNote(parent, "No planet featured yet: the first planet found of each class shows here");
    sa::GameObject* outline = MakeFill(parent, "Outline");
    // Made after the scroll area and so lying over it; without turning raycasts off it would take
    // the touches meant for the rows.
    AddImage(outline, sa::Color::Hex(0x3CD6FF, 0.06f), "ring", 64.f)->SetRaycastTarget(false);
    auto* list = content->AddComponent<game::FeaturedPlanetList>();
    list->listParent = content->handle();
    list->noAvailablePlanet = note->handle();
    list->outline = outline->handle();
    return list;
}

// Registers the row templates before any list component exists, so a list can ask for rows as soon
// as it runs.
void BuildPlanetLists(sa::World& world) {
    sa::Templates::Default().Register("PlanetElement", BuildPlanetElement);
    sa::Templates::Default().Register("SelectExpeditionPlanetButton", BuildFeaturedEntry);

    sa::GameObject* canvas = MakeCanvas(world, "PlanetLists", 50);
    sa::GameObject* safe = MakeFill(canvas, "SafeArea");
    safe->AddComponent<sa::SafeArea>();
    sa::GameObject* panel = MakeRect(safe, "Panel", anchor::kBottom, {0.f, kPanelBottom}, {kPanelWidth, kPanelHeight});
    AddPanel(panel);
    panel->AddComponent<sa::Animator>();
    Translated(AddLabel(MakeRect(panel, "Title", anchor::kTop, {0.f, -28.f}, {900.f, 80.f}), "Discovery lists",
                        type::kHeading, palette::kText, true));

    BuildRecordPage(panel, "Planets", "planet", "No planet records yet");
    BuildRecordPage(panel, "Asteroids", "asteroid", "No asteroid records yet");
    sa::GameObject* featured = MakePage(panel, "Featured");
    Translated(AddLabel(MakeRect(featured, "Hint", anchor::kBottom, {0.f, 20.f}, {kRowWidth, 100.f}),
                        "Pick the planet the next robot expedition flies to", type::kSmall,
                        palette::kTextSecondary, false));
    BuildFeaturedPlanetList(featured);
    BuildClassesFound(featured);

    // The tabs: one page shows at a time.
    struct Tab {
        // The page's object name. It finds the page, names the tab's button and is compared on a
        // tap, so it must match the name given to the page above.
        const char* page;
        const char* text;
    };
    constexpr Tab kTabs[] = {{"Planets", "Planets"}, {"Asteroids", "Asteroids"}, {"Featured", "Featured"}};
    sa::GameObject* tabs = MakeRect(panel, "Tabs", anchor::kTop, {0.f, -120.f}, {kRowWidth, 120.f});
    std::vector<sa::Handle<sa::GameObject>> pages;
    // All pages are gathered before the first button is made, because each listener copies the
    // vector. Filling it in the loop below would leave the first tab knowing only its own page.
    for (const Tab& t : kTabs) pages.push_back(panel->Find(t.page)->handle());
    float x = 0.f;
    for (const Tab& t : kTabs) {
        game::PressButton* b =
            MakePressButton(tabs, t.page, t.text, anchor::kLeft, {x, 0.f}, {308.f, 112.f}, false);
        Translated(b->gameObject().Find("Text")->GetComponent<sa::Label>());
        const std::string shown = t.page;
        // One pass hides the other pages and shows the chosen one, so tapping the current tab
        // changes nothing.
        b->onClick.AddListener([pages, shown] {
            for (const auto& p : pages)
                if (sa::GameObject* o = p.get()) o->SetActive(o->name() == shown);
        });
        // 308 of button and 14 of gap: tabs start at 0, 322 and 644, and the last ends at 952, the
        // full row width.
        x += 322.f;
    }
    // Starts at 1 to leave the first page, "Planets", showing when the panel is first opened.
    for (size_t i = 1; i < pages.size(); ++i) pages[i]->SetActive(false);

    sa::Handle<sa::GameObject> panelRef(panel);
    MakePanelClose(panel, anchor::kBottomRight, {-32.f, 28.f}, {260.f, 132.f});
    panel->SetActive(false);
    GuardPanel(panel, "PlanetListsDialog");

    // Opened from the selling panel's title bar: the records are sold there too.
    if (sa::GameObject* selling = world.FindPath("SellingPanel/SafeArea/Panel")) {
        // Made only when the selling panel exists; otherwise the lists are still built, but
        // without this button to open them.
        game::PressButton* open =
            MakePressButton(selling, "Lists", "", anchor::kTopRight, {-20.f, -20.f}, {132.f, 132.f}, false);
        // The button shows a picture in place of words, so its text child is switched off and an
        // icon added beside it.
        open->gameObject().Find("Text")->SetActive(false);
        AddImage(MakeRect(&open->gameObject(), "Icon", anchor::kCenter, {0.f, 4.f}, {96.f, 96.f}),
                 sa::Color::White(), "planet_lists");
        OpenPanelOn(open->onClick, panelRef);
    }
}

namespace {
// After the selling panel, whose title bar gets the button that opens the lists.
const bool kRegistered = MainSceneParts::Add({"PlanetLists", order::kPanels + 1, BuildPlanetLists});
}  // namespace

}  // namespace scenes
