#include "LateGame.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "game/core/economy/PlayerEconomy.h"
#include "game/core/store/Player.h"
#include "game/tables/framework/TableBehaviour.h"
#include "game/tables/framework/TableUpgrade.h"
#include "game/tables/framework/TableUpgradePurchase.h"
#include "game/tables/placement/OreIndicatorPanel.h"
#include "game/tables/placement/TTableBuyButton.h"
#include "scenes/SceneCatalog.h"
#include "support/OpenGame.h"

namespace bench {

namespace {

struct Floor {
    const char* code;
    const char* ids;
};
// The map's five plots, in the buy dialog's order, with the id stem of their slots.
constexpr Floor kFloors[] = {
    {"StarExploration", "StarExplorationTable"},
    {"Accounting", "AccountingTable"},
    {"ExtraplanetaryExploration", "ExtraplanetaryExplorationTable"},
    {"AtmosphericDefense", "AtmosphericDefenseTable"},
    {"Extraterrestrial", "ExtraterrestrialDepartmentTable"},
};
constexpr int kSlotsPerFloor = 6;
// Every kind the shop sells; each floor's shop shows its own, and the slots take them in turn.
constexpr const char* kKinds[] = {"TAsteroidFinder", "TPlanetFinder", "TGalaxyFinder", "TCryptoCurrencyMiner",
                                  "TPromoter",       "TAutoSeller",   "TEnergizer",    "TAntiAsteroid",
                                  "TAlienDecryptor"};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "late game: %s\n", what.c_str());
    std::abort();
}

}  // namespace

std::vector<std::string> LateGame::Floors() {
    std::vector<std::string> codes;
    for (const Floor& floor : kFloors) codes.emplace_back(floor.code);
    return codes;
}

LateGame& LateGame::Get() {
    static LateGame game;
    return game;
}

