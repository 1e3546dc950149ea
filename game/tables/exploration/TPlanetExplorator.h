#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/discoveries/Ore.h"
#include "game/discoveries/StarEntity2.h"
#include "game/tables/service/ServiceTable.h"

namespace sa {
class GameObject;
class Label;
class Sprite;
}  // namespace sa

namespace game {

// Drives robots on a planet a robot expedition reached and mines its ores: every cycle one random ore
// of the target planet's class joins the stock. The player picks the target among the planets robots
// work on. With no target it mines nothing and gives nothing; once one is chosen it works from the
// next cycle.
class TPlanetExplorator : public ServiceTable {
  public:
    static constexpr const char* kEnergy = "Energy";
    static constexpr const char* kMinerEfficiency = "Miner Efficiency";
    static constexpr const char* kDoubleDiscovery = "Double Discovery";
    static constexpr const char* kBonus = "Bonus";
    static constexpr const char* kEntryTemplate = "TExpPlanetButton";
    static constexpr const char* kPanelTemplate = "TExpPanel";  // warning, planet list and its note
    static constexpr const char* kOreEffect = "OreDiscovery";
    static constexpr const char* kMapTag = "OreMapDialog";

    // Every explorer that starts appends its ore ids, so an id may be listed more than once.
    static inline std::vector<std::string> cachedOreTypeNames;
    // Raised by a robot expedition that reached a planet: every explorer rebuilds its planet list.
    static inline bool LIST_REFRESH_SIGNAL = false;

    std::vector<Ore> ores;  // the ore catalogue, set in the scene
    std::vector<std::string> oreSprites;  // the ores' pictures by sprite name, in the order of `ores`
    sa::Handle<sa::Label> warnText;
    std::string resParticle = kOreEffect;
    sa::Handle<sa::GameObject> listParent;
    sa::Handle<sa::Label> noAvailableRobotsText;
    std::optional<StarEntity2> starEntity;  // the target
    std::vector<sa::Handle<sa::GameObject>> buttons;

    TPlanetExplorator();
    std::string TypeName() const override { return "TPlanetExplorator"; }

    void InitialActions(sa::Json::Value& initialJson) override;
    void Action(std::int32_t doubleDiscovery);

    // Nothing when the stored target is no record.
    std::optional<StarEntity2> GetPlanetTarget() const;
    void SetPlanetTarget(const StarEntity2& target);
    void RefreshPlanetTarget() { starEntity = GetPlanetTarget(); }
    // A target robots work on: the only kind that is mined.
    bool HasLiveTarget() const;
    void RefreshPlanetSelector();
    void OpenMap();

    static const Thresholds& MissionThresholds();
    static int OnInitGame(sa::SceneManager& scenes);
    // The ore catalogue the explorer tables publish.
    static std::vector<Ore> DefaultOres();

  protected:
    void KindStart() override;
    void Start() override;
    void OnEnable() override;

  private:
    void CycleCheck();
    void AttachPanel();
    void ShowOreEffect(std::size_t oreIndex);

    static constexpr float kCheckSeconds = 1.f;

    std::vector<std::string> shownPlanets_;
    float sinceCheck_ = 0.f;
    bool live_ = false;  // the target is among the robot planets, as last read
};

}  // namespace game
