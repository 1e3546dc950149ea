#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace sa {
class InputField;
}

namespace game {

// An on-screen keyboard: one row of keys per line of `characters` (lines end at `newLineKeyChar`),
// each key made from `mPrefabButton` under a row made from `mPrefabRow`, labelled with its character
// and typing it into `targetInputField`. The field's own character limit holds.
class VKeyboard : public sa::Component {
  public:
    // Characters read before the layout is cut short; a later row keeps only its first key.
    static constexpr size_t kSafetyLimit = 101;

    std::string mPrefabButton = "VKeyButton";
    std::string mPrefabRow = "VKeyRow";
    sa::Handle<sa::InputField> targetInputField;
    std::string characters;  // UTF-8
    char32_t newLineKeyChar = U'|';

    // The rows of keys a layout makes, each key one character (UTF-8).
    static std::vector<std::vector<std::string>> Rows(const std::string& characters, char32_t newLineKeyChar);

    // Types into the target field, when there is one.
    void Type(const std::string& text);
    void Backspace();

  protected:
    void Start() override;
};

}  // namespace game
