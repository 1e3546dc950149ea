/*
 * Links a switch widget to a stored flag: Start seeds a missing flag, shows the stored state
 * without notifying, then listens so that later changes go through Switch.
 */
#include "game/presentation/settings/SettingToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Switch.h"
#include "game/core/store/Player.h"

namespace game {

void SettingToggle::Start() {
    if (!Player::HasKey(boolKey)) Switch(defaultValue);
    sa::Switch* widget = toggle.get();
    if (!widget) widget = gameObject().GetComponent<sa::Switch>();
    if (!widget) return;
    toggle = sa::Handle<sa::Switch>(widget);
    widget->SetIsOnWithoutNotify(Player::IsUnlocked(boolKey));
    // The listener holds a handle instead of `this`, so a widget that outlives this component
    // calls nothing.
    widget->onValueChanged.AddListener([self = sa::Handle<SettingToggle>(this)](bool on) {
        if (SettingToggle* t = self.get()) t->Switch(on);
    });
}

void SettingToggle::Switch(bool value) {
    if (value) {
        Player::UnlockItem(boolKey);
    } else {
        Player::LockItem(boolKey);
    }
}

}  // namespace game
