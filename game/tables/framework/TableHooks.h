#pragma once
#include <functional>

namespace game {

class Table;
class TableBehaviour;

// What tables ask of systems built on top of them. The tutorial conversations and the upgrade dialog
// connect here; while a hook is empty the table logs what it would have asked.
struct TableHooks {
    // The selling tutorial conversation.
    static inline std::function<void()> tutorialHowToSellPlanets;
    // A tap on a table: close the upgrade dialog if it is open, then open it for `table`.
    static inline std::function<void(TableBehaviour& table)> openUpgradeDialog;

    // A tap on a single fixed table: focus the camera on it and open its upgrade dialog.
    static inline std::function<void(Table& table)> openSingleTableDialog;

    static void Reset() {
        tutorialHowToSellPlanets = {};
        openUpgradeDialog = {};
        openSingleTableDialog = {};
    }
};

}  // namespace game
