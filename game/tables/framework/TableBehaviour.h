#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/util/Json.h"
#include "engine/util/Vec3.h"
#include "game/tables/framework/TableUpgrade.h"
#include "game/tables/TableKeys.h"

namespace sa {
class Bar;
class GameObject;
class Graphic;
class Sprite;
class SpriteRenderer;
}  // namespace sa

namespace game {

class EEEnergyGenerator;
class FollowScreenInWorld;
class Interval;
class TableProperties;

// The base of every work table: a timed work cycle, the upgrades and the data document persisted
// under the table's id, the progress widget and stats panel, and the link to the department's power
// module. A kind of table adds its upgrade set (InitialActions), its cycle check (KindStart adds it to
// updateTimer) and its action.
class TableBehaviour : public sa::Component {
  public:
    using Upgrade = TableUpgrade;

    static constexpr std::int32_t kMissingLevel = TableKeys::kMissingLevel;

    // Set by whoever creates the table, before it starts.
    std::string tableID;
    sa::Handle<sa::Bar> progressBar;
    sa::Json::Value data = sa::Json::Value::object();
    float counter = 0.f;  // seconds into the current cycle
    float counter2 = 0.f, counter3 = 0.f;
    std::string energyModuleID;
    std::int32_t energyConsume = 1;
    sa::Handle<EEEnergyGenerator> energyGenerator;
    sa::Handle<sa::GameObject> noEnergyIcon;
    std::vector<sa::Handle<Interval>> intervals;
    std::shared_ptr<sa::Sprite> noEnergySprite;  // scene
    std::shared_ptr<sa::Sprite> defaultSprite;
    sa::Handle<sa::SpriteRenderer> thisSpriteRenderer;
    sa::Handle<TableProperties> tableProperties;
    sa::Action<> updateTimer;  // the kind's cycle check, then the common counter step
    bool needTelescopeList = true;
    std::int32_t xp = 1;
    sa::Handle<sa::GameObject> slot;  // the slot the table stands on
    sa::Handle<FollowScreenInWorld> progressFollowWorld, tableDetailsFollowWorld;
    std::int32_t acada2counter = 0;
    std::map<std::string, std::int32_t, std::less<>> upgradeCache;

    // Kind hooks.
    virtual void InitialActions(sa::Json::Value& initialJson);
    virtual void OnUpgrade(const std::string& upgradeName, std::int32_t value);

    // Upgrades.
    void InjectUpgrade(Upgrade upgrade);
    Upgrade GetUpgrade(std::string_view title) const;
    std::vector<std::string> GetUpgradeList() const;
    std::string GetUpgradeValues() const;
    std::int32_t GetUpgradeValueOnly(std::string_view title);
    void UpdateUpgrade(const sa::Json::Value& json);
    void RefreshUpgradeLabel();
    // The store key of an upgrade's level.
    std::string UpgradeValueKey(std::string_view title) const;
    Key<std::int32_t> UpgradeLevelKey(std::string_view title) const;

    // The data document.
    static std::map<std::string, std::string> JSONToDict(const sa::Json::Value& json);
    void SetDataParamString(std::string_view key, std::string_view value);
    std::string GetParamFromData(std::string_view key) const { return GetParamFromDataAsString(key); }
    std::string GetParamFromDataAsString(std::string_view key) const;
    std::int32_t GetParamFromDataAsInt(std::string_view key) const;
    float GetParamFromDataAsFloat(std::string_view key) const;
    sa::Json::Value GetJsonFromData(std::string_view key) const;
    std::map<std::string, std::string> GetDataDictionary() const { return JSONToDict(data); }
    void AutoSaveData();
    sa::Routine AutoSaveDataIE();
    bool IsValidData() const;
    std::string DataKey() const { return TableKeys::kData.For(tableID).name(); }

    // Place and counter.
    void SetDefaultPlace(const sa::Vec3& position);
    sa::Vec3 GetDefaultPlace() const;
    float GetCounter() const;

    // Energy. Tables draw no charge: the draws are kept for the kinds' cycles and change nothing.
    void DetectEnergyModule();
    void ConsumeEnergy(std::int32_t amount);
    void ConsumeEnergy() { ConsumeEnergy(1); }
    void ConsumeEnergyWithDiscount(std::int32_t discountPercentual);
    // The module has charge; a table whose department has no module works on.
    bool HasEnergy() const;

    // Widgets.
    void CreateProgressBar();
    void CreateNoEnergyIcon();
    void CreateTableStats();
    void UpdateProgressBar(float value, float maxValue);
    void ShowProgressBar(bool b);
    void RemoveProgressbar();
    void CheckAndAjustFollowers();
    bool IsVisible() const;
    bool IsRendererVisible() const;
    bool IsOnScreen() const { return IsVisible() && IsRendererVisible(); }
    // Where rewards rise from: the progress widget, or the table itself without one.
    sa::Vec3 ProgressPosition() const;

    // Chance.
    bool YesOrNo();
    bool YYNNN();
    bool YYYNN();
    bool YNNNN();
    bool ACada2();

    // The cycle length `base` div `level`. A level that makes it 0 or less (missing from the store,
    // or corrupt) falls back to the level-1 length, logged once, rather than a cycle every frame.
    float CycleSeconds(std::int32_t base, std::int32_t level);

    // The prefix of every level key: "upgrade_value_".
    static constexpr const char* kValuePrefix = "upgrade_value_";  // TableKeys::kUpgradeLevel's prefix

    // A tap on the table: closes the upgrade dialog if it is open, then opens it for this table.
    void OnTap();

  protected:
    // The kind's start: adds its cycle check to updateTimer. Runs before the common start.
    virtual void KindStart() {}
    void Start() override;
    void OnDestroy() override;

  private:
    void CommonStart();
    void RestoreOrCreateData();
    void FrameTick();
    void FrameTickSteps();
    std::int32_t LookUpUpgradeValue(std::string_view title);
    void CounterStep();
    void EnergyTick();

    sa::Handle<sa::Graphic> barFrameImage_, barImage_;
    bool imagesLookedUp_ = false;
    bool badCycleLogged_ = false;
    bool attachedToModule_ = false;
    bool missingModuleLogged_ = false;
    // Upgrade levels by title for the table id they were read under.
    std::map<std::string, std::int32_t, std::less<>> levelsByTitle_;
    std::string levelsOf_;
    // While a frame step runs, the renderer's visibility is worked out once.
    bool inFrameTick_ = false;
    mutable std::optional<bool> visibleInTick_;
};

}  // namespace game
