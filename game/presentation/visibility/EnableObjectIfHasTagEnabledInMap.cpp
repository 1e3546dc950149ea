/*
 * Repeats the tag search on each update and shows `obj` if it found anything; `useAwakeMMCache`
 * picks which search is used.
 */
#include "game/presentation/visibility/EnableObjectIfHasTagEnabledInMap.h"

#include "game/presentation/tags/MultiTag.h"
#include "game/presentation/visibility/SceneObjects.h"

namespace game {

void EnableObjectIfHasTagEnabledInMap::Update(float) {
    const bool any = useAwakeMMCache ? !MultiTag::FindObjectsContainingTagFromAwakeCache(mTag).empty()
                                     : !MultiTag::FindObjectsContainingTag(mTag).empty();
    SceneObjects::SetActive(obj, any);
}

}  // namespace game
