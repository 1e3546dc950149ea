#include "game/tables/TablesServices.h"

#include "engine/core/Services.h"
#include "game/tables/framework/ISingleTableDialog.h"
#include "game/tables/framework/ITableConversations.h"

namespace game {

void TablesServices::Require(sa::Services& services) {
    services.Require<ITableConversations>();
    services.Require<ISingleTableDialog>();
}

}  // namespace game
