#pragma once
#include <cstdint>
#include <string>

namespace game {

// One statistics counter of DataMiddleware: what waits to be added to its store key.
struct DataReceiver {
    static constexpr unsigned DATA_TYPE_INT = 0;  // the only kind of counter

    int id = 0;  // its index at registration
    std::string receiverPrefsKey;
    unsigned dataType = DATA_TYPE_INT;
    std::int32_t accumulated_int = 0;
};

}  // namespace game
