/*
 * Gives callers the calendar's event hub through its static handle.
 */
#include "game/core/calendar/DateEventHandler.h"

#include "game/core/store/ManagerLookup.h"

namespace game {

DateEventHandler* DateEventHandler::GetDateEventHandler() {
    return FindManager(reference);
}

}  // namespace game
