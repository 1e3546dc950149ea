#pragma once
#include <cstdint>
#include <string>

#include "game/core/stats/ValueDisplay.h"
#include "game/core/store/Key.h"

namespace game {

// Shows an integer key every frame: prefix + value × multiplier + " " + suffix.
class IntProvider : public ValueDisplay {
  public:
    static constexpr const char* kValuationPlace = "{greaterValuationP}";

    std::string prefix;
    std::string sufix;
    Key<std::int32_t> key;  // a declared key; its default is shown while nothing is stored
    std::int32_t multiplier = 1;
    bool isObscured = false;  // kept for the scene; integers are always read through the game's cache
    bool comma = false;       // thousands separators (with empty prefix and suffix)

    std::string Compose() const;

  protected:
    void Update(float dt) override;
};

}  // namespace game
