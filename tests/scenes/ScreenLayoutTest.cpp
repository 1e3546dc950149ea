#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FullBleed.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollList.h"
#include "game/core/startup/DisableBeginScreen.h"
#include "game/presentation/dialog/Dialog.h"
#include "scenes/SceneCatalog.h"
#include "support/HeadlessGame.h"

namespace {

struct ScreenCase {
    int width, height;
    // Insets a device keeps clear (reference pixels: left, top, right, bottom).
    std::array<float, 4> insets;
};

// Common phones, a tall phone with a notch, a tablet and a landscape window.
const ScreenCase kScreens[] = {
    {540, 960, {0.f, 0.f, 0.f, 0.f}},      {720, 1280, {0.f, 0.f, 0.f, 0.f}},
    {1080, 2400, {0.f, 132.f, 0.f, 68.f}}, {1200, 1600, {0.f, 40.f, 0.f, 0.f}},
    {800, 480, {0.f, 0.f, 0.f, 0.f}},
};
const char* const kLanguages[] = {"en-US", "pt-BR", "es-ES"};

// What the player sees on each stop, and how to get there from the one before.
struct Stop {
    const char* name;
    const char* script;
};

const Stop kStops[] = {
    {"begin", "wait 3.5\n"},
    {"theme", "tap BeginCanvas/SwitchTheme/Content/Languages/LANG\nwait 1.5\n"},
    {"map",
     "set-int prop_did_welcome_tutorial 1\n"
     "set-int prop_did_department_tutorial 1\n"
     "set-int prop_did_sell_tutorial 1\n"
     "set-int prop_money 50000\n"
     "tap BeginCanvas/SwitchTheme/Content/ThemeChoiceGroup/Play\nwait 3\n"},
    // The government's first launch quest comes after a game week; its badge opens the list.
    {"quests", "wait 72\ntap QuestBadge/SafeArea/Pending/Badge\nwait 1\n"},
    {"missions", "tap HUD/SafeArea/BottomBar/MissionsButton\nwait 1\n"},
    // One panel at a time: each bar button closes the panel before it.
    {"selling", "tap HUD/SafeArea/BottomBar/SellButton\nwait 1\n"},
    {"planet-lists", "tap SellingPanel/SafeArea/Panel/Lists\nwait 1\ntap PlanetLists/SafeArea/Panel/Tabs/Featured\nwait 1\n"},
    {"market", "tap HUD/SafeArea/BottomBar/MarketButton\nwait 1\n"},
    {"settings", "tap HUD/SafeArea/BottomBar/SettingsButton\nwait 1\n"},
    {"settings-options", "tap SettingsCanvas/SafeArea/SettingsPanel/Pages\nwait 0.5\n"},
    {"conversation", "tap SettingsCanvas/SafeArea/SettingsPanel/Close\nwait 1\ntap HUD/SafeArea/BottomBar/Help\nwait 8\n"},
    {"arcade", "drag 540 1500 540 300 0.5\nwait 1.5\ntap AgencyMap/Arcade\nwait 1\n"},
    {"gallery", "tap ArcadeMenu/SafeArea/Panel/Gallery/Play\nwait 2\ntap GalleryUi/SafeArea/Fire\nwait 10\n"},
    {"rover",
     "tap GalleryUi/SafeArea/Back\nwait 2\ndrag 540 1500 540 300 0.5\nwait 1.5\ntap AgencyMap/Arcade\nwait 1\n"
     "tap ArcadeMenu/SafeArea/Panel/Rover/Play\nwait 2\ntap-at 800 800\nwait 2\n"},
    {"department",
     "tap RoverUi/SafeArea/Back\nwait 2\n"
     "tap AgencyMap/Plot1\nwait 0.5\n"
     "tap DepartmentUi/DepartmentBuyDialog/Offers/StarExploration/Price\nwait 0.5\n"
     "tap DepartmentUi/NewDepartment/Close\nwait 0.5\n"
     "tap AgencyMap/StarExploration\nwait 0.5\n"
     "tap DepartmentUi/EnterButton\nwait 2.5\n"},
    {"table-shop", "tap StarExplorationDepartment/Slots/Tables/StarExplorationTable1/PTAdd\nwait 1\n"},
    {"floor",
     "tap TableShop/SafeArea/Dialog/Offers/TAsteroidFinder/Buy\nwait 1\n"
     "tap TableShop/SafeArea/NewTable/Close\nwait 1\nwait 40\n"},
    {"upgrades", "tap StarExplorationDepartment/Slots/Tables/StarExplorationTable1/TAsteroidFinder\nwait 1\n"},
    {"alien-messages",
     "wait 1\n"
     "set-int prop_money 2000000\nset-int prop_level 12\n"
     "tap HUD/SafeArea/BottomBar/Leave\nwait 2.5\n"
     "tap AgencyMap/Plot2\nwait 0.5\n"
     "tap DepartmentUi/DepartmentBuyDialog/Offers/Extraterrestrial/Price\nwait 0.5\n"
     "tap DepartmentUi/NewDepartment/Close\nwait 0.5\n"
     "tap AgencyMap/Extraterrestrial\nwait 0.5\n"
     "tap DepartmentUi/EnterButton\nwait 2.5\n"
     "tap Popups/LevelUp/Close\nwait 0.5\n"
     "tap ExtraterrestrialDepartment/MessagesConsole\nwait 1\n"},
    // The decryptor's offer with the ores it also costs, short of one.
    {"ore-offer",
     "tap AlienMessages/SafeArea/Panel/Close\nwait 1\n"
     "set-int count_iron 12\nset-int count_silver 2\n"
     "tap TableSlotsUi/ExtraterrestrialDepartmentTable1/Buy\nwait 0.5\n"
     "tap ExtraterrestrialDepartment/Slots/Tables/ExtraterrestrialDepartmentTable1/PTAdd\nwait 1\n"},
    {"extraplanetary",
     "tap TableShop/SafeArea/Dialog/Close\nwait 1\n"
     "tap HUD/SafeArea/BottomBar/Leave\nwait 2.5\n"
     "tap AgencyMap/Plot3\nwait 0.5\n"
     "tap DepartmentUi/DepartmentBuyDialog/Offers/ExtraplanetaryExploration/Price\nwait 0.5\n"
     "tap DepartmentUi/NewDepartment/Close\nwait 0.5\n"
     "tap AgencyMap/ExtraplanetaryExploration\nwait 0.5\n"
     "tap DepartmentUi/EnterButton\nwait 2.5\n"},
    // A planet explorer's ore map, robots on a class C planet.
    {"ore-map",
     "tap TableSlotsUi/ExtraplanetaryExplorationTable1/Buy\nwait 0.5\n"
     "tap ExtraplanetaryExplorationDepartment/Slots/Tables/ExtraplanetaryExplorationTable1/PTAdd\nwait 1\n"
     "tap TableShop/SafeArea/Dialog/Offers/TPlanetExplorator/Buy\nwait 1\n"
     "tap TableShop/SafeArea/NewTable/Close\nwait 1\n"
     "set-string prop_current_featured_planet featured_planet2\n"
     "set-string prop_robot_available_planets Azc=|{\"name\":\"Gliese-23456\",\"classNumber\":2,\"type\":\"planet\"}\n"
     "wait 1.5\n"
     "tap ExtraplanetaryExplorationDepartment/Slots/Tables/ExtraplanetaryExplorationTable1/TPlanetExplorator/"
     "TableCanvas/TExpPanel/Map\nwait 1\n"},
    // A single table bought in the observatory, behind the extraplanetary floor's dome, and its upgrades.
    {"single-table",
     "tap OreMap/SafeArea/Dialog/Close\nwait 1\n"
     "tap ExtraplanetaryExplorationDepartment/ObservatoryDoor\nwait 1.5\n"
     "tap Observatory/TableSlot0\nwait 0.5\n"
     "tap SingleTableShop/SafeArea/Dialog/Offers/planet/Buy\nwait 0.5\n"
     "tap SingleTableShop/SafeArea/Earn/Close\nwait 0.5\n"
     "tap Observatory/Table0\nwait 0.5\n"
     "tap SingleTableDialog/SafeArea/Panel/RevenueMultiplier/Price\nwait 1\n"},
    {"single-table-remove", "tap SingleTableDialog/SafeArea/Panel/Foot/Remove\nwait 0.5\n"},
    // The corporations' town, south of the department plots.
    {"town",
     "tap HUD/SafeArea/BottomBar/Leave\nwait 2\n"
     "drag 540 1400 540 600 0.5\nwait 1\ntap AgencyMap/Town\nwait 2\n"},
    {"town-offers", "tap CorporationTown/Plot1\nwait 1\n"},
    {"new-corporation",
     "set-int prop_money 100000\n"
     "tap CorporationTown/Canvas/SafeArea/CorporationTownDialog/Offers/corp_lunar_dairy/Buy\nwait 1.5\n"},
    {"corporation-upgrades",
     "tap CorporationTown/Canvas/SafeArea/NewCorporation/Close\nwait 1.5\n"
     "tap CorporationTown/CorpBuilding_corp_lunar_dairy\nwait 1.5\n"},
    {"ranking",
     "tap CorporationTown/CorpBuilding_corp_lunar_dairy/Canvas/SafeArea/UpgradeDialog/Close\nwait 1.5\n"
     "tap CorporationTown/Canvas/SafeArea/Strip/Ranking\nwait 1\n"},
    // Five minutes after the agency has a name, the bonus moment's pot is open.
    {"bonus", "set-string prop_agency_name Nova\nwait 304\n"},
    {"office",
     "tap BonusMoment/Moment/SafeArea/Skip\nwait 4\ntap CorporationRanking/SafeArea/Panel/Close\nwait 1\n"
     "tap HUD/SafeArea/BottomBar/Leave\nwait 3\n"
     "drag 540 1500 540 300 0.5\nwait 1\ndrag 540 1500 540 300 0.5\nwait 1.5\ntap AgencyMap/AgencyOffice\nwait 1\n"},
    // The rocket builder at the launch site: its first-use help, a rocket pulled out of the palette,
    // and the same rocket in flight with the steering buttons and the minimap.
    // The agency's statistics, opened from the office, on each of its pages.
    {"statistics", "tap AgencyOfficeUi/SafeArea/Upgrades/Statistics\nwait 1\n"},
    {"statistics-discoveries", "tap StatisticsUi/SafeArea/Panel/Tabs/Discoveries\nwait 0.5\n"},
    {"statistics-agency", "tap StatisticsUi/SafeArea/Panel/Tabs/Agency\nwait 0.5\n"},
    {"rocket-help", "tap StatisticsUi/SafeArea/Panel/Close\nwait 1\ntap AgencyMap/LaunchSite\nwait 3\n"},
    {"rocket-builder",
     "set-int tut_satellite_piece 1\n"
     "tap RocketBuilderUi/RocketTutorial/Close\nwait 0.5\n"
     "drag 450 1770 540 1152 0.4\nwait 0.2\ndrag 270 1770 540 1056 0.4\nwait 0.2\n"
     "drag 630 1770 540 960 0.4\nwait 0.5\n"},
    // The palette's drawer shut, then the flight (which opens it) with the ring over its target.
    {"rocket-drawer", "tap RocketBuilderUi/SafeArea/Actions/PaletteSwitch\nwait 0.5\n"},
    {"rocket-flight", "tap RocketBuilderUi/SafeArea/Actions/Test\nwait 3\n"},
};

bool Under(const sa::GameObject& o, auto has) {
    for (const sa::GameObject* p = &o; p; p = p->parent()) {
        if (has(*p)) return true;
    }
    return false;
}

bool Inside(const sa::Rect& inner, const sa::Rect& outer) {
    constexpr float kSlack = 1.5f;  // rounding of anchors and scales
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
           inner.yMax() <= outer.yMax() + kSlack;
}

std::string Text(const sa::Rect& r) {
    std::ostringstream s;
    s << "(" << r.x << "," << r.y << " " << r.w << "x" << r.h << ")";
    return s.str();
}

// Walks the drawn screen-space interface: every visible element inside the window and the safe area
// (full-bleed backdrops aside), every label fitting its box at a legible size.
void CollectFaults(sa::GameObject& o, const sa::UiFrame& frame, float alpha, bool clipped,
                   std::vector<std::string>& faults) {
    for (auto* g : o.GetComponents<sa::CanvasGroup>()) {
        if (g->isActiveAndEnabled()) alpha *= g->alpha();
    }
    if (alpha <= 0.01f) return;
    const bool bleeds = o.GetComponent<sa::FullBleed>() != nullptr;
    if (bleeds) return;  // covers the window by design, and so may its content
    const sa::Rect r = frame.ScreenRect();
    const sa::Rect window{0.f, 0.f, float(sa::Screen::width()), float(sa::Screen::height())};
    bool drawn = false;
    for (auto* g : o.GetComponents<sa::Graphic>()) {
        if (g->isActiveAndEnabled() && g->shownColor().a * alpha > 0.01f) drawn = true;
    }
    if (drawn && !clipped && r.w > 0.f && r.h > 0.f) {
        if (!Inside(r, window)) faults.push_back(o.path() + " outside the window " + Text(r));
        else if (!Inside(r, sa::Screen::safeArea())) faults.push_back(o.path() + " outside the safe area " + Text(r));
        const auto* label = o.GetComponent<sa::Label>();
        if (label && label->isActiveAndEnabled() && !label->text().empty()) {
            // Set in canvas units, as designed: whole-pixel font sizes on a tiny window would make
            // the verdict depend on rounding.
            const sa::Rect box = frame.rect;
            const sa::TextStyle style = label->Style(sa::Color::White(), 1.f);
            const auto layout =
                sa::TextRenderer::Default().LayOut(label->text(), style, style.wrap ? box.w : 0.f, box.h);
            if (!layout.fits)
                faults.push_back(o.path() + " overflows: \"" + label->text() + "\" in " + Text(box));
            if (layout.fontSize < std::min(label->fontSize(), sa::Label::kLegibleSize) - 0.75f)
                faults.push_back(o.path() + " text smaller than legible: " + std::to_string(layout.fontSize));
        }
    }
    // A scroll list shows its content only inside itself.
    const bool clips = clipped || o.GetComponent<sa::ScrollList>() != nullptr;
    for (size_t i = 0; i < o.childCount(); ++i) {
        sa::GameObject* c = o.child(i);
        if (!c || !c->activeInHierarchy() || c->destroyed() || c->GetComponent<sa::Canvas>()) continue;
        CollectFaults(*c, sa::RectTransform::ChildFrame(frame, *c), alpha, clips, faults);
    }
}

std::vector<std::string> LayoutFaults(sa::World& world) {
    std::vector<std::string> faults;
    for (sa::Canvas* c : world.FindObjectsOfType<sa::Canvas>()) {
        if (!c->isActiveAndEnabled() || c->mode() != sa::Canvas::Mode::ScreenSpace) continue;
        const sa::UiFrame f = c->RootFrame();
        // The tutorial's pointer sits on world objects wherever they are, and reward icons fly in
        // from where they were earned.
        const std::string& name = c->gameObject().name();
        if (f.valid && name != "Tutorial" && name != "Effects") CollectFaults(c->gameObject(), f, 1.f, false, faults);
    }
    return faults;
}

// Screen, language, and the interface scale in percent (the larger ones with calm motion).
class ScreenLayoutTest : public ::testing::TestWithParam<std::tuple<int, int, int>> {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("sa-screen-layout-" + std::to_string(std::get<0>(GetParam())) + "-" +
               std::to_string(std::get<1>(GetParam())) + "-" + std::to_string(std::get<2>(GetParam())) + "-" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
    }
    void TearDown() override {
        runtime.reset();
        game::DisableBeginScreen::DISABLED_BEGIN_SCREEN = false;
        sa::Screen::ClearSafeArea();
        std::filesystem::remove_all(dir);
    }

