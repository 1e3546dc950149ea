#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "support/HeadlessGame.h"
#include "support/TestStore.h"

namespace {

namespace fs = std::filesystem;

// Component classes no running screen has, each with the reason. A class that no scene places does
// not exist for the player: place it where the game uses it, or remove it. Scene rules are placed
// with the screens that need them.
const std::map<std::string, std::string> kNotPlacedYet = {
    {"AsyncForeach", "sells full discovery records one per step: only the single fixed tables make them"},
    {"BarIntProvider", "value display with no figure on the built screens (no statistics screen yet)"},
    {"CanvasCameraSetter", "no world-space layer on the built screens"},
    {"CanvasHelper", "every canvas keeps to the safe area through the engine's SafeArea"},
    {"CharacterEntity", "made by the character display and removed in the same frame, so no frame end sees it"},
    {"DisableAfter", "a scene rule no built screen needs yet"},
    {"DisableIfLevel", "a scene rule no built screen needs yet"},
    {"DisableObjectIfEnabled", "a scene rule no built screen needs yet"},
    {"DisableOnIntValue", "a scene rule no built screen needs yet"},
    {"DistanceProvider", "the distance shown during a rocket flight: rockets are not built"},
    {"EnableComponentAfter", "a scene rule no built screen needs yet"},
    {"EnableIfHasKey", "shows a featured planet once found: the featured planet list is not built"},
    {"EnableIfNotUnlocked", "a scene rule no built screen needs yet"},
    {"EnableIfUnlocked", "a scene rule no built screen needs yet"},
    {"EnableObjectIfHasTagEnabledInMap", "a scene rule no built screen needs yet"},
    {"EnableObjectIfOtherEnabled", "a scene rule no built screen needs yet"},
    {"EnableObjects", "a scene rule no built screen needs yet"},
    {"EventOnInterval", "a scene rule no built screen needs yet"},
    {"Follow", "the reward icons fly by their own code; the asteroid minigame is not built"},
    {"FollowScreenInWorldWithTag", "a scene rule no built screen needs yet"},
    {"GroupButton", "no built screen offers a choice stored under a key"},
    {"ImageFramePlayer", "a scene rule no built screen needs yet"},
    {"InterpolatePoints", "a scene rule no built screen needs yet"},
    {"ItemButton", "one-time purchases (telescopes, corporations): their shop is not built"},
    {"LongProvider", "value display with no figure on the built screens (no statistics screen yet)"},
    {"Mouth", "the conversation box's mouth is drawn by DialogMouth, which swaps the mouth pictures"},
    {"NewTableDialog", "single fixed tables: wait for their discovery timer and their upgrade dialog"},
    {"NumberFormatProvider", "value display with no figure on the built screens (no statistics screen yet)"},
    {"OpenCloseAnimationTriggering", "a scene rule no built screen needs yet"},
    {"Opt_CompDisableOnStart", "a scene rule no built screen needs yet"},
    {"OreIndicatorPanel", "every table on sale is ore-free until the production tables are built"},
    {"PLAutoScroll", "a scene rule no built screen needs yet"},
    {"RevealOnFlag", "a scene rule no built screen needs yet"},
    {"SetColorIfEnabled", "a scene rule no built screen needs yet"},
    {"SpinEllipse", "a scene rule no built screen needs yet"},
    {"SpriteFramePlayer", "a scene rule no built screen needs yet"},
    {"Table", "single fixed tables: wait for their discovery timer and their upgrade dialog"},
    {"TableSlot", "single fixed tables: wait for their discovery timer and their upgrade dialog"},
    {"Unparent", "a scene rule no built screen needs yet"},
};

// Every class declared under a folder with its direct bases (bare names, namespaces dropped).
std::map<std::string, std::vector<std::string>> DeclaredClasses(const fs::path& root) {
    static const std::regex decl(R"((?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)");
    static const std::regex base(R"((?:(?:public|protected|private|virtual)\s+)*([\w:]+))");
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), decl), end; it != end; ++it) {
            std::vector<std::string>& bases = out[(*it)[1]];
            std::stringstream list((*it)[2].str());
            for (std::string part; std::getline(list, part, ',');) {
                std::smatch m;
                if (!std::regex_search(part, m, base)) continue;
                std::string name = m[1];
                if (const auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
                bases.push_back(name);
            }
        }
    }
    return out;
}

bool DerivesFromComponent(const std::map<std::string, std::vector<std::string>>& classes, const std::string& name,
                          int depth = 0) {
    if (name == "Component") return true;
    const auto it = classes.find(name);
    if (it == classes.end() || depth > 16) return false;
    for (const auto& b : it->second)
        if (DerivesFromComponent(classes, b, depth + 1)) return true;
    return false;
}

// A class counts as placed when it, or a class built on it, had an instance.
bool Placed(const std::map<std::string, std::vector<std::string>>& classes, const std::set<std::string>& seen,
            const std::string& name) {
    if (seen.count(name)) return true;
    for (const auto& [derived, bases] : classes)
        for (const auto& b : bases)
            if (b == name && derived != name && Placed(classes, seen, derived)) return true;
    return false;
}

