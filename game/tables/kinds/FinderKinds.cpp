#include "game/tables/kinds/FinderKinds.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/tables/framework/TableKinds.h"
#include "game/tables/kinds/TAsteroidFinder.h"
#include "game/tables/kinds/TGalaxyFinder.h"
#include "game/tables/kinds/TPlanetFinder.h"

namespace game {

namespace {

template <typename T>
void RegisterBare(const char* name) {
    TableKinds::Default().Register(name, [name](sa::World& world, sa::GameObject* parent) {
        sa::GameObject* object = world.CreateObject(name, parent);
        object->AddComponent<T>();
        return object;
    });
}

}  // namespace

void FinderKinds::Register() {
    RegisterBare<TAsteroidFinder>("TAsteroidFinder");
    RegisterBare<TPlanetFinder>("TPlanetFinder");
    RegisterBare<TGalaxyFinder>("TGalaxyFinder");
}

}  // namespace game
