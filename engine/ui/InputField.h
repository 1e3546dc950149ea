#pragma once
#include <functional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace sa {

class Label;

// A one-line text field. A tap focuses it; while focused it takes the frame's typed text, backspace
// and submit. The character limit counts UTF-16 units (0 = none) and never splits a character; a
// character filter may refuse more.
// Text is kept as valid UTF-8 without control characters, whatever arrives.
class InputField : public Selectable, public IPointerClickHandler {
  public:
    Action<const std::string&> onValueChanged;
    Action<const std::string&> onSubmit;

    InputField() : Selectable(Color::Hex(0x0B1026)) {}

    const std::string& text() const { return text_; }
    void SetText(const std::string& t) { Replace(t, true); }
    void SetTextWithoutNotify(const std::string& t) { Replace(t, false); }
    // Adds at the end, as far as the limit allows (the on-screen keyboard types through this).
    void Append(const std::string& utf8);
    // Removes the last character.
    void Backspace();
    const std::string& placeholder() const { return placeholder_; }
    void SetPlaceholder(std::string p) {
        placeholder_ = std::move(p);
        SyncLabels();
    }
    size_t characterLimit() const { return limit_; }
    void SetCharacterLimit(size_t units);
    // Characters the field takes (empty: all but control characters); the others are dropped as typed,
    // so a field never holds what its labels cannot draw.
    void SetCharacterFilter(std::function<bool(char32_t)> accepts) { accepts_ = std::move(accepts); }

    bool focused() const { return focused_; }
    void Focus();
    void Unfocus() { focused_ = false; }

    // Labels showing the text and the placeholder; made as children when the field starts without.
    void SetTextLabel(Label* l);
    void SetPlaceholderLabel(Label* l);

    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) Focus();
    }
    void Draw(UiPainter& painter, const UiFrame& frame) override;

  protected:
    void Start() override;
    void Update(float) override;
    void OnDisable() override { focused_ = false; }

  private:
    void Replace(const std::string& t, bool notify);
    void SyncLabels();
    Label* MakeLabel(const char* name, const Color& color);

    std::string text_;
    std::string placeholder_;
    size_t limit_ = 0;
    std::function<bool(char32_t)> accepts_;
    bool focused_ = false;
    Handle<Label> textLabel_;
    Handle<Label> placeholderLabel_;
};

}  // namespace sa