// The playtest scripts of the main scene, without their screenshots: between them they open every
// screen a player reaches.
std::vector<fs::path> MainScenePlaytests() {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(fs::path(SA_SOURCE_DIR) / "tests" / "playtests")) {
        if (entry.path().extension() != ".play") continue;
        std::ifstream in(entry.path());
        bool ownScene = false;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("# args:", 0) == 0 && line.find("--scene") != std::string::npos) ownScene = true;
        if (!ownScene) out.push_back(entry.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// What the playtests leave out: the planet and galaxy finders bought, on a floor with money to spare.
constexpr const char* kFinderTour =
    "wait 3.5\n"
    "tap BeginCanvas/SwitchTheme/Content/Languages/en-US\n"
    "wait 1.5\n"
    "set-int prop_did_welcome_tutorial 1\n"
    "set-int prop_did_department_tutorial 1\n"
    "set-int prop_did_sell_tutorial 1\n"
    "set-int prop_money 100000\n"
    "tap BeginCanvas/SwitchTheme/Content/ThemeChoiceGroup/Play\n"
    "wait 2.5\n"
    "tap AgencyMap/Plot1\n"
    "wait 0.5\n"
    "tap DepartmentUi/DepartmentBuyDialog/Offers/StarExploration/Price\n"
    "wait 0.5\n"
    "tap DepartmentUi/NewDepartment/Close\n"
    "wait 0.5\n"
    "tap Popups/LevelUp/Close\n"
    "wait 0.5\n"
    "tap AgencyMap/StarExploration\n"
    "wait 0.5\n"
    "tap DepartmentUi/EnterButton\n"
    "wait 2.5\n"
    "tap Popups/LevelUp/Close\n"
    "set-int prop_level 6\n"
    "wait 0.5\n"
    "tap StarExplorationDepartment/Slots/Tables/StarExplorationTable1/PTAdd\n"
    "wait 0.5\n"
    "tap TableShop/SafeArea/Dialog/Offers/TPlanetFinder/Buy\n"
    "wait 0.5\n"
    "tap TableShop/SafeArea/NewTable/Close\n"
    "wait 0.5\n"
    "tap TableSlotsUi/StarExplorationTable2/Buy\n"
    "wait 0.5\n"
    "tap StarExplorationDepartment/Slots/Tables/StarExplorationTable2/PTAdd\n"
    "wait 0.5\n"
    "tap TableShop/SafeArea/Dialog/Offers/TGalaxyFinder/Buy\n"
    "wait 0.5\n"
    "tap TableShop/SafeArea/NewTable/Close\n"
    "wait 1\n"
    "expect-active StarExplorationDepartment/Slots/Tables/StarExplorationTable1/TPlanetFinder true\n"
    "expect-active StarExplorationDepartment/Slots/Tables/StarExplorationTable2/TGalaxyFinder true\n";

std::string WithoutScreenshots(const fs::path& script) {
    std::ifstream in(script);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("screenshot", 0) == 0) continue;
        out += line + "\n";
    }
    return out;
}

// Every component class under game/ has an instance in the running game, or a reason on the list.
TEST(ComponentPlacementTest, EveryComponentClassIsPlacedOrListedWithItsReason) {
    auto classes = DeclaredClasses(fs::path(SA_SOURCE_DIR) / "game");
    for (auto& [name, bases] : DeclaredClasses(fs::path(SA_SOURCE_DIR) / "engine")) classes.emplace(name, bases);
    std::set<std::string> gameComponents;
    for (const auto& [name, bases] : DeclaredClasses(fs::path(SA_SOURCE_DIR) / "game"))
        if (DerivesFromComponent(classes, name)) gameComponents.insert(name);
    ASSERT_GT(gameComponents.size(), 100u) << "the class scan found too little";

    std::set<std::string> seen;
    std::set<std::type_index> types;
    const fs::path folder = test_support::FreshTestFolder("placement");
    int run = 0;
    std::vector<std::pair<std::string, std::string>> tours{{"finder tour", kFinderTour}};
    for (const auto& script : MainScenePlaytests()) tours.emplace_back(script.filename(), WithoutScreenshots(script));
    for (const auto& [name, script] : tours) {
        auto runtime = test_support::OpenHeadlessGame(folder / ("save" + std::to_string(run++)));
        ASSERT_TRUE(runtime);
        sa::World& world = runtime->world();
        world.AddHook(sa::World::Phase::EndOfFrame, [&world, &seen, &types](float) {
            for (const sa::Component* c : world.FindObjectsOfType<sa::Component>(true))
                if (types.insert(typeid(*c)).second) seen.insert(c->TypeName());
        });
        EXPECT_TRUE(test_support::RunPlaytest(*runtime, script)) << name;
    }

    fs::remove_all(folder);

    std::vector<std::string> unplaced;
    for (const auto& name : gameComponents) {
        const bool placed = Placed(classes, seen, name);
        const bool listed = kNotPlacedYet.count(name) > 0;
        if (!placed && !listed) unplaced.push_back(name);
        EXPECT_FALSE(placed && listed) << name << " is placed now: take it off the list";
    }
    for (const auto& [name, reason] : kNotPlacedYet)
        EXPECT_TRUE(gameComponents.count(name)) << name << " is listed but is no component class under game/";
    std::string names;
    for (const auto& n : unplaced) names += "  " + n + "\n";
    EXPECT_TRUE(unplaced.empty()) << unplaced.size() << " of " << gameComponents.size()
                                  << " component classes are placed in no scene:\n"
                                  << names;
}

}  // namespace
