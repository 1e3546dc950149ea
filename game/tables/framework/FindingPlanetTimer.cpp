/*
 * Runs the work cycle of one fixed table and carries out its job when the cycle ends. Update finds
 * the record and the bar if Start could not, derives the cycle length, adds the frame time and
 * saves the record. When the time is up it calls RunAction, which picks the job by type. The
 * planet and asteroid jobs build a record, show it and save it to the catalogue; the others sell,
 * mine, or show a text or an effect. No time is counted until a table is attached.
 */
#include "game/tables/framework/FindingPlanetTimer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"
#include "game/core/stats/DataMiddleware.h"
#include "game/core/store/Player.h"
#include "game/discoveries/CatalogueKeys.h"
#include "game/discoveries/ShopManager.h"
#include "game/discoveries/StarCatalogue.h"
#include "game/discoveries/planets/PlanetIcon.h"
#include "game/tables/TableKeys.h"
#include "game/tables/framework/ITableConversations.h"
#include "game/tables/framework/SingleTableStore.h"
#include "game/tables/framework/Table.h"
#include "game/tables/placement/ScreenRectOverWorld.h"
#include "game/presentation/tags/MultiTag.h"
#include "engine/render/Camera.h"

namespace game {

namespace {

constexpr const char* kDiscoveryEffect = "PlanetDiscovery";
constexpr const char* kAsteroidPicture = "sprite_asteroid_0";
constexpr const char* kShootEffect = "AsteroidShoot";

void Count(const char* key) {
    // Missing statistics cost just the count; the discovery itself goes on.
    if (DataMiddleware* stats = DataMiddleware::GetDataMiddleware())
        stats->IncreaseInt(key, 1);
    else
        sa::Log::Warning(std::string("No statistics for ") + key);
}

}  // namespace

float FindingPlanetTimer::CycleLength(const std::string& type, float s, float fallback) {
    struct Base {
        const char* type;
        float base, step;
    };
    static constexpr Base kBases[] = {{"planet", 60.f, 8.f},          {"asteroid", 30.f, 4.f},
                                      {"seller", 25.f, 4.f},          {"cryptocoinminer", 100.f, 8.f},
                                      {"planetexplorer", 80.f, 8.f},  {"asteroiddefense", 60.f, 6.f}};
    for (const Base& b : kBases) {
        if (type != b.type) continue;
        // Each point of speed takes off one step: a planet table at speed 3 needs 60 - 8 * 3 = 36.
        // At speed 8 the result is -4, so the length of speed 1, 52, is used. A speed that is not
        // a finite number ends there too.
        const float t = b.base - b.step * s;
        return std::isfinite(t) && t > 0.f ? t : b.base - b.step;
    }
    return fallback;
}

std::string FindingPlanetTimer::TableId() const {
    const Table* t = attachedTable.get();
    return t ? t->id : std::string();
}

std::string FindingPlanetTimer::GetPrefID(const std::string& key) const {
    // Without a table the id is empty, so the result is just the underscore and the key.
    return TableId() + "_" + key;
}

sa::Vec3 FindingPlanetTimer::TablePlace() const {
    const Table* t = attachedTable.get();
    // With the table gone, effects fall back to the timer's own place.
    return t ? t->transform().position() : transform().position();
}

void FindingPlanetTimer::Start() {
    // Just an empty record is filled, so one handed over by LoadRecord before Start is kept.
    if (!tableData && attachedTable) tableData = SingleTableStore::ReadTableData(TableId(), type);
    if (!bar) bar = sa::Handle<sa::Bar>(gameObject().GetComponentInChildren<sa::Bar>(true));
    if (sa::Bar* b = bar.get(); b && tableData) {
        b->SetMax(time);
        b->SetValue(tableData->time);
    }
}

void FindingPlanetTimer::Update(float dt) {
    Table* table = attachedTable.get();
    if (!table) return;
    // The table may be attached after Start, so the record and the bar are looked for again until
    // they are there.
    if (!tableData) tableData = SingleTableStore::ReadTableData(table->id, type);
    if (!bar) bar = sa::Handle<sa::Bar>(gameObject().GetComponentInChildren<sa::Bar>(true));
    const bool working = table->isActiveAndEnabled() && table->isEnabled;
    // The bar and its frame show only with their table: the timer runs on while the observatory is
    // left, but its widget must not hang over the screens the player goes to.
    if (sa::Bar* b = bar.get()) {
        if (b->enabled() != working) b->SetEnabled(working);
        sa::GameObject* frame = b->gameObject().parent();
        if (auto* image = frame ? frame->GetComponent<sa::Image>() : nullptr; image && image->enabled() != working)
            image->SetEnabled(working);
    }
    if (!tableData) return;
    // The present length is passed as the fallback, so an unknown type keeps it. As this runs each
    // frame, a changed speed in the record acts on the running cycle.
    time = CycleLength(type, tableData->upgrades.speedqi, time);
    // A record never run starts at -1: its first cycle counts from 0.
    tableData->time = std::max(tableData->time, 0.f) + dt;
    if (sa::Bar* b = bar.get()) {
        b->SetMax(time);
        b->SetValue(tableData->time);
    }
    // Whole seconds, written before the reset below: 12.8 is stored as 12, and the last frame of a
    // 36 second cycle stores 36, not 0.
    Player::Set(TableKeys::kSingleSeconds.For(table->id), static_cast<std::int32_t>(std::floor(tableData->time)));
    if (tableData->time >= time) {
        RunAction();
        // The rest past the end is dropped, so one very long frame runs the job once, not several
        // times.
        tableData->time = 0.f;
    }
    // Saved after the reset, so a finished cycle is stored with time 0 and does not run again
    // after a reload.
    SingleTableStore::SaveTableData(table->id, *tableData);
}

void FindingPlanetTimer::RunAction() {
    // An unknown type matches no branch: its cycle ends and starts again without doing anything.
    if (type == "planet") Discovery();
    else if (type == "asteroid") DiscoveryAsteroid();
    else if (type == "seller") Sell();
    else if (type == "cryptocoinminer") MineCryptocoin();
    else if (type == "planetexplorer") DiscoveryNewPlanetFeature();
    else if (type == "asteroiddefense") DefenseAsteroid();
}

void FindingPlanetTimer::ShowDiscovery(const StarEntity& record, float scale) {
    sa::GameObject* fx = sa::Templates::Default().Instantiate(world(), kDiscoveryEffect, nullptr, TablePlace());
    // Without a picture the effect still plays, at its own size, as the scale is set after this
    // check.
    if (!fx || record.texture.Empty()) return;
    fx->transform().SetLocalScale({scale, scale, 1.f});
    if (sa::GameObject* picture = fx->Find("Picture"))
        if (auto* r = picture->GetComponent<sa::SpriteRenderer>()) {
            // The rig's picture is 512 pixels; shown at the size of the effect's own art.
            r->SetSprite(sa::Sprite::FromPicture(record.texture, record.name));
            picture->transform().SetLocalScale({0.4f, 0.4f, 1.f});
        }
}

void FindingPlanetTimer::Discovery() {
    PlanetIcon* rig = PlanetIcon::Find(world());
    if (!rig) {
        sa::Log::Error("<color=red>Fail</color> no planet drawing rig for table " + TableId());
        return;
    }
    // Without a record the planet is of class 3 with a multiplier of 1. The multiplier has to be
    // set before SaveStar, or the saved planet would lack it.
    StarEntity record = rig->Randomize(tableData ? tableData->starClass : 3);
    record.revenueMultiplier = tableData ? tableData->upgrades.revenueMultiplier : 1.f;
    ShowDiscovery(record, 1.f);
    sa::Log::Info(record.name);
    StarCatalogue::SaveStar(record.name, record);
    Player::AddtXP(2, transform().position(), true, true);
    Count("stats_total_planets");
    Count("stats_total_stars");
}

void FindingPlanetTimer::DiscoveryAsteroid() {
    PlanetIcon* rig = PlanetIcon::Find(world());
    // Unlike in Discovery, a missing rig does not end the job: a bare record with a unique name
    // will do, since its picture comes from the asteroid sprite.
    StarEntity record = rig ? rig->Randomize(3) : StarEntity(StarCatalogue::GetUniqueStarName(), {}, {}, {}, 3, "");
    record.revenueMultiplier = tableData ? tableData->upgrades.revenueMultiplier : 1.f;
    record.type = "asteroid";
    // Replaces the picture from the rig; if the sprite is not found, the record keeps what it had.
    if (auto asteroid = sa::SpriteLibrary::Default().Get(kAsteroidPicture)) record.texture = asteroid->CopyPicture();
    ShowDiscovery(record, 0.5f);
    StarCatalogue::SaveStar(record.name, record);
    Player::AddtXP(1, transform().position(), true, true);
    Count("stats_total_asteroids");
    Count("stats_total_stars");
    // Comes after SaveStar, so the tutorial can already find this asteroid in the catalogue.
    if (auto* talks = world().services().Get<ITableConversations>()) talks->TutorialHowToSellPlanets();
}

void FindingPlanetTimer::Sell() {
    const auto names = StarCatalogue::GetStarNames();
    // Must come before the pick, as an empty list has no position to choose.
    if (names.empty()) return;
    ShopManager::SellStar(names[sa::Random::Default().Choice(names.size())], transform().position(), true);
}

void FindingPlanetTimer::MineCryptocoin() {
    Player::AddBitcoin(transform().position(), 1, true, false);
}

void FindingPlanetTimer::DiscoveryNewPlanetFeature() {
    const std::string featured = Player::Get(CatalogueKeys::kCurrentFeaturedPlanet);
    sa::Log::Info(featured);
    if (featured.empty()) return;
    const auto canvases = MultiTag::FindObjectsContainingTag("Canvas");
    if (canvases.empty()) return;
    sa::GameObject* text = sa::Templates::Default().Instantiate(world(), "TextDiscovery", canvases.front());
    if (!text) return;
    // The text sits on the canvas and the table in the world, so placing it takes the main camera.
    // Without one the text stays where the template put it.
    if (const sa::Camera* camera = sa::Camera::Main(world())) ScreenRectOverWorld::Place(*text, *camera, TablePlace());
}

void FindingPlanetTimer::DefenseAsteroid() {
    sa::Templates::Default().Instantiate(world(), kShootEffect, nullptr, TablePlace());
}

}  // namespace game
