/*
 * Keeps a fixed table's look in step with its stored state by checking it every frame. Start
 * restores the discovery timer of a table that is already unlocked; after that Update calls Set,
 * which reconciles `isEnabled` with the player's unlocked items and then refreshes the visible
 * parts and the picture. The steps compare before they write, so repeated frames change nothing
 * once the table is settled. A tap goes to the upgrade dialog service, if the world has one.
 */
#include "game/tables/framework/Table.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/store/Player.h"
#include "game/presentation/buttons/WorldButton.h"
#include "game/tables/framework/ISingleTableTimer.h"
#include "game/tables/framework/SingleTableStore.h"
#include "engine/core/World.h"
#include "game/tables/framework/ISingleTableDialog.h"
#include "engine/core/Templates.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/visibility/FollowScreenInWorld.h"
#include "game/tables/framework/FindingPlanetTimer.h"

namespace game {

namespace {

ISingleTableTimer* TimerOf(const sa::Handle<sa::GameObject>& object) {
    sa::GameObject* o = object.get();
    return o ? o->GetComponent<ISingleTableTimer>() : nullptr;
}

}  // namespace

void Table::Start() {
    if (!Player::HasKey(id)) return;
    // A table bought in an earlier game gets its timer back.
    if (Player::IsUnlocked(id)) CreateFindingPlanetTimer();
    // The timer has to exist before the record can be loaded into it, so this comes after the
    // creation above.
    if (ISingleTableTimer* timer = TimerOf(findingPlanetTimer))
        if (const auto record = SingleTableStore::GetTableData(id)) timer->LoadRecord(*record);
}

void Table::Update(float) {
    Set();
    if (hasStaff) return;
    // Nothing here turns the employees back on; setting `hasStaff` to true later merely stops this
    // hiding.
    for (size_t i : {size_t{1}, size_t{2}})
        if (sa::GameObject* employee = gameObject().child(i); employee && employee->activeSelf())
            employee->SetActive(false);
}

void Table::Set() {
    // The count of tables is kept by the purchases; a fixed table only keeps its own flag.
    if (isEnabled) {
        // A flag set from outside unlocks the item as well, so both sources agree; the check keeps
        // the unlock from being repeated each frame.
        if (!Player::IsUnlocked(id)) Player::UnlockItem(id);
    } else if (Player::IsUnlocked(id)) {
        // The unlock happened elsewhere, so the flag follows it. The picture waits for the next
        // frame's call, which takes the first branch.
        isEnabled = true;
        ShowStep();
        return;
    }
    ShowStep();
    ShowType();
}

void Table::ShowStep() {
    if (sa::GameObject* timer = findingPlanetTimer.get(); timer && timer->activeSelf() != isEnabled)
        timer->SetActive(isEnabled);
    if (auto* r = gameObject().GetComponent<sa::SpriteRenderer>(); r && r->enabled() != isEnabled)
        r->SetEnabled(isEnabled);
    if (sa::GameObject* sign = plus.get(); sign && sign->activeSelf() == isEnabled)
        sign->SetActive(!isEnabled);
    if (tapAdded_) return;
    if (auto* button = gameObject().GetComponent<WorldButton>()) {
        // Set only once a button is found, so a button added later still gets its listener, and
        // gets it once.
        tapAdded_ = true;
        sa::Handle<Table> self(this);
        button->onClick.AddListener([self] {
            if (Table* t = self.get()) t->OnTap();
        });
    }
}

void Table::ShowType() {
    const sa::Json::Value record = SingleTableStore::LoadTableDocument(id);
    if (!sa::Json::Has(record, "type")) return;
    const std::string type = sa::Json::GetString(record, "type");
    if (type == shownType_) return;  // the record is read every frame; act on a change only
    // Remembered before the picture is looked up, so a type without a picture is logged once
    // rather than every frame.
    shownType_ = type;
    if (ISingleTableTimer* timer = TimerOf(findingPlanetTimer)) timer->SetType(type);
    if (type == "cryptocoinminer") hasStaff = false;
    const auto picture = typeSprites.find(type);
    if (picture == typeSprites.end()) {
        sa::Log::Error("<color=red>Fail</color> no picture for table type \"" + type + "\"");
        return;
    }
    auto* r = gameObject().GetComponent<sa::SpriteRenderer>();
    if (r && (!r->sprite() || r->sprite()->name() != picture->second))
        r->SetSprite(std::string_view(picture->second));
}

void Table::CreateFindingPlanetTimer() {
    if (findingPlanetTimer) return;
    const auto places = MultiTag::FindObjectsContainingTag("TimersPlace");
    sa::GameObject* timer = sa::Templates::Default().Instantiate(world(), FindingPlanetTimer::kTemplate,
                                                                 places.empty() ? nullptr : places.front());
    if (!timer) return;
    auto* follow = timer->GetComponent<FollowScreenInWorld>();
    if (!follow) follow = timer->AddComponent<FollowScreenInWorld>();
    follow->target = gameObject().handle();
    follow->offset = sa::Vec3{0.f, 1.f, 0.f};
    auto* finding = timer->GetComponent<FindingPlanetTimer>();
    if (!finding) finding = timer->AddComponent<FindingPlanetTimer>();
    finding->attachedTable = sa::Handle<Table>(this);
    findingPlanetTimer = timer->handle();
    // Starts hidden; the next ShowStep turns it on if the table is enabled.
    timer->SetActive(false);
}

void Table::OnTap() {
    if (!isEnabled) return;  // not bought: its plus sign sells it, and there is nothing to upgrade
    if (auto* dialog = world().services().Get<ISingleTableDialog>())
        dialog->Open(*this);
    else
        sa::Log::Info("No upgrade dialog for table " + id + ": " + world().services().Reason<ISingleTableDialog>());
}

}  // namespace game
