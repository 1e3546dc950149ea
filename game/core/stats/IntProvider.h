#pragma once
#include <cstdint>
#include <string>

#include "game/core/stats/ValueDisplay.h"

namespace game {

// Shows an integer key every frame: prefix + value × multiplier + " " + suffix.
class IntProvider : public ValueDisplay {
  public:
    static constexpr const char* kValuationPlace = "{greaterValuationP}";

    std::string prefix;
    std::string sufix;
    std::string id = "key_level";
    std::int32_t defaultValue = 0;
    std::int32_t multiplier = 1;
    bool isObscured = false;  // read through the game's cache rather than the plain store directly
    bool comma = false;       // thousands separators (with empty prefix and suffix)

    std::string Compose() const;

  protected:
    void Update(float dt) override;
};

}  // namespace game
