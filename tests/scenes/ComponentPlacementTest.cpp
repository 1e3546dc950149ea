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
#include <unordered_set>
#include <utility>
#include <vector>
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "support/HeadlessGame.h"
#include "support/PlaytestRoads.h"
#include "support/TestStore.h"

namespace {

namespace fs = std::filesystem;

// Component classes no running screen has, each with the reason. A class that no scene places does
// not exist for the player: place it where the game uses it, or remove it. Scene rules are placed
// with the screens that need them.
const std::map<std::string, std::string> kNotPlacedYet = {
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
const std::string kFinderTour = test_support::RoadIntoStarExploration(100000) +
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
#if defined(__SANITIZE_ADDRESS__)
    // A check of the scene's wiring, the same in every build; replaying every playtest in one process
    // under the sanitizers takes minutes, and each playtest runs there as its own test anyway.
    GTEST_SKIP() << "the release suite runs the placement check";
#endif
    auto classes = DeclaredClasses(fs::path(SA_SOURCE_DIR) / "game");
    for (auto& [name, bases] : DeclaredClasses(fs::path(SA_SOURCE_DIR) / "engine")) classes.emplace(name, bases);
    std::set<std::string> gameComponents;
    for (const auto& [name, bases] : DeclaredClasses(fs::path(SA_SOURCE_DIR) / "game"))
        if (DerivesFromComponent(classes, name)) gameComponents.insert(name);
    ASSERT_GT(gameComponents.size(), 100u) << "the class scan found too little";

    std::set<std::string> seen;
    // Keyed by the type's identity, not its name: a name compare per component per frame made the
    // long playtests crawl under the sanitizers.
    std::unordered_set<const std::type_info*> types;
    const fs::path folder = test_support::FreshTestFolder("placement");
    int run = 0;
    std::vector<std::pair<std::string, std::string>> tours{{"finder tour", kFinderTour}};
    for (const auto& script : MainScenePlaytests()) tours.emplace_back(script.filename(), WithoutScreenshots(script));
    for (const auto& [name, script] : tours) {
        auto runtime = test_support::OpenHeadlessGame(folder / ("save" + std::to_string(run++)));
        ASSERT_TRUE(runtime);
        sa::World& world = runtime->world();
        // Every frame while the scene changes; while the component count holds still, one frame in
        // eight is enough (a game-hour playtest would otherwise walk every component 216,000 times).
        world.AddHook(sa::World::Phase::EndOfFrame, [&world, &seen, &types, lastCount = size_t{0},
                                                     quiet = 0](float) mutable {
            const size_t count = world.componentCount();
            if (count == lastCount && ++quiet % 8 != 0) return;
            lastCount = count;
            quiet = 0;
            for (const sa::Component* c : world.FindObjectsOfType<sa::Component>(true))
                if (types.insert(&typeid(*c)).second) seen.insert(c->TypeName());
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
