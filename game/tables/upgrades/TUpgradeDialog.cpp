/*
 * Shows the upgrades of one table at a time and can remove that table from the game. Show stores
 * the table, opens the panel, points the camera at it and calls Refresh, which rebuilds the list
 * of entries from the table's own data. The table handle is the shared state: IsOpen, Refresh and
 * Remove depend on it, and Hide clears it. Remove takes the table out of the stored data and the
 * world, then closes through Hide.
 */
#include "game/tables/upgrades/TUpgradeDialog.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/core/store/Player.h"
#include "game/presentation/camera/CameraFocus.h"
#include "game/presentation/tags/MultiTag.h"
#include "game/tables/framework/TableBehaviour.h"
#include "game/tables/placement/TSlot.h"
#include "game/tables/upgrades/UpgradeEntry.h"
#include "game/tables/TableKeys.h"

namespace game {

namespace {
constexpr const char* kTableList = TableKeys::kTableList;
const auto& kTotalTables = TableKeys::kTotalTables;
}  // namespace

void TUpgradeDialog::Awake() {
    reference = sa::Handle<TUpgradeDialog>(this);
}

void TUpgradeDialog::OnDestroy() {
    // Clears the shared handle only if it still points here, so a dialog that has since replaced
    // this one stays reachable.
    if (reference.get() == this) reference = {};
}

bool TUpgradeDialog::IsOpen() const {
    return table.get() != nullptr;
}

void TUpgradeDialog::Show(TableBehaviour& shown) {
    // While upgrades are paused the call changes nothing, so a table already shown stays shown.
    if (Player::SIGNAL_PAUSE_UPGRADES) return;
    // Must come before Refresh, which reads the table from this handle.
    table = sa::Handle<TableBehaviour>(&shown);
    if (sa::GameObject* panel = dialogChild.get()) {
        panel->SetActive(true);
        if (auto* animator = panel->GetComponent<sa::Animator>()) animator->SetTrigger("Open");
    }
    if (CameraFocus* focus = CameraFocus::GetCameraFocus()) focus->Focus(&shown.gameObject());
    if (sa::GameObject* list = telescopeList.get()) list->SetActive(shown.needTelescopeList);
    if (sa::GameObject* scroll = scrollView.get()) {
        if (auto* rect = scroll->GetComponent<sa::RectTransform>()) {
            rect->SetAnchoredPosition(shown.needTelescopeList ? scrollWithList : scrollAlone);
            rect->SetSizeDelta(shown.needTelescopeList ? scrollWithListSize : scrollAloneSize);
        }
    }
    Refresh();
}

void TUpgradeDialog::Hide() {
    if (CameraFocus* focus = CameraFocus::GetCameraFocus()) focus->Stop();
    if (sa::GameObject* panel = dialogChild.get()) panel->SetActive(false);
    table = {};
}

void TUpgradeDialog::Refresh() {
    // The old entries go first, even when there is no table or layout to fill, so repeated calls
    // never pile up duplicates.
    MultiTag::DestroyObjectsContainingTag(kEntryTag);
    TableBehaviour* shown = table.get();
    sa::GameObject* parent = layout.get();
    if (!shown || !parent) return;
    // Every upgrade of the table is listed, in descending key order (Energy before Efficiency);
    // the other keys of the document are not upgrades.
    std::vector<std::string> keys = shown->GetUpgradeList();
    std::sort(keys.begin(), keys.end(), std::greater<>());
    const std::string prefix = TableUpgrade::kPrefix;
    for (const std::string& key : keys) {
        sa::GameObject* entry = sa::Templates::Default().Instantiate(world(), buttonRes, parent);
        if (!entry) return;
        auto* line = entry->GetComponent<UpgradeEntry>();
        auto* tags = entry->GetComponent<MultiTag>();
        if (!tags) tags = entry->AddComponent<MultiTag>();
        // The tag is what the next Refresh destroys entries by. The template may already carry it,
        // so it is added only when absent.
        if (std::find(tags->tags.begin(), tags->tags.end(), kEntryTag) == tags->tags.end())
            tags->tags.emplace_back(kEntryTag);
        tags->tags.push_back(key);
        if (key.find("Efficiency") != std::string::npos) tags->tags.emplace_back(kSpeedTag);
        entry->SetName(key);
        // GetUpgrade takes the title alone, so the prefix is cut off the key first.
        if (line) line->Bind(*shown, shown->GetUpgrade(key.substr(prefix.size())));
    }
}

// Whatever needs the table, such as its position, data key, ID and slot, is read before Destroy.
void TUpgradeDialog::Remove() {
    TableBehaviour* shown = table.get();
    // Nothing is shown when the button is pressed during the closing animation.
    if (!shown) return;
    Player::AddtMoney(kRemoveRefund, shown->ProgressPosition(), true, true);
    // The guard keeps the stored count from going below zero.
    if (Player::Get(kTotalTables) > 0) Player::Increase(kTotalTables, -1);
    Player::RemoveKey(shown->DataKey());
    Player::RemoveFromPrefStringArray(kTableList, shown->tableID);
    shown->RemoveProgressbar();
    if (sa::GameObject* slot = shown->slot.get())
        if (auto* free = slot->GetComponent<TSlot>()) free->EnableBecauseDestroyedTable();
    world().Destroy(&shown->gameObject());
    Hide();
}

}  // namespace game
