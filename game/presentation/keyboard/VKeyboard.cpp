/*
 * Builds an on-screen keyboard from a string and sends its clicks to an input field. Rows splits
 * the string into rows of one-character keys, and Start makes an object for each row and key.
 * Clicks end in Type, which looks the field up every time, so the target can change after the keys
 * are built.
 */
#include "game/presentation/keyboard/VKeyboard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/util/Utf8.h"

namespace game {

std::vector<std::vector<std::string>> VKeyboard::Rows(const std::string& characters,
                                                      char32_t newLineKeyChar) {
    std::vector<char32_t> text;
    // Decode moves i on, so a multi-byte character becomes one key.
    for (size_t i = 0; i < characters.size();) text.push_back(sa::Utf8::Decode(characters, i));
    // The closing separator guarantees that the skip below finds a row end. It also means an empty
    // string yields one empty row, and a string already ending in a separator gains an empty row.
    text.push_back(newLineKeyChar);

    std::vector<std::vector<std::string>> rows;
    size_t pos = 0;
    size_t read = 0;
    while (pos < text.size()) {
        std::vector<std::string> row;
        while (pos < text.size()) {
            const char32_t c = text[pos++];
            ++read;
            if (c == newLineKeyChar) break;
            // Separators count toward the limit too. Past it, the current row is cut short and
            // each later row keeps just its first key.
            if (read > kSafetyLimit && !row.empty()) {
                // Past the limit: skip to the end of this row.
                while (pos < text.size() && text[pos] != newLineKeyChar) ++pos;
                continue;
            }
            std::string key;
            sa::Utf8::AppendUtf8(key, c);
            row.push_back(std::move(key));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void VKeyboard::Type(const std::string& text) {
    if (sa::InputField* field = targetInputField.get()) field->Append(text);
}

void VKeyboard::Backspace() {
    sa::InputField* field = targetInputField.get();
    if (field && !field->text().empty()) field->Backspace();
}

void VKeyboard::Start() {
    sa::Templates& templates = sa::Templates::Default();
    for (const auto& keys : Rows(characters, newLineKeyChar)) {
        sa::GameObject* row = templates.Instantiate(world(), mPrefabRow, &gameObject());
        // A missing template ends the build; rows and keys made so far stay.
        if (!row) return;
        for (const std::string& c : keys) {
            sa::GameObject* key = templates.Instantiate(world(), mPrefabButton, row);
            if (!key) return;
            key->SetName(c);
            if (auto* label = key->GetComponentInChildren<sa::Label>(true)) label->SetText(c);
            if (auto* button = key->GetComponent<sa::Button>()) {
                // The character is captured by copy, because the list from Rows is gone once Start
                // returns.
                button->onClick.AddListener([self = sa::Handle<VKeyboard>(this), c] {
                    if (VKeyboard* k = self.get()) k->Type(c);
                });
            }
        }
    }
}

}  // namespace game
