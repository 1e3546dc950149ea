/*
 * Names the three service interfaces the table code asks of the service container: conversations,
 * the single tables' dialog and the alien code.
 */
#include "game/tables/TablesServices.h"

#include "engine/core/Services.h"
#include "game/tables/framework/ISingleTableDialog.h"
#include "game/tables/framework/ITableConversations.h"
#include "game/tables/service/IAlienCode.h"

namespace game {

void TablesServices::Require(sa::Services& services) {
    services.Require<ITableConversations>();
    services.Require<ISingleTableDialog>();
    services.Require<IAlienCode>();
}

}  // namespace game