LateGame::LateGame() {
    sa::Log::SetEcho(false);
    dir_ = std::filesystem::temp_directory_path() / ("sa-late-game-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::string error;
    runtime_ = test_support::OpenGame(dir_ / "save", error);
    if (!runtime_) Fail(error);
    Build();
}

LateGame::~LateGame() {
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void LateGame::Wait(float seconds) {
    runtime_->RunFrames(static_cast<int>(std::lround(seconds / runtime_->frameTime())));
}

void LateGame::Tap(const std::string& path, float waitSeconds) {
    std::string why;
    if (!runtime_->TapPath(path, why)) {
        if (std::getenv("SA_LATE_GAME_DUMP")) std::fputs(runtime_->DumpTree().c_str(), stderr);
        Fail("tap " + path + ": " + why);
    }
    Wait(waitSeconds);
}

void LateGame::TapIfShown(const std::string& path, float waitSeconds) {
    if (runtime_->ActiveInHierarchy(path).value_or(false)) Tap(path, waitSeconds);
}

// A purchase may raise a level or announce something new; the player closes what covers the game.
void LateGame::CloseAnnouncements() {
    TapIfShown("Popups/LevelUp/Close");
    TapIfShown("DepartmentUi/NewDepartment/Close");
    TapIfShown("TableShop/SafeArea/NewTable/Close");
    TapIfShown("Popups/LevelUp/Close");
}

void LateGame::Build() {
    Wait(3.5f);
    // The guided conversations stay done: a late player has long finished them.
    for (const char* done :
         {"prop_did_welcome_tutorial", "prop_did_department_tutorial", "prop_did_sell_tutorial"})
        runtime_->SetInt(done, 1);
    Tap("BeginCanvas/SwitchTheme/Content/Languages/en-US", 1.f);
    Tap("BeginCanvas/SwitchTheme/Content/ThemeChoiceGroup/Play", 2.5f);
    runtime_->SetInt("prop_level", 40);
    runtime_->SetInt("prop_money", game::PlayerEconomy::kMoneyCap);
    Wait(1.2f);
    for (int i = 0; i < static_cast<int>(std::size(kFloors)); ++i) BuyDepartment(i + 1, kFloors[i].code);
    for (const Floor& floor : kFloors) {
        EnterDepartment(floor.code);
        FurnishFloor(floor.code, floor.ids);
        LeaveToMap();
    }
    MaxUpgrades();
    // Some game minutes of work: cycles run, bubbles hang on the tables, days and missions pass.
    Wait(180.f);
    CloseAnnouncements();
}

void LateGame::BuyDepartment(int plot, const std::string& code) {
    runtime_->SetInt("prop_money", game::PlayerEconomy::kMoneyCap);
    Wait(0.2f);
    Tap("AgencyMap/Plot" + std::to_string(plot));
    Tap("DepartmentUi/DepartmentBuyDialog/Offers/" + code + "/Price");
    CloseAnnouncements();
    if (!runtime_->ActiveInHierarchy("AgencyMap/" + code).value_or(false))
        Fail("department not bought: " + code);
}

void LateGame::EnterDepartment(const std::string& code) {
    if (current_ == code) return;
    if (!current_.empty()) LeaveToMap();
    Tap("AgencyMap/" + code);
    Tap("DepartmentUi/EnterButton", 2.5f);
    CloseAnnouncements();
    if (!runtime_->ActiveInHierarchy(code + "Department").value_or(false)) Fail("not inside " + code);
    current_ = code;
}

void LateGame::LeaveToMap() {
    if (current_.empty()) return;
    Tap("HUD/SafeArea/BottomBar/Leave", 2.5f);
    CloseAnnouncements();
    if (!runtime_->ActiveInHierarchy("AgencyMap").value_or(false)) Fail("not back on the map");
    current_.clear();
}

void LateGame::FurnishFloor(const std::string& code, const std::string& ids) {
    Wait(2.f);  // the slots' price buttons and add signs pop in one after another
    for (int slot = 1; slot <= kSlotsPerFloor; ++slot) {
        const std::string id = ids + std::to_string(slot);
        const std::string cell = code + "Department/Slots/Tables/" + id;
        runtime_->SetInt("prop_money", game::PlayerEconomy::kMoneyCap);
        // A late player has mined what the dearer tables also cost.
        for (game::TTableBuyButton* offer : runtime_->world().FindObjectsOfType<game::TTableBuyButton>(true))
            for (const auto& need : offer->neededOres)
                if (game::OreIndicatorPanel* ore = need.get()) game::Player::Set(ore->key(), ore->required);
        Wait(0.1f);
        TapIfShown("TableSlotsUi/" + id + "/Buy", 0.3f);
        CloseAnnouncements();
        Tap(cell + "/PTAdd");
        std::vector<std::string> offered;
        for (const char* k : kKinds) {
            if (runtime_->ActiveInHierarchy(std::string("TableShop/SafeArea/Dialog/Offers/") + k + "/Buy")
                    .value_or(false))
                offered.emplace_back(k);
        }
        if (offered.empty()) Fail("the shop offers nothing on " + cell);
        const std::string kind = offered[static_cast<size_t>(slot - 1) % offered.size()];
        Tap("TableShop/SafeArea/Dialog/Offers/" + kind + "/Buy", 1.f);
        CloseAnnouncements();
        if (!runtime_->ActiveInHierarchy(cell + "/" + kind).value_or(false)) Fail("no table on " + cell);
        ++tables_;
    }
}

// The upgrade dialog's purchase, level after level until each upgrade is full. The top prices pass
// the money cap, so the agency may run into debt as a late player with "NegativeFunds" does.
void LateGame::MaxUpgrades() {
    game::Player::UnlockItem("NegativeFunds");
    for (game::TableBehaviour* table : runtime_->world().FindObjectsOfType<game::TableBehaviour>(true)) {
        // The list holds the data's keys; the purchase takes the upgrade's bare title.
        const std::size_t prefix = std::string_view(game::TableUpgrade::kPrefix).size();
        for (const std::string& key : table->GetUpgradeList()) {
            const std::string title = key.substr(prefix);
            for (;;) {
                game::PlayerEconomy::SetMoney(game::PlayerEconomy::kMoneyCap);
                if (!game::TableUpgradePurchase::Buy(*table, title)) break;
                ++upgrades_;
            }
        }
    }
    Wait(1.f);
    game::PlayerEconomy::SetMoney(game::PlayerEconomy::kMoneyCap);
    Wait(1.f);
}

}  // namespace bench
