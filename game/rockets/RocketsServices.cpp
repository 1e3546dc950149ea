/*
 * Declares the rocket builder's two needs, its conversations and the quest choice panel, to the
 * given service container.
 */
#include "game/rockets/RocketsServices.h"

#include "engine/core/Services.h"
#include "game/rockets/IQuestChoicePanel.h"
#include "game/rockets/IRocketConversations.h"

namespace game {

void RocketsServices::Require(sa::Services& services) {
    services.Require<IRocketConversations>();
    services.Require<IQuestChoicePanel>();
}

}  // namespace game