    void Open(const ScreenCase& screen) {
        game::DisableBeginScreen::DISABLED_BEGIN_SCREEN = false;
        sa::RuntimeOptions options;
        options.headless = true;
        options.saveDir = dir / "save";
        options.seed = 1;
        options.screenWidth = screen.width;
        options.screenHeight = screen.height;
        if (screen.insets != std::array<float, 4>{}) options.safeArea = screen.insets;
        runtime = std::make_unique<sa::Runtime>(
            options, sa::RuntimeAssets{sa::asset_paths::kBuildAssetDir, sa::asset_paths::kFontRegular,
                                       sa::asset_paths::kFontBold});
        std::string error;
        int status = 0;
        ASSERT_TRUE(runtime->Open(error, status)) << error;
        scenes::SetUpGame(*runtime);
        runtime->Start(scenes::kFirstScene);
    }

    std::filesystem::path dir;
    std::unique_ptr<sa::Runtime> runtime;
};

TEST_P(ScreenLayoutTest, EveryScreenKeepsItsInterfaceInsideAndItsTextInItsBoxes) {
    const ScreenCase& screen = kScreens[std::get<0>(GetParam())];
    const std::string lang = kLanguages[std::get<1>(GetParam())];
    const int scale = std::get<2>(GetParam());
    ASSERT_NO_FATAL_FAILURE(Open(screen));
    if (scale != 100) {
        runtime->SetInt("prop_setting_ui_scale", scale);
        runtime->SetInt("prop_setting_reduced_motion", 1);
    }
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                             (scale != 100 ? "@" + std::to_string(scale) : "");
    const char* shots = std::getenv("SA_SCREEN_SHOTS");  // a folder: keep a picture of every stop
    for (const Stop& stop : kStops) {
        // Whatever the conversation still says is read to its end and pop-ups are closed first.
        for (int i = 0; i < 40; ++i) {
            std::string why;
            const game::Dialog* box = game::Dialog::GetDialog();
            if (runtime->ActiveInHierarchy("Popups/LevelUp").value_or(false)) {
                runtime->TapPath("Popups/LevelUp/Close", why);
            } else if (box && box->IsOpen()) {
                runtime->TapPath("DialogBox/SafeArea/Box", why);
            } else {
                break;
            }
            runtime->RunFrames(30);
        }
        std::string script = stop.script;
        for (size_t at; (at = script.find("LANG")) != std::string::npos;) script.replace(at, 4, lang);
        ASSERT_TRUE(test_support::RunPlaytest(*runtime, script)) << size << " " << lang << " to " << stop.name;
        for (const std::string& fault : LayoutFaults(runtime->world()))
            ADD_FAILURE() << size << " " << lang << " " << stop.name << ": " << fault;
        if (shots) {
            std::string why;
            runtime->Screenshot(std::string(shots) + "/" + size + "-" + lang + "-" + stop.name + ".png", why);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, ScreenLayoutTest,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Range(0, 3), ::testing::Values(100)));
// The largest interface text, in the language with the longest sentences, on the smallest phone, the
// tall one with a notch and the landscape window.
INSTANTIATE_TEST_SUITE_P(LargeInterface, ScreenLayoutTest,
                         ::testing::Combine(::testing::Values(0, 2, 4), ::testing::Values(1), ::testing::Values(130)));

}  // namespace
