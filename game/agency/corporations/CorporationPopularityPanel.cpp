/*
 * Drives one ranking row: a rival's figure drifts on a timer and is stored, while the player's row
 * copies the popularity balance. Update() takes the row's place from CorporationListOrder, which
 * in turn sorts by the popularity field kept here. A rising rival also pays popularity to the
 * player who owns its corporation.
 */
#include "game/agency/corporations/CorporationPopularityPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/util/NumberFormat.h"
#include "engine/util/Random.h"
#include "game/agency/corporations/CorporationKeys.h"
#include "game/agency/corporations/CorporationListOrder.h"
#include "game/agency/corporations/CorporationRules.h"
#include "game/core/signals/MissionSignal.h"
#include "game/core/startup/Interval.h"
#include "game/core/store/Player.h"
#include "game/core/translation/AgencyNameRule.h"
#include "game/core/translation/Translation.h"

namespace game {

namespace {

constexpr sa::Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr sa::Color kGreen{0.f, 1.f, 0.f, 1.f};

}  // namespace

void CorporationPopularityPanel::Start() {
    index = gameObject().siblingIndex();
    if (copyNameInId)
        if (const sa::Label* name = nameTxt.get()) id = name->text();
    // The id must be final by now, as it forms the key. A stored figure wins; the field's own
    // value serves as the default.
    popularity = Player::Get(CorporationKeys::kCompanyPopularity.For(id).WithDefault(popularity));
    // The player's row gets no drift timer, since Update() overwrites its figure.
    if (player) return;
    sa::Handle<CorporationPopularityPanel> self(this);
    Interval::Start(
        [self](Interval& timer) {
            if (CorporationPopularityPanel* row = self.get())
                row->Drift(sa::Random::Default());
            else
                timer.StopTickAndDestroy();
        },
        CorporationRules::kDriftSeconds);
}

void CorporationPopularityPanel::Drift(sa::Random& random) {
    const int sign = CorporationRules::DriftSign(random);
    popularity = CorporationRules::Drift(popularity, sign, min, max);
    if (sa::Label* name = nameTxt.get()) name->SetColor(sign < 0 ? kRed : kGreen);
    // The share is taken from the whole new figure, not from the rise: 10000 drifts up to 10200,
    // and level 1 pays 6% of that, 612. A fall costs the player nothing.
    if (sign > 0 && !itemId.empty() && Player::IsUnlocked(itemId)) {
        const std::int32_t level = Player::Get(CorporationKeys::kPopularityLevel.For(itemId));
        Player::AddtPopularity(CorporationRules::ShareOf(level, popularity), sa::Screen::center(), true, true, true);
    }
    Player::Set(CorporationKeys::kCompanyPopularity.For(id), popularity);
}

std::string CorporationPopularityPanel::PlayerName() {
    // The format is translated before the name goes in, so the lookup does not depend on the
    // agency's name.
    return AgencyNameRule::Insert(Translation::Translate(kYouFormat), Player::GetAgencyName());
}

void CorporationPopularityPanel::Update(float) {
    const CorporationListOrder* list = CorporationListOrder::GetInstance();
    // Applies the place found in the previous Update(), then reads the new one, so a change of
    // rank moves the row one update later.
    if (gameObject().siblingIndex() != index) gameObject().SetSiblingIndex(index);
    if (list) index = list->PlaceOf(this);
    if (player) {
        popularity = Player::GetPopularity();
        if (sa::Label* name = nameTxt.get()) {
            const std::string shown = PlayerName();
            if (name->text() != shown) name->SetText(shown);
        }
        if (index == 0) MissionSignal::TryAndUnlockOne(kLeadGoal);
    }
    if (sa::Label* figure = popularityTxt.get()) {
        const std::string shown = sa::NumberFormat::Grouped(popularity);
        if (figure->text() != shown) figure->SetText(shown);
    }
    if (sa::GameObject* c = crown.get(); c && c->activeSelf() != (index == 0)) c->SetActive(index == 0);
}

}  // namespace game
