/*
 * Connects PlayerEconomy to the money accumulator: AddMoney finds it here, and each summed amount
 * goes back through Commit.
 */
#include "game/core/economy/MoneyMiddleware.h"

#include "game/core/economy/PlayerEconomy.h"
#include "game/core/store/ManagerLookup.h"

namespace game {

MoneyMiddleware* MoneyMiddleware::GetMoneyMiddleware() {
    static sa::Handle<MoneyMiddleware> remembered;
    return FindManager(remembered);
}

void MoneyMiddleware::Commit(std::int64_t amount) {
    // AddMoney would put the sum straight back into this accumulator.
    PlayerEconomy::AddMoneyPrivate(amount);
}

}  // namespace game
