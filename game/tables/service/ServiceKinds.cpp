#include "game/tables/service/ServiceKinds.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/tables/framework/TableKinds.h"
#include "game/tables/service/TAntiAsteroid.h"
#include "game/tables/service/TAutoSeller.h"
#include "game/tables/service/TCryptoCurrencyMiner.h"
#include "game/tables/service/TEnergizer.h"
#include "game/tables/service/TPromoter.h"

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

void ServiceKinds::Register() {
    RegisterBare<TCryptoCurrencyMiner>("TCryptoCurrencyMiner");
    RegisterBare<TPromoter>("TPromoter");
    RegisterBare<TAutoSeller>("TAutoSeller");
    RegisterBare<TEnergizer>("TEnergizer");
    RegisterBare<TAntiAsteroid>("TAntiAsteroid");
}

}  // namespace game
