#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/Color.h"

namespace sa {

// Rich-text markup of labels: <color=name>, <color=#RGB[A]>, <color=#RRGGBB[AA]>, <size=n>, <b>,
// nested, each closed by its </...> tag. Anything else in angle brackets is shown as typed. A label
// typed out letter by letter may end inside a tag ("...<col"): such a trailing piece is hidden.
class RichText {
  public:
    struct Run {
        std::string text;
        std::optional<Color> color;  // none: the label's own colour
        float size = 0.f;            // 0: the label's own size
        bool bold = false;
        bool operator==(const Run&) const = default;
    };

    // Runs in order; neighbours of one style are merged and empty runs left out.
    static std::vector<Run> Parse(std::string_view text);
    // The text as it reads, without tags.
    static std::string Plain(std::string_view text);
    // A colour name of the game or a hex code; nullopt when neither.
    static std::optional<Color> ParseColor(std::string_view value);

    static constexpr float kMinSize = 1.f;
    static constexpr float kMaxSize = 400.f;  // a typo like <size=90000> must not build a huge font
};

}  // namespace sa
