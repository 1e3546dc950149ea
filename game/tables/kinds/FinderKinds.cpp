/*
 * Enters the three finder tables in the default registry of table kinds, each under the same
 * string that its own TypeName() returns.
 */
#include "game/tables/kinds/FinderKinds.h"

#include "game/tables/framework/TableKinds.h"
#include "game/tables/kinds/TAsteroidFinder.h"
#include "game/tables/kinds/TGalaxyFinder.h"
#include "game/tables/kinds/TPlanetFinder.h"

namespace game {

void FinderKinds::Register() {
    TableKinds::Default().RegisterBare<TAsteroidFinder>("TAsteroidFinder");
    TableKinds::Default().RegisterBare<TPlanetFinder>("TPlanetFinder");
    TableKinds::Default().RegisterBare<TGalaxyFinder>("TGalaxyFinder");
}

}  // namespace game
