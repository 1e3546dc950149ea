#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/stats/DataReceiver.h"

namespace game {

// The statistics accumulator: counters that tables raise many times a minute are summed in memory
// and added to the store on a steady one-second beat.
class DataMiddleware : public sa::Component {
  public:
    using DataReceiver = game::DataReceiver;

    float dataSavingTimer = 1.f;
    float saveTimer = 0.f;
    std::vector<DataReceiver> dataReceivers;  // in registration order

    static DataMiddleware* GetDataMiddleware();

    // Registering a key twice is harmless: both registrants share one counter.
    void AddDataReceiver(std::string_view receiverPrefsKey, unsigned dataType = DataReceiver::DATA_TYPE_INT);
    // Raises an error (shown by the error pop-up) for a key nobody registered; the amount is lost.
    void IncreaseInt(std::string_view receiverPrefsKey, std::int32_t amount);
    bool Exists(std::string_view receiverPrefsKey) const;

    // Adds every waiting amount to the store now.
    void Flush();

  protected:
    void Update(float dt) override;

  private:
    DataReceiver* Find(std::string_view key);
};

}  // namespace game
