/*
 * Sums counter increases in memory and passes them to the store in batches. A key must be
 * registered with AddDataReceiver before IncreaseInt accepts it; Update then calls Flush whenever
 * the save timer has run out.
 */
#include "game/core/stats/DataMiddleware.h"

#include <string>

#include "engine/core/Error.h"
#include "engine/util/FloatMath.h"
#include "game/core/store/ManagerLookup.h"
#include "game/core/store/PlayerStore.h"

namespace game {

DataMiddleware* DataMiddleware::GetDataMiddleware() {
    static sa::Handle<DataMiddleware> remembered;
    return FindManager(remembered);
}

// The pointer leads into the vector, so it must not be kept across AddDataReceiver, which may move
// the elements.
DataReceiver* DataMiddleware::Find(std::string_view key) {
    for (DataReceiver& r : dataReceivers) {
        if (r.receiverPrefsKey == key) return &r;
    }
    return nullptr;
}

bool DataMiddleware::Exists(std::string_view receiverPrefsKey) const {
    for (const DataReceiver& r : dataReceivers) {
        if (r.receiverPrefsKey == receiverPrefsKey) return true;
    }
    return false;
}

void DataMiddleware::AddDataReceiver(std::string_view receiverPrefsKey, unsigned dataType) {
    if (Exists(receiverPrefsKey)) return;
    DataReceiver r;
    r.id = static_cast<int>(dataReceivers.size());
    r.receiverPrefsKey = std::string(receiverPrefsKey);
    r.dataType = dataType;
    dataReceivers.push_back(std::move(r));
}

void DataMiddleware::IncreaseInt(std::string_view receiverPrefsKey, std::int32_t amount) {
    DataReceiver* r = Find(receiverPrefsKey);
    if (!r) throw sa::Error("Chave não encontrada no MiddleWare: " + std::string(receiverPrefsKey));
    // Wraps like the stored counter it feeds, never undefined overflow.
    r->accumulated_int = sa::FloatMath::WrapAdd(r->accumulated_int, amount);
}

void DataMiddleware::Flush() {
    for (DataReceiver& r : dataReceivers) {
        if (r.accumulated_int == 0 || r.dataType != DataReceiver::DATA_TYPE_INT) continue;
        const std::int32_t amount = r.accumulated_int;
        // Cleared before the store call, so that a call that throws cannot get the same amount
        // added again on the next beat.
        r.accumulated_int = 0;
        PlayerStore::IncreaseInt(r.receiverPrefsKey, amount);
    }
}

void DataMiddleware::Update(float dt) {
    saveTimer += dt;
    if (saveTimer < dataSavingTimer) return;
    // Time beyond the limit is dropped: with a limit of 1, reaching 1.2 starts again from 0, not
    // 0.2.
    saveTimer = 0.f;
    Flush();
}

}  // namespace game
