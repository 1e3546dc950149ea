/*
 * Runs a work table from start to destruction: it restores or creates the table's JSON document,
 * builds its widgets and starts two timers outside the table's object. The frame timer checks for
 * power, then invokes `updateTimer`, where the kind's cycle check runs ahead of the common counter
 * step. The one-second timer looks for a power module that was missing at start. Upgrade levels
 * live both in the document and under their own store keys, with two in-memory caches in front of
 * the keys, so a level change has to go through UpdateUpgrade to reach them all.
 */
#include "game/tables/framework/TableBehaviour.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlainPrefs.h"
#include "engine/ui/Bar.h"
#include "engine/util/FloatText.h"
#include "engine/util/Random.h"
#include "game/agency/energy/EEEnergyGenerator.h"
#include "game/core/startup/Interval.h"
#include "game/core/store/Player.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/visibility/FollowScreenInWorld.h"
#include "game/tables/framework/TableEnergyLink.h"
#include "game/tables/upgrades/TUpgradeDialog.h"
#include "game/tables/framework/TableProperties.h"

namespace game {

void TableBehaviour::InitialActions(sa::Json::Value&) {
    sa::Log::Info("InitialActions: " + TypeName());
}

// `upgradeName` is the full store key, as built by UpgradeValueKey, not the bare title. An
// override that does not call this leaves an already cached level at its old value.
void TableBehaviour::OnUpgrade(const std::string& upgradeName, std::int32_t value) {
    upgradeCache[upgradeName] = value;
}

// --- Start, frame and destruction ---

void TableBehaviour::Start() {
    // The order of these two decides the order inside `updateTimer`: the kind's check is added
    // first, so it sees the counters before this frame's time is added.
    KindStart();
    CommonStart();
}

void TableBehaviour::CommonStart() {
    DetectEnergyModule();
    if (auto* renderer = gameObject().GetComponent<sa::SpriteRenderer>()) {
        thisSpriteRenderer = sa::Handle<sa::SpriteRenderer>(renderer);
        defaultSprite = renderer->sprite();
    }
    if (EEEnergyGenerator* module = TableEnergyLink::Find(energyModuleID)) {
        energyGenerator = sa::Handle<EEEnergyGenerator>(module);
        // `energyConsume` must not change after this, because OnDestroy detaches by the amount it
        // holds then. The flag below records that this table's draw is in the module's sum, so
        // only a draw that was put in is taken out.
        TableEnergyLink::Attach(*module, energyConsume);
        attachedToModule_ = true;
    }
    CreateProgressBar();
    CreateNoEnergyIcon();
    CreateTableStats();
    if (TableProperties* p = tableProperties.get()) {
        p->SetText(TableProperties::kEnergy, fmt::format("{}", energyConsume));
        p->SetText(TableProperties::kXP, fmt::format("{}", xp));
    }
    transform().SetPosition(GetDefaultPlace());
    RestoreOrCreateData();
    // Capturing `this` is enough here because the action is a member and goes with the table; the
    // timers below can outlive it and need a handle.
    updateTimer.AddListener([this] { CounterStep(); });

    // The timers live outside the table's object so the cycle runs while its department is hidden.
    sa::Handle<TableBehaviour> self(this);
    intervals.emplace_back(Interval::Start(
        [self](Interval& timer) {
            if (TableBehaviour* t = self.get())
                t->FrameTick();
            else
                timer.StopTickAndDestroy();
        },
        0.f));
    intervals.emplace_back(Interval::Start(
        [self](Interval& timer) {
            if (TableBehaviour* t = self.get())
                t->EnergyTick();
            else
                timer.StopTickAndDestroy();
        },
        1.f));

    if (auto* button = gameObject().GetComponent<WorldButton>())
        button->onClick.AddListener([self] {
            if (TableBehaviour* t = self.get()) t->OnTap();
        });
    RefreshUpgradeLabel();
}

void TableBehaviour::RestoreOrCreateData() {
    const std::string key = DataKey();
    if (Player::HasKey(key)) {
        auto parsed = sa::Json::Parse(Player::Get(TableKeys::kData.For(tableID)));
        // On unreadable text `data` stays an empty object. It has no "res", so AutoSaveData
        // refuses to write and the stored text survives until something sets that field.
        if (parsed && parsed->is_object()) {
            data = std::move(*parsed);
        } else {
            // Keep the broken text where it is: a later save would otherwise replace it for good.
            sa::Log::Error("<color=red>Fail</color> unreadable table data of " + tableID);
        }
        counter = GetCounter();
        return;
    }
    InitialActions(data);
    // The first write goes to the plain store; the protected read of the key moves it over.
    Player::SetPlain(TableKeys::kData.For(tableID), sa::Json::Write(data));
}

void TableBehaviour::FrameTick() {
    // Scoped, so that an error thrown by a cycle check does not leave the step's memo on.
    struct TickScope {
        TableBehaviour& table;
        ~TickScope() { table.inFrameTick_ = false; }
    };
    inFrameTick_ = true;
    // Visibility is worked out afresh each step; an empty value means not asked yet, which is
    // different from false.
    visibleInTick_.reset();
    const TickScope scope{*this};
    FrameTickSteps();
}

// Power picks one of two complete states. With it, the usual picture returns and the cycle runs;
// without it, `updateTimer` is not invoked, so the counters stand still and the cycle later goes
// on from where it stopped.
void TableBehaviour::FrameTickSteps() {
    if (HasEnergy()) {
        if (auto* r = thisSpriteRenderer.get(); r && defaultSprite && r->sprite() != defaultSprite)
            r->SetSprite(defaultSprite);
        if (auto* icon = noEnergyIcon.get(); icon && icon->activeSelf()) icon->SetActive(false);
        updateTimer.Invoke();
        CheckAndAjustFollowers();
        return;
    }
    if (auto* icon = noEnergyIcon.get()) icon->SetActive(true);
    ShowProgressBar(false);
    if (auto* r = thisSpriteRenderer.get(); r && noEnergySprite) r->SetSprite(noEnergySprite);
}

void TableBehaviour::CounterStep() {
    // An inactive table hides its bar. An active one outside the camera's view leaves the bar as
    // it is, since ShowProgressBar ignores a request to show it there.
    ShowProgressBar(IsVisible());
    const float dt = world().deltaTime();
    counter += dt;
    counter2 += dt;
    counter3 += dt;
}

void TableBehaviour::EnergyTick() {
    // A module made after the table is picked up here.
    if (!energyGenerator) {
        if (EEEnergyGenerator* module = TableEnergyLink::Find(energyModuleID)) {
            energyGenerator = sa::Handle<EEEnergyGenerator>(module);
            TableEnergyLink::Attach(*module, energyConsume);
            attachedToModule_ = true;
        } else if (!missingModuleLogged_) {
            missingModuleLogged_ = true;
            sa::Log::Warning("No power module \"" + energyModuleID + "\" for table " + tableID);
        }
    }
    ConsumeEnergy(2);
}

void TableBehaviour::OnTap() {
    if (TUpgradeDialog* dialog = TUpgradeDialog::GetTUpgradeDialog()) {
        if (dialog->IsOpen()) dialog->Hide();
        dialog->Show(*this);
    } else
        sa::Log::Info("No upgrade dialog for table " + tableID);
}

void TableBehaviour::OnDestroy() {
    // The timers are separate objects, so destroying the table does not take them along.
    for (const auto& h : intervals)
        if (Interval* timer = h.get(); timer && !timer->gameObject().destroyed())
            world().Destroy(&timer->gameObject());
    intervals.clear();
    // The module's sum counts the tables standing in its department.
    if (EEEnergyGenerator* module = energyGenerator.get(); module && attachedToModule_)
        TableEnergyLink::Detach(*module, energyConsume);
    attachedToModule_ = false;
}

// --- Energy ---

void TableBehaviour::DetectEnergyModule() {
    const std::string id = TableEnergyLink::ModuleIdForDepartment(gameObject().root()->name());
    if (!id.empty()) energyModuleID = id;
    sa::Log::Info("Module Detected: " + energyModuleID);
}

void TableBehaviour::ConsumeEnergy(std::int32_t) {}

void TableBehaviour::ConsumeEnergyWithDiscount(std::int32_t) {}

bool TableBehaviour::HasEnergy() const {
    const EEEnergyGenerator* module = energyGenerator.get();
    return !module || TableEnergyLink::HasCharge(*module);
}

// --- Upgrades ---

std::string TableBehaviour::UpgradeValueKey(std::string_view title) const {
    return UpgradeLevelKey(title).name();
}

// `title` comes without the prefix. For title `A` on table `T1`, the part after the key family's
// own "upgrade_value_" is the upgrade prefix followed by `A_T1`, so tables with the same upgrade
// keep separate levels.
Key<std::int32_t> TableBehaviour::UpgradeLevelKey(std::string_view title) const {
    return TableKeys::kUpgradeLevel.For(fmt::format("{}{}_{}", TableUpgrade::kPrefix, title, tableID));
}

// Writes the level to the store but the upgrade object only to `data` in memory, so the document
// still has to be saved. The caches are left alone: inject an upgrade before its level is first
// read, or the old level keeps being returned.
void TableBehaviour::InjectUpgrade(Upgrade upgrade) {
    sa::Log::Info(fmt::format("PRICEEEE: {}", upgrade.price));
    upgrade.newPrice = upgrade.price;
    Player::Set(UpgradeLevelKey(upgrade.title), upgrade.value);
    data[upgrade.Title()] = upgrade.GetJSON();
}

TableBehaviour::Upgrade TableBehaviour::GetUpgrade(std::string_view title) const {
    const std::string key = TableUpgrade::kPrefix + std::string(title);
    const sa::Json::Value* object = sa::Json::Find(data, key);
    return TableUpgrade::FromJSON(object ? *object : sa::Json::Value::object(), std::string(title));
}

std::vector<std::string> TableBehaviour::GetUpgradeList() const {
    std::vector<std::string> out;
    for (const std::string& key : sa::Json::Keys(data))
        if (key.rfind(TableUpgrade::kPrefix, 0) == 0) out.push_back(key);
    return out;
}

std::string TableBehaviour::GetUpgradeValues() const {
    std::vector<std::string> keys = GetUpgradeList();
    // Descending key order keeps the label's sequence fixed whatever order the document holds.
    std::sort(keys.begin(), keys.end(), std::greater<>());
    std::string out;
    const size_t prefix = std::string_view(TableUpgrade::kPrefix).size();
    for (const std::string& key : keys) {
        // The prefix is cut off because GetUpgrade puts it back. Levels 2 of 5 and 5 of 5, in that
        // order, read as `2/5 5/5 `, with colour marking the full one.
        const Upgrade u = GetUpgrade(std::string_view(key).substr(prefix));
        if (u.value < u.max)
            out += fmt::format("<color=#FEA5FF>{}</color>/{} ", u.value, u.max);
        else
            out += fmt::format("<color=#90ee90>{}/{}</color> ", u.value, u.max);
    }
    return out;
}

std::int32_t TableBehaviour::GetUpgradeValueOnly(std::string_view title) {
    // The cycle check asks for its levels every frame: answered by title without making the key.
    if (levelsOf_ != tableID) {
        // Titles alone do not name a table, so a changed id makes these levels void.
        // `upgradeCache` needs no clearing, as its keys contain the id.
        levelsByTitle_.clear();
        levelsOf_ = tableID;
    }
    if (const auto known = levelsByTitle_.find(title); known != levelsByTitle_.end()) return known->second;
    const std::int32_t level = LookUpUpgradeValue(title);
    levelsByTitle_.emplace(std::string(title), level);
    return level;
}

// Second level of the cache, by full store key: the store is read on the first request for a key,
// and OnUpgrade replaces the entry afterwards.
std::int32_t TableBehaviour::LookUpUpgradeValue(std::string_view title) {
    const std::string key = UpgradeValueKey(title);
    auto it = upgradeCache.find(key);
    if (it == upgradeCache.end()) it = upgradeCache.emplace(key, Player::Get(UpgradeLevelKey(title))).first;
    return it->second;
}

void TableBehaviour::UpdateUpgrade(const sa::Json::Value& json) {
    const std::string title = sa::Json::GetString(json, "title");  // carries the prefix
    if (title.rfind(TableUpgrade::kPrefix, 0) != 0) {
        sa::Log::Error("<color=red>Fail</color> upgrade object without its title on table " + tableID);
        return;
    }
    const std::int32_t value = sa::Json::GetInt(json, "value");
    // `title` already carries the prefix, so the key is put together by hand; UpgradeLevelKey
    // would add the prefix twice. The result must stay equal to UpgradeValueKey's, or OnUpgrade
    // would fill an entry that no lookup reads.
    const std::string key = kValuePrefix + title + "_" + tableID;
    Player::Set(TableKeys::kUpgradeLevel.For(title + "_" + tableID), value);
    // Memory only; the document reaches the store with the next successful AutoSaveData.
    data[title] = json;
    RefreshUpgradeLabel();
    // Without this, GetUpgradeValueOnly would go on answering with the old level.
    levelsByTitle_.clear();
    OnUpgrade(key, value);
}

void TableBehaviour::RefreshUpgradeLabel() {
    if (TableProperties* p = tableProperties.get())
        p->SetText(TableProperties::kUpgrades, GetUpgradeValues());
}

// --- Data document ---

std::map<std::string, std::string> TableBehaviour::JSONToDict(const sa::Json::Value& json) {
    std::map<std::string, std::string> out;
    for (const std::string& key : sa::Json::Keys(json)) {
        const sa::Json::Value& v = json[key];
        out[key] = v.is_structured() ? sa::Json::Write(v) : sa::Json::GetString(json, key);
    }
    return out;
}

void TableBehaviour::SetDataParamString(std::string_view key, std::string_view value) {
    // The value is stored as a JSON string even when it looks like a number, and it stays in
    // `data` when the save below is refused.
    data[std::string(key)] = std::string(value);
    AutoSaveData();
}

std::string TableBehaviour::GetParamFromDataAsString(std::string_view key) const {
    const sa::Json::Value* v = sa::Json::Find(data, key);
    if (v && v->is_structured()) return sa::Json::Write(*v);
    return sa::Json::GetString(data, key);
}

std::int32_t TableBehaviour::GetParamFromDataAsInt(std::string_view key) const {
    return sa::Json::GetInt(data, key);
}

float TableBehaviour::GetParamFromDataAsFloat(std::string_view key) const {
    const float v = sa::Json::GetFloat(data, key);
    if (std::isfinite(v)) return v;
    sa::Log::Warning(fmt::format("<color=yellow>Table {}</color>: data field {} is not a number, read as 0",
                                 tableID, key));
    return 0.f;
}

sa::Json::Value TableBehaviour::GetJsonFromData(std::string_view key) const {
    const sa::Json::Value* v = sa::Json::Find(data, key);
    return v ? *v : sa::Json::Value();
}

bool TableBehaviour::IsValidData() const {
    if (sa::Json::Has(data, "res")) return true;
    sa::Log::Warning("No \"res\" in the data of table " + tableID);
    return false;
}

void TableBehaviour::AutoSaveData() {
    if (!IsValidData()) {
        sa::Log::Warning("Invalid data");
        return;
    }
    Player::Set(TableKeys::kData.For(tableID), sa::Json::Write(data));
}

// Saves the document as it stands after the wait, so changes made within those 0.05 seconds are
// included.
sa::Routine TableBehaviour::AutoSaveDataIE() {
    co_await sa::WaitSeconds{0.05f};
    AutoSaveData();
}

// --- Place and counter ---

void TableBehaviour::SetDefaultPlace(const sa::Vec3& position) {
    transform().SetPosition(position);
    Player::Set(TableKeys::kPosition.For(tableID), position);
}

sa::Vec3 TableBehaviour::GetDefaultPlace() const {
    return Player::Get(TableKeys::kPosition.For(tableID));
}

float TableBehaviour::GetCounter() const {
    return Player::Get(TableKeys::kCounter.For(tableID));
}

float TableBehaviour::CycleSeconds(std::int32_t base, std::int32_t level) {
    // Whole seconds: base 60 at level 7 gives 8. At level 61 the division gives 0, which takes the
    // fallback to 60 below; the level test also keeps zero out of the divisor.
    const std::int32_t seconds = level > 0 ? base / level : 0;
    if (seconds > 0) return static_cast<float>(seconds);
    if (!badCycleLogged_) {
        badCycleLogged_ = true;
        sa::Log::Warning(
            fmt::format("Table {}: level {} gives no cycle length, using {} s", tableID, level, base));
    }
    return static_cast<float>(base);
}

// --- Widgets ---

void TableBehaviour::CreateProgressBar() {
    const auto places = MultiTag::FindObjectsContainingTag("TimersPlace");
    sa::GameObject* widget =
        sa::Templates::Default().Instantiate(world(), "PTStatus", places.empty() ? nullptr : places.front());
    if (!widget) return;
    // The bar is expected as the first child of the widget's second child. RemoveProgressbar
    // climbs the same two steps, so a change to the template's nesting affects both.
    sa::GameObject* holder = widget->child(1);
    sa::GameObject* barObject = holder ? holder->child(0) : nullptr;
    if (auto* bar = barObject ? barObject->GetComponent<sa::Bar>() : nullptr)
        progressBar = sa::Handle<sa::Bar>(bar);
    auto* follow = widget->AddComponent<FollowScreenInWorld>();
    follow->target = gameObject().handle();
    follow->offset = sa::Vec3{0.f, 1.f, 0.f};
    progressFollowWorld = sa::Handle<FollowScreenInWorld>(follow);
}

void TableBehaviour::CreateNoEnergyIcon() {
    sa::GameObject* icon = world().CreateObject("NoEnergyIcon", &gameObject());
    icon->transform().SetPosition(transform().position());
    icon->transform().SetLocalScale(sa::Vec3{0.2f, 0.2f, 0.2f});
    auto* renderer = icon->AddComponent<sa::SpriteRenderer>();
    renderer->SetSprite("energy_icon_no");
    renderer->sortingLayerName = "Center1";
    renderer->sortingOrder = 10;
    icon->SetActive(false);
    noEnergyIcon = icon->handle();
}

void TableBehaviour::CreateTableStats() {
    sa::GameObject* canvas = sa::Templates::Default().Instantiate(world(), "TableCanvas", &gameObject());
    sa::GameObject* details = sa::Templates::Default().Instantiate(world(), "TableDetails", &gameObject());
    auto* properties = details ? details->GetComponent<TableProperties>() : nullptr;
    if (!properties) return;
    tableProperties = sa::Handle<TableProperties>(properties);
    // The table is just the first parent; the panel moves under the canvas when there is one, and
    // the follower added below ties it to the table.
    if (canvas) details->SetParent(canvas);
    auto* follow = details->AddComponent<FollowScreenInWorld>();
    follow->target = gameObject().handle();
    follow->immediate = true;
    tableDetailsFollowWorld = sa::Handle<FollowScreenInWorld>(follow);
}

void TableBehaviour::UpdateProgressBar(float value, float maxValue) {
    sa::Bar* bar = progressBar.get();
    // Off screen the bar keeps its last value. On screen, a value of 7.3 is shown as 6.
    if (!bar || !IsOnScreen()) return;
    // Steps of two seconds.
    bar->SetValue(2.f * std::floor(value / 2.f));
    bar->SetMax(maxValue);
}

void TableBehaviour::ShowProgressBar(bool b) {
    sa::Bar* bar = progressBar.get();
    // Hiding is carried out anywhere, showing only with the table in view.
    if (!bar || (b && !IsRendererVisible())) return;
    if (!imagesLookedUp_) {
        imagesLookedUp_ = true;
        barImage_ = sa::Handle<sa::Graphic>(bar);
        if (sa::GameObject* parent = bar->gameObject().parent())
            barFrameImage_ = sa::Handle<sa::Graphic>(parent->GetComponent<sa::Graphic>());
    }
    for (const auto& image : {barFrameImage_, barImage_})
        if (sa::Graphic* g = image.get(); g && g->enabled() != b) g->SetEnabled(b);
}

// Destroys the whole widget, two levels above the bar; removing the bar alone would leave its
// holder and the rest behind.
void TableBehaviour::RemoveProgressbar() {
    sa::Bar* bar = progressBar.get();
    sa::GameObject* parent = bar ? bar->gameObject().parent() : nullptr;
    if (sa::GameObject* widget = parent ? parent->parent() : nullptr) world().Destroy(widget);
}

void TableBehaviour::CheckAndAjustFollowers() {
    const bool onScreen = IsRendererVisible();
    // Out of view the followers are switched off, and the next powered step with the table in view
    // switches them on.
    for (const auto& f : {progressFollowWorld, tableDetailsFollowWorld})
        if (FollowScreenInWorld* follow = f.get(); follow && follow->enabled() != onScreen)
            follow->SetEnabled(onScreen);
}

bool TableBehaviour::IsVisible() const {
    return gameObject().activeInHierarchy();
}

bool TableBehaviour::IsRendererVisible() const {
    // Asked several times in one frame step; nothing in it moves the table or the camera.
    if (inFrameTick_ && visibleInTick_) return *visibleInTick_;
    const sa::SpriteRenderer* r = thisSpriteRenderer.get();
    // Without a renderer or a main camera the table counts as not visible.
    const sa::Camera* camera = r ? sa::Camera::Main(world()) : nullptr;
    const bool visible = camera && r->IsVisibleFrom(*camera);
    if (inFrameTick_) visibleInTick_ = visible;
    return visible;
}

sa::Vec3 TableBehaviour::ProgressPosition() const {
    if (const sa::Bar* bar = progressBar.get()) return bar->gameObject().transform().position();
    return transform().position();
}

// --- Chance ---

bool TableBehaviour::YesOrNo() {
    const int n = sa::Random::Default().Range(1, 4);
    return n == 1 || n == 2;
}

bool TableBehaviour::YYNNN() {
    const int n = sa::Random::Default().Range(1, 5);
    return n == 1 || n == 2;
}

bool TableBehaviour::YYYNN() {
    const int n = sa::Random::Default().Range(1, 5);
    return n == 1 || n == 2;
}

bool TableBehaviour::YNNNN() {
    return sa::Random::Default().Range(1, 5) == 1;
}

bool TableBehaviour::ACada2() {
    // From 0 the answers go false, true, false, true. The counter is shared by every caller on
    // this table, so two users take turns from the same sequence.
    if (acada2counter == 1) {
        acada2counter = 0;
        return true;
    }
    ++acada2counter;
    return false;
}

}  // namespace game
