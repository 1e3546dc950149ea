#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/util/Json.h"

namespace game {

// One alien message: its id (from its text), the text in alien script and its rewards. Stored as JSON
// text under its id.
class APuzzleFragment {
  public:
    std::string id;
    std::string fragment;  // the message in alien script
    std::int32_t minLevel = 0;
    std::int32_t xpReward = 0;
    std::int32_t moneyReward = 0;

    const std::string& Fragment() const { return fragment; }
    // The id from the text's stable hash; the text converted to alien script (its words enter the code).
    void SetFragment(std::string_view text);

    // The decimal text of the absolute value of the text's 32-bit FNV-1a hash, the same in every run.
    static std::string IdOf(std::string_view text);

    sa::Json::Value GetJSONValue() const;
    std::string GetJSON() const;
    // A record from its JSON text; empty fields (no id) for text that is not a record.
    static APuzzleFragment GetAPuzzleFragment(std::string_view json);
};

}  // namespace game
