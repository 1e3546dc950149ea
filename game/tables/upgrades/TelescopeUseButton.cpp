/*
 * Lets the player pick a telescope for the table in the upgrade dialog and colours the button to
 * match. Use writes this button's starClass into the table's "class" value, and Refresh reads that
 * value back to choose the colour. The buttons know each other through all_, so one choice
 * recolours the rest.
 */
#include "game/tables/upgrades/TelescopeUseButton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/store/Player.h"
#include "game/tables/framework/TableBehaviour.h"
#include "game/tables/upgrades/TUpgradeDialog.h"

namespace game {

namespace {
constexpr sa::Color kInUse{0.f, 1.f, 0.f, 1.f};
constexpr sa::Color kAvailable{0.f, 0.6784314f, 1.f, 1.f};

TableBehaviour* ShownTable() {
    TUpgradeDialog* dialog = TUpgradeDialog::reference.get();
    return dialog ? dialog->table.get() : nullptr;
}
}  // namespace

void TelescopeUseButton::Awake() {
    // Handles of destroyed buttons are dropped before this one is added.
    std::erase_if(all_, [](const sa::Handle<TelescopeUseButton>& h) { return !h.get(); });
    all_.emplace_back(this);
}

void TelescopeUseButton::OnDestroy() {
    std::erase_if(all_,
                  [this](const sa::Handle<TelescopeUseButton>& h) { return !h.get() || h.get() == this; });
}

void TelescopeUseButton::Start() {
    // The flag prevents a second listener, which would run Use twice per click.
    if (sa::Button* b = button.get(); b && !listening_) {
        listening_ = true;
        sa::Handle<TelescopeUseButton> self(this);
        b->onClick.AddListener([self] {
            if (TelescopeUseButton* t = self.get()) t->Use();
        });
    }
    Refresh(false);
}

void TelescopeUseButton::OnEnable() {
    Refresh(false);
}

bool TelescopeUseButton::Owned() const {
    // An empty ID means the telescope needs no unlocking.
    return telescopeID.empty() || Player::IsUnlocked(telescopeID);
}

void TelescopeUseButton::Update(float) {
    // Ownership can change while the button is visible; comparing with the last state shown avoids
    // a refresh every frame.
    if (Owned() != shownOwned_) Refresh(false);
}

void TelescopeUseButton::Use() {
    TableBehaviour* table = ShownTable();
    if (!table) return;
    // A telescope not owned does nothing, whatever reaches the click.
    if (!Owned()) return;
    // Stored as text, so Refresh compares text too: starClass 2 matches "2".
    table->SetDataParamString("class", std::to_string(starClass));
    Refresh(true);
}

void TelescopeUseButton::Refresh(bool refreshOthers) {
    shownOwned_ = Owned();
    if (sa::Button* b = button.get()) b->SetInteractable(shownOwned_);
    if (refreshOthers) {
        // A copy is walked, so changes to all_ during the loop cannot invalidate it. The others
        // get false, or the buttons would refresh one another without end.
        const auto others = all_;
        for (const auto& h : others)
            if (TelescopeUseButton* other = h.get(); other && other != this) other->Refresh(false);
    }
    TableBehaviour* table = ShownTable();
    if (!table) return;
    const std::string current = table->GetParamFromDataAsString("class");
    if (current.empty()) sa::Log::Error("<color=red>Fail</color> table " + table->tableID + " has no class");
    // A table without a class matches no button, so this one gets the available colour.
    if (sa::Image* i = image.get()) i->SetColor(current == std::to_string(starClass) ? kInUse : kAvailable);
}

}  // namespace game
