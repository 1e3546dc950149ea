/*
 * Runs the internet service panel and its satellite map. The calendar's day event adds the day's
 * earnings to a pot in the player store, and Withdraw turns that pot into money. Update polls the
 * store for its labels, so code that changes a stored value need not notify the panel. RebuildMap
 * turns the stored records into map objects; the object list, the selection and the index id
 * describe one such build, so Select, Next and Previous work on whatever the last rebuild left.
 */
#include "game/agency/services/ASInternetService.h"

#include <algorithm>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "game/agency/services/ASInternetServiceSatellite.h"
#include "game/agency/services/ServiceEarnings.h"
#include "game/agency/services/ServiceKeys.h"
#include "game/core/calendar/DateEventHandler.h"
#include "game/core/signals/MissionSignal.h"
#include "game/core/store/Player.h"
#include "game/core/translation/Translation.h"
#include "game/presentation/settings/ThemeButton.h"
#include "game/presentation/buttons/PressButton.h"

namespace game {

// Reads the store on each call, so an upgrade counts as soon as it is saved. The orbit count and
// the records are separate inputs: with ranges 3 and 1 and three satellites in orbit, s = 1 + 3 +
// 1 = 5, each satellite earns 250 and the day brings 750, or 840 with the upgrade.
std::int64_t ASInternetService::GetAmountPerDay() {
    return ServiceEarnings::InternetPerDay(InternetServiceSatelliteEntity::GetInternetServiceSatelliteEntities(),
                                           Player::Get(ServiceKeys::kInternetSatellites),
                                           Player::IsUnlocked(ServiceKeys::kGreaterInternetRevenue));
}

std::int32_t ASInternetService::GetPrice(std::int32_t signalRange) {
    return ServiceEarnings::SignalStepPrice(signalRange);
}

void ASInternetService::IncreaseWithdrawValue() {
    Player::Set(ServiceKeys::kInternetWithdraw,
                ServiceEarnings::Credit(Player::Get(ServiceKeys::kInternetWithdraw), GetAmountPerDay()));
}

void ASInternetService::Withdraw() {
    const std::int32_t pot = Player::Get(ServiceKeys::kInternetWithdraw);
    // An empty pot stops here, so it cannot reach the first-withdrawal mission.
    if (pot <= 0) return;
    Player::AddtMoney(pot, transform().position(), true, true);
    Player::Set(ServiceKeys::kInternetWithdraw, 0);
    MissionSignal::TryAndUnlockOne(ServiceKeys::kFirstWithdraw);
}

void ASInternetService::Start() {
    if (DateEventHandler* calendar = DateEventHandler::GetDateEventHandler()) {
        // The calendar never drops its listeners, so the lambda holds a handle and credits nothing
        // once this component is gone.
        sa::Handle<ASInternetService> self(this);
        calendar->eventPerDay.AddListener([self] {
            if (self.get()) IncreaseWithdrawValue();
        });
    }
}

void ASInternetService::Update(float /*dt*/) {
    if (sa::Label* l = valueForWithdraw.get()) l->SetText(std::to_string(Player::Get(ServiceKeys::kInternetWithdraw)));
    if (sa::Label* l = satelliteAmount.get())
        l->SetText("<color=green>" + std::to_string(Player::Get(ServiceKeys::kInternetSatellites)) + "</color> " +
                   Translation::Translate("satellites"));
    if (sa::Label* l = valuePerDay.get())
        l->SetText("<color=green>" + std::to_string(GetAmountPerDay()) + "</color> " + Translation::Translate("p/ day"));
    // Several requests between two frames share one rebuild. The flag starts true, so the first
    // Update draws the map unless OpenSatelliteMap has already done so.
    if (refresh_) {
        RebuildMap();
        refresh_ = false;
    }
}

void ASInternetService::RebuildMap() {
    for (const auto& s : internetServiceSatellites)
        if (ASInternetServiceSatellite* c = s.get()) world().Destroy(&c->gameObject());
    internetServiceSatellites.clear();
    // The selected object has just been destroyed with the rest; until Select runs again,
    // UpgradeSignal does nothing.
    selectedForUpgrade = nullptr;

    const auto& areas = Player::IsUnlocked(ThemeButton::kFlatEarthKey) && !satelliteSpawnPlacesFlat.empty()
                            ? satelliteSpawnPlacesFlat
                            : satelliteSpawnPlaces;
    if (areas.empty()) return;
    sa::Random& random = sa::Random::Default();
    sa::Handle<ASInternetService> self(this);
    for (const InternetServiceSatelliteEntity& record :
         InternetServiceSatelliteEntity::GetInternetServiceSatelliteEntities()) {
        // Area and position are drawn afresh for each satellite, so a rebuild moves them about.
        sa::GameObject* area = areas[random.Choice(areas.size())].get();
        // A missing area drops only this record from the map, so a list index need not equal the
        // record's place in the store. A failed Instantiate below ends the whole build and keeps
        // what was placed before it.
        if (!area) continue;
        sa::GameObject* o = sa::Templates::Default().Instantiate(world(), satelliteResource, area);
        if (!o) return;
        o->SetName(record.id);
        // A point inside the area: x in [left, left + width), y in [bottom, bottom + height).
        if (auto* rect = o->GetComponent<sa::RectTransform>(); rect && area->GetComponent<sa::RectTransform>()) {
            const sa::Vec2 size = area->GetComponent<sa::RectTransform>()->sizeDelta();
            const float x = random.Range(0.f, 1.f) * size.x;
            const float y = random.Range(0.f, 1.f) * size.y;
            // Both anchors sit at the lower-left corner, so the position below counts from there.
            rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
            // The cap keeps the point off the far edges: in an area 200 wide, 199.8 becomes 199.
            // The inner max gives 0 for an area under one unit wide, where the cap would otherwise
            // be negative.
            rect->SetAnchoredPosition({std::min(x, std::max(0.f, size.x - 1.f)), std::min(y, std::max(0.f, size.y - 1.f))});
        }
        auto* satellite = o->GetComponent<ASInternetServiceSatellite>();
        if (!satellite) satellite = o->AddComponent<ASInternetServiceSatellite>();
        // The component gets its own copy of the record; a change to it reaches the store only
        // through Save.
        satellite->entity = record;
        satellite->service = self;
        sa::Handle<ASInternetServiceSatellite> ref(satellite);
        if (auto* button = o->GetComponent<PressButton>())
            button->onClick.AddListener([ref] {
                if (ASInternetServiceSatellite* s = ref.get()) s->OnTap();
            });
        internetServiceSatellites.push_back(ref);
    }
}

// Range 4 shows a bar of 4 out of 15 and a price of 32000; range 15 shows the full text in place
// of a price.
void ASInternetService::ShowRange(std::int32_t range) {
    if (sa::Bar* bar = healthBar.get()) {
        bar->SetMax(static_cast<float>(max));
        bar->SetValue(static_cast<float>(range));
    }
    if (sa::Label* l = upgradeSignalButtonPrice.get())
        l->SetText(range >= max ? Translation::Translate("Full") : Player::FormatNumber(GetPrice(range)));
}

void ASInternetService::Select(ASInternetServiceSatellite* satellite) {
    if (!satellite) return;
    selectedForUpgrade = sa::Handle<ASInternetServiceSatellite>(satellite);
    if (sa::GameObject* o = mapDialog.get()) o->SetActive(true);
    if (sa::GameObject* o = upgradeMiniDialog.get()) o->SetActive(true);
    const std::int32_t range = satellite->entity.signalRange;
    ShowRange(range);
    // At the top range the index stays where it was (Next and Previous go on from there).
    if (range >= max) return;
    // If no listed object has this id, -1 remains, from which Next goes to the first entry and
    // Previous to the last.
    id = -1;
    for (std::size_t i = 0; i < internetServiceSatellites.size(); ++i) {
        const ASInternetServiceSatellite* s = internetServiceSatellites[i].get();
        if (s && s->entity.id == satellite->entity.id) {
            id = static_cast<std::int32_t>(i);
            break;
        }
    }
}

void ASInternetService::Next() {
    if (internetServiceSatellites.empty()) return;
    const auto n = static_cast<std::int32_t>(internetServiceSatellites.size());
    // The index moves before Select is called, because Select leaves it alone for a satellite at
    // top range. With three entries, 2 wraps to 0.
    id = (id + 1 >= n || id + 1 < 0) ? 0 : id + 1;
    Select(internetServiceSatellites[static_cast<std::size_t>(id)].get());
}

void ASInternetService::Previous() {
    if (internetServiceSatellites.empty()) return;
    const auto n = static_cast<std::int32_t>(internetServiceSatellites.size());
    // With three entries, 0 wraps to 2; an index left too high by a longer, earlier list also
    // lands on the last entry.
    id = (id - 1 < 0 || id - 1 >= n) ? n - 1 : id - 1;
    Select(internetServiceSatellites[static_cast<std::size_t>(id)].get());
}

void ASInternetService::UpgradeSignal() {
    ASInternetServiceSatellite* selected = selectedForUpgrade.get();
    if (!selected) return;
    const std::int32_t r = selected->entity.signalRange;
    if (r >= max) return;
    // The callback captures handles, so it can tell whether the satellite and the panel still
    // exist when it runs. It also captures r, which ties the new range to the price asked: from
    // range 4, 32000 buys range 5.
    sa::Handle<ASInternetServiceSatellite> ref(selected);
    sa::Handle<ASInternetService> self(this);
    Player::Transaction(
        GetPrice(r),
        [ref, self, r] {
            ASInternetServiceSatellite* s = ref.get();
            ASInternetService* service = self.get();
            if (!s || !service) return;
            s->entity.signalRange = r + 1;
            // GetAmountPerDay reads stored records, not map objects, so the wider range earns only
            // once saved.
            s->entity.Save();
            service->ShowRange(r + 1);
            if (r + 1 >= max) Player::ShowSuccess("Upgrade completed: signal range");
        },
        nullptr);
}

void ASInternetService::OpenSatelliteMap() {
    if (sa::GameObject* p = panel.get()) {
        p->SetActive(true);
        if (auto* animator = p->GetComponent<sa::Animator>()) animator->SetTrigger("Open");
    }
    if (sa::GameObject* o = mapDialog.get()) o->SetActive(true);
    // The newest satellite comes up selected, its first signal step on offer.
    RebuildMap();
    // A refresh still pending would make the next Update rebuild the map and clear the selection
    // made below.
    refresh_ = false;
    if (!internetServiceSatellites.empty()) Select(internetServiceSatellites.back().get());
}

}  // namespace game
