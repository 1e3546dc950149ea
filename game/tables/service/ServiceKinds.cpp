/*
 * Fills the shared TableKinds registry with seven table types, each under a string name.
 */
#include "game/tables/service/ServiceKinds.h"

#include "game/tables/framework/TableKinds.h"
#include "game/tables/service/TAlienDecryptor.h"
#include "game/tables/exploration/TPlanetExplorator.h"
#include "game/tables/service/TAntiAsteroid.h"
#include "game/tables/service/TAutoSeller.h"
#include "game/tables/service/TCryptoCurrencyMiner.h"
#include "game/tables/service/TEnergizer.h"
#include "game/tables/service/TPromoter.h"

namespace game {

// These names are what TTableBuyButton stores as "res" and TSlot::Restore looks up again, so
// renaming one leaves tables saved under the old name without a kind to rebuild.
void ServiceKinds::Register() {
    TableKinds::Default().RegisterBare<TCryptoCurrencyMiner>("TCryptoCurrencyMiner");
    TableKinds::Default().RegisterBare<TPromoter>("TPromoter");
    TableKinds::Default().RegisterBare<TAutoSeller>("TAutoSeller");
    TableKinds::Default().RegisterBare<TEnergizer>("TEnergizer");
    TableKinds::Default().RegisterBare<TAntiAsteroid>("TAntiAsteroid");
    TableKinds::Default().RegisterBare<TAlienDecryptor>("TAlienDecryptor");
    TableKinds::Default().RegisterBare<TPlanetExplorator>("TPlanetExplorator");
}

}  // namespace game
