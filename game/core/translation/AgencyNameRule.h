#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The agency name the player types: what is accepted, and how it is shown inside rich text.
class AgencyNameRule {
  public:
    static constexpr std::size_t kMinimumLength = 4;

    // The trimmed name when it has at least kMinimumLength characters, else nothing.
    static std::optional<std::string> Accept(std::string_view typed);
    // The name as plain text for a rich-text label: a typed "<b>" must show, not turn text bold.
    static std::string ForRichText(std::string_view name);
    // `format` (ours, translated) with every "{0}" replaced by the name; the name is never a format.
    static std::string Insert(std::string_view format, std::string_view name);
};

}  // namespace game
