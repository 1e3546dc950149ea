/*
 * Holds and edits one line of text. Whether set or typed, new text passes through Clean, and a
 * change updates the labels before listeners hear of it. Focus is a flag here plus an entry in the
 * EventSystem, and Update reads the keyboard only while the flag is set.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"
#include "engine/util/Utf8.h"

namespace sa {

namespace {

// Valid UTF-8 without control characters, cut to `room` UTF-16 units on a character boundary.
std::string Clean(std::string_view in, size_t room, const std::function<bool(char32_t)>& accepts) {
    // Decode moves i forward itself, so the loop has no step and skipped characters still advance
    // it.
    std::string out;
    size_t used = 0;
    for (size_t i = 0; i < in.size();) {
        const char32_t cp = Utf8::Decode(in, i);
        if (cp < 0x20 || cp == 0x7F) continue;
        if (accepts && !accepts(cp)) continue;
        const size_t units = cp >= 0x10000 ? 2 : 1;
        // Stops at the first character that does not fit, so no later, shorter one slips in: with
        // room 1, a two-unit emoji ends the text.
        if (used + units > room) break;
        used += units;
        Utf8::AppendUtf8(out, cp);
    }
    return out;
}

size_t Units(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) n += Utf8::Decode(s, i) >= 0x10000 ? 2 : 1;
    return n;
}

}  // namespace

void InputField::Replace(const std::string& t, bool notify) {
    std::string cleaned = Clean(t, limit_ ? limit_ : std::string::npos, accepts_);
    // Unchanged text raises no event, so a listener that sets the same text again does not loop.
    if (cleaned == text_) return;
    text_ = std::move(cleaned);
    SyncLabels();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Append(const std::string& utf8) {
    const size_t used = Units(text_);
    // A full field stops here, so the subtraction below leaves at least one unit of room.
    if (limit_ && used >= limit_) return;
    const std::string added = Clean(utf8, limit_ ? limit_ - used : std::string::npos, accepts_);
    if (added.empty()) return;
    text_ += added;
    SyncLabels();
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    // Step back over continuation bytes to the start of the last character.
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
    // For "aé" (bytes 61 C3 A9) cut starts at 2, steps back over A9 to 1, and "a" remains.
    text_.erase(cut);
    SyncLabels();
    onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(size_t units) {
    limit_ = units;
    // Cuts text already held to the new limit, and listeners are told if that shortened it.
    if (limit_) Replace(text_, true);
}

void InputField::Focus() {
    if (auto* es = EventSystem::Get(world())) es->SetFocus(this);
    // Set after SetFocus, which unfocuses the last field; if that was this one, the flag still
    // ends up true.
    focused_ = true;
}

void InputField::SetTextLabel(Label* l) {
    textLabel_ = Handle<Label>(l);
    SyncLabels();
}

void InputField::SetPlaceholderLabel(Label* l) {
    placeholderLabel_ = Handle<Label>(l);
    SyncLabels();
}

Label* InputField::MakeLabel(const char* name, const Color& color) {
    GameObject* o = world().CreateObject(name, &gameObject());
    auto* rt = o->AddComponent<RectTransform>();
    rt->Stretch();
    rt->SetSizeDelta({-48.f, 0.f});
    auto* l = o->AddComponent<Label>();
    l->SetAlignment(UiAlign::MiddleLeft);
    l->SetWrap(false);
    l->SetColor(color);
    return l;
}

void InputField::Start() {
    // Labels assigned before the start are kept, and only the missing ones are made.
    if (!placeholderLabel_)
        placeholderLabel_ = Handle<Label>(MakeLabel("Placeholder", Color::Hex(0xB8C0E6, 0.6f)));
    if (!textLabel_) textLabel_ = Handle<Label>(MakeLabel("Text", Color::White()));
    SyncLabels();
}

void InputField::Update(float) {
    if (!focused_) return;
    // A field disabled while focused loses focus before it takes any of this frame's input.
    if (!IsInteractable()) {
        focused_ = false;
        return;
    }
    const Input& in = Input::Get();
    // Typed text goes in before submit is checked, so characters arriving in the same frame are
    // part of what is submitted.
    if (!in.typedText().empty()) Append(in.typedText());
    if (in.backspacePressed()) Backspace();
    if (in.submitPressed()) {
        // Cleared before the listeners run, so one that focuses the field again is not undone.
        focused_ = false;
        onSubmit.Invoke(text_);
    }
}

void InputField::SyncLabels() {
    if (Label* l = textLabel_.get()) l->SetText(text_);
    if (Label* p = placeholderLabel_.get()) {
        p->SetText(placeholder_);
        p->SetEnabled(text_.empty());
    }
}

void InputField::Draw(UiPainter& painter, const UiFrame& frame) {
    painter.FillRect(frame.ScreenRect(), shownColor());
}

}  // namespace sa
