/*
 * Mines ore for a table from a planet the player chose. KindStart publishes the ore list, loads
 * the stored target and hooks CycleCheck to updateTimer. CycleCheck keeps the planet list, the
 * warning and the bar up to date, and calls Action when counter reaches maxTime; Action then uses
 * energy, picks an ore and raises its stock. The target lives in the store, with starEntity and
 * live_ as copies that must be refreshed in that order. The refresh signal and the ore id cache
 * are static, so the explorers share them.
 */
#include "game/tables/exploration/TPlanetExplorator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/util/Random.h"
#include "game/core/store/Player.h"
#include "game/discoveries/CatalogueKeys.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/presentation/buttons/PressButton.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/visibility/FollowScreenInWorld.h"
#include "game/tables/TableKeys.h"
#include "game/tables/exploration/TEXpSelectorButton.h"
#include "game/tables/framework/TableProperties.h"

namespace game {

TPlanetExplorator::TPlanetExplorator() : ServiceTable(80.f) {
    needTelescopeList = false;
}

std::vector<Ore> TPlanetExplorator::DefaultOres() {
    struct Entry {
        const char* id;
        int price, planetClass;
        const char* name;
    };
    // Two ores a class; the better the class, the dearer its ores.
    static constexpr Entry kOres[] = {{"diamond", 900, 0, "Diamond"}, {"platinum", 700, 0, "Platinum"},
                                      {"gold", 400, 1, "Gold"},       {"titanium", 300, 1, "Titanium"},
                                      {"silver", 150, 2, "Silver"},   {"copper", 100, 2, "Copper"},
                                      {"iron", 40, 3, "Iron"},        {"coal", 25, 3, "Coal"}};
    std::vector<Ore> out;
    for (const Entry& e : kOres) {
        Ore ore;
        ore.id = e.id;
        ore.price = e.price;
        ore.planetClass = e.planetClass;
        // Action writes a generated text over this field in the table's own list when it mines an
        // ore.
        ore.identifier = e.name;
        out.push_back(ore);
    }
    return out;
}

void TPlanetExplorator::InitialActions(sa::Json::Value& initialJson) {
    // CycleCheck and Action read the upgrade values back by these same names, so both sides must
    // use the constants.
    InjectAll({MakeUpgrade(kEnergy, 50, 10, 0, 30, 0, 1.4f), MakeUpgrade(kMinerEfficiency, 5000, 1, 1, 5, 1, 1.4f),
               MakeUpgrade(kDoubleDiscovery, 1000, 1, 1, 2, 1, 1.4f), MakeUpgrade(kBonus, 50, 1, 1, 6, 1, 1.4f)},
              initialJson);
    // Written here as well as by the common start, so a restart finds the upgrades at once.
    Player::Set(TableKeys::kData.For(tableID), sa::Json::Write(data));
}

void TPlanetExplorator::KindStart() {
    std::vector<std::string> cache;
    for (const Ore& ore : ores) cache.push_back(ore.GetJSONText());
    Player::SetStringArray(CatalogueKeys::kOresCache, cache);
    RefreshPlanetTarget();
    // Has to follow RefreshPlanetTarget, because HasLiveTarget looks at starEntity.
    live_ = HasLiveTarget();
    updateTimer.AddListener([this] { CycleCheck(); });
    for (const Ore& ore : ores) cachedOreTypeNames.push_back(ore.id);
}

void TPlanetExplorator::Start() {
    // The panel comes before the selector, which needs listParent to hang its entries on.
    ServiceTable::Start();
    AttachPanel();
    RefreshPlanetSelector();
}

void TPlanetExplorator::OnEnable() {
    // An enable before Start is skipped: the panel is not attached yet, and Start fills the list
    // itself.
    if (started()) RefreshPlanetSelector();
}

// The warning, the planet list and its note ride over the table on its screen layer.
void TPlanetExplorator::AttachPanel() {
    // A set listParent stands for the whole panel, so a list that is already wired keeps a panel
    // from being made.
    if (listParent) return;
    TableProperties* details = tableProperties.get();
    sa::GameObject* layer = details ? details->gameObject().parent() : nullptr;
    sa::GameObject* panel = sa::Templates::Default().Instantiate(world(), kPanelTemplate, layer);
    if (!panel) return;
    auto* follow = panel->GetComponent<FollowScreenInWorld>();
    if (!follow) follow = panel->AddComponent<FollowScreenInWorld>();
    if (follow) {
        follow->target = gameObject().handle();
        follow->immediate = true;
    }
    auto label = [panel](const char* name) {
        sa::GameObject* o = panel->Find(name);
        return sa::Handle<sa::Label>(o ? o->GetComponent<sa::Label>() : nullptr);
    };
    // Labels that are already set are kept; the panel's own fill just the empty handles.
    if (!warnText) warnText = label("Warn");
    if (!noAvailableRobotsText) noAvailableRobotsText = label("NoRobots");
    if (sa::GameObject* list = panel->Find("Planets")) listParent = list->handle();
    if (sa::GameObject* map = panel->Find("Map"))
        if (auto* button = map->GetComponent<PressButton>()) {
            // The button keeps a handle, not the table itself, so a tap after the table is gone
            // does nothing.
            sa::Handle<TPlanetExplorator> self(this);
            button->onClick.AddListener([self] {
                if (TPlanetExplorator* t = self.get()) t->OpenMap();
            });
        }
}

std::optional<StarEntity2> TPlanetExplorator::GetPlanetTarget() const {
    return StarEntity2::TryFromJson(Player::Get(TableKeys::kExplorerTarget.For(tableID)));
}

void TPlanetExplorator::SetPlanetTarget(const StarEntity2& target) {
    // The store is written first because RefreshPlanetTarget reads the target back from it.
    // Setting live_ last lets mining start without waiting for the next check.
    Player::Set(TableKeys::kExplorerTarget.For(tableID), target.ToJsonText());
    RefreshPlanetTarget();
    live_ = HasLiveTarget();
}

bool TPlanetExplorator::HasLiveTarget() const {
    // The planet is looked up by name, so a target with an empty name counts as not live.
    return starEntity && !starEntity->name.empty() && StarCatalogue::HasPlanetAvailableRobotPlanets(starEntity->name);
}

void TPlanetExplorator::RefreshPlanetSelector() {
    for (const auto& b : buttons)
        if (sa::GameObject* o = b.get()) world().Destroy(o);
    buttons.clear();
    shownPlanets_.clear();
    sa::GameObject* parent = listParent.get();
    for (const StarEntity2& planet : StarCatalogue::GetAvailableRobotPlanets()) {
        // Counted even when no entry can be made, since CycleCheck compares this list's size with
        // the catalogue's. Counting just the entries made would cause a rebuild at every check
        // after a failed one.
        shownPlanets_.push_back(planet.ToJsonText());
        if (!parent) continue;
        sa::GameObject* entry = sa::Templates::Default().Instantiate(world(), kEntryTemplate, parent);
        auto* select = entry ? entry->GetComponent<TEXpSelectorButton>() : nullptr;
        if (!select) {
            if (entry) world().Destroy(entry);
            continue;
        }
        entry->SetName(planet.name);
        select->planetExplorator = sa::Handle<TPlanetExplorator>(this);
        select->tableID = tableID;
        select->starEntity = planet;
        buttons.push_back(entry->handle());
        if (sa::Label* note = noAvailableRobotsText.get()) note->gameObject().SetActive(false);
    }
}

void TPlanetExplorator::CycleCheck() {
    // The robot planets are read from the store once a second, not every frame: new ones (an
    // expedition landed) join the list; the signal is taken by the first explorer that sees it, the
    // others notice the longer list themselves.
    sinceCheck_ += world().deltaTime();
    if (sinceCheck_ >= kCheckSeconds || LIST_REFRESH_SIGNAL) {
        sinceCheck_ = 0.f;
        // Copied before the flag is cleared, as the test below still needs it.
        const bool signalled = LIST_REFRESH_SIGNAL;
        LIST_REFRESH_SIGNAL = false;
        if (signalled || StarCatalogue::GetAvailableRobotPlanets().size() != shownPlanets_.size())
            RefreshPlanetSelector();
        // Read again even when the list has not grown, so a target that robots no longer work on
        // stops being mined at the next check.
        live_ = HasLiveTarget();
    }
    const bool live = live_;
    // The warning must be active just when the target is not live, so equal states mean it has to
    // be switched.
    if (sa::Label* w = warnText.get(); w && w->gameObject().activeSelf() == live) w->gameObject().SetActive(!live);
    ShowProgressBar(live);
    if (live) UpdateProgressBar(counter, maxTime);
    // Without an expedition's planet or a target robots work on, no cycle runs: the first one after a
    // target is chosen is a whole one.
    if (!live || !Player::Has(CatalogueKeys::kCurrentFeaturedPlanet)) {
        counter = 0.f;
        return;
    }
    const std::int32_t e = GetUpgradeValueOnly(kMinerEfficiency);
    const std::int32_t d = GetUpgradeValueOnly(kDoubleDiscovery);
    // Worked out anew on each pass that gets here, so a better miner efficiency acts on the
    // running cycle. The bar above was still drawn with the length from the pass before.
    maxTime = CycleSeconds(25, e);
    if (counter < maxTime) return;
    Player::AddtXP(3, ProgressPosition(), true, IsOnScreen());
    Action(d);
    // Time past the end is dropped, not carried over: with a length of 25, a counter of 25.3 goes
    // to 0, not 0.3.
    counter = 0.f;
}

void TPlanetExplorator::Action(std::int32_t d) {
    // Energy grows with the amount mined: with d at 2 and an Energy value of 40, 80 is used. It is
    // taken before the checks below, which CycleCheck has already made by then.
    ConsumeEnergy(d * GetUpgradeValueOnly(kEnergy));
    // live_ also guards the reads of starEntity below, as it is set from HasLiveTarget, which
    // needs a filled target. Code that changes starEntity must therefore set live_ again.
    if (!Player::Has(CatalogueKeys::kCurrentFeaturedPlanet) || !live_) return;
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < ores.size(); ++i)
        if (ores[i].planetClass == starEntity->classNumber) candidates.push_back(i);
    if (candidates.empty()) return;
    // The candidates are positions in ores, so the pick also finds the ore's picture in
    // oreSprites. With the default list, class 1 gives positions 2 and 3, gold and titanium.
    const std::size_t pick = candidates[static_cast<std::size_t>(
        sa::Random::Default().Range(0, static_cast<int>(candidates.size())))];
    Ore& ore = ores[pick];
    if (IsOnScreen()) ShowOreEffect(pick);
    const Key<std::int32_t> stock = CatalogueKeys::kOreStock.For(ore.id);
    // Built before the stock is raised, so it ends with the old amount: gold, a random 2345 and a
    // stock of 7 give gold23457.
    ore.identifier = ore.id + std::to_string(sa::Random::Default().Range(1111, 9999)) +
                     std::to_string(Player::Get(stock));
    Player::Increase(stock, d);
    CountStatistic(TableKeys::kOresCollected.name().c_str(), d);
    // The bonus counts for each ore mined: with d at 2 and a bonus of 3, b is 6, which gives 24
    // XP, 480 popularity and 150 money.
    const std::int32_t b = d * GetUpgradeValueOnly(kBonus);
    Player::SpawnXP(BubblePlace(), 1.f, 4 * b, gameObject());
    Player::SpawnPopularity(BubblePlace(), 1.f, 80 * b, gameObject());
    Player::SpawnMoney(BubblePlace(), 1.f, 25 * b, gameObject());
}

