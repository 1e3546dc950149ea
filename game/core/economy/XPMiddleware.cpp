/*
 * Connects PlayerEconomy to the experience accumulator: AddtXP fills it and Commit returns the
 * sum.
 */
#include "game/core/economy/XPMiddleware.h"

#include "engine/core/Screen.h"
#include "game/core/economy/PlayerEconomy.h"
#include "game/core/store/ManagerLookup.h"

namespace game {

XPMiddleware* XPMiddleware::GetXPMiddleware() {
    static sa::Handle<XPMiddleware> remembered;
    return FindManager(remembered);
}

void XPMiddleware::Commit(std::int64_t amount) {
    // A sum of several gains has no single origin, so the screen centre is used.
    PlayerEconomy::IncreaseXP(amount, sa::Screen::center());
}

}  // namespace game