void TPlanetExplorator::ShowOreEffect(std::size_t oreIndex) {
    sa::GameObject* fx = sa::Templates::Default().Instantiate(world(), resParticle, nullptr, transform().position());
    // The effect plays in any case where it could be made; without a child or a picture for this
    // ore just the sprite change is skipped, so oreSprites may be shorter than ores.
    if (!fx || fx->childCount() == 0 || oreIndex >= oreSprites.size()) return;
    if (auto* r = fx->child(0)->GetComponent<sa::SpriteRenderer>()) r->SetSprite(oreSprites[oreIndex]);
}

void TPlanetExplorator::OpenMap() {
    const auto maps = MultiTag::FindObjectsContainingTagFromManualCache(kMapTag);
    if (maps.empty()) {
        sa::Log::Info("No ore map in this scene");
        return;
    }
    maps.front()->SetActive(true);
}

const ServiceTable::Thresholds& TPlanetExplorator::MissionThresholds() {
    // Static, so the returned reference stays valid after the call.
    static const Thresholds kThresholds{{1, "get_first_ore"}};
    return kThresholds;
}

int TPlanetExplorator::OnInitGame(sa::SceneManager& scenes) {
    return RegisterOnSceneLoaded(scenes, TableKeys::kOresCollected.name().c_str(), TableKeys::kOresCollected,
                                 MissionThresholds());
}

}  // namespace game
