/*
 * Polls the label's text at every fixed step and starts a pop when it changes, by default only
 * when its number rose. Start records the rest scale and the first text, so the text a label
 * begins with causes no pop. A pop sets the scale to fromScale and later steps move it back at a
 * steady rate.
 */
#include "game/presentation/effects/AnimationOnTextChange.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/util/MathUtil.h"

namespace game {

// The whole kept text must parse: "1,250" gives nullopt as it stands but 1250 with digitsOnly.
// That mode also drops a minus sign, so "-5" reads as 5.
std::optional<long long> AnimationOnTextChange::NumberIn(const std::string& text, bool digitsOnly) {
    std::string kept;
    if (digitsOnly) {
        for (const char c : text)
            if (c >= '0' && c <= '9') kept += c;
    } else {
        kept = text;
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(kept.data(), kept.data() + kept.size(), value);
    if (kept.empty() || error != std::errc{} || end != kept.data() + kept.size()) return std::nullopt;
    return value;
}

void AnimationOnTextChange::Start() {
    toScale = transform().localScale();
    currentText = Text();
}

std::string AnimationOnTextChange::Text() const {
    const auto* label = gameObject().GetComponent<sa::Label>();
    return label ? label->text() : std::string();
}

void AnimationOnTextChange::FixedUpdate(float step) {
    if (animating_) {
        const sa::Vec3 next = sa::MathUtil::MoveTowards(transform().localScale(), toScale, speed * step);
        transform().SetLocalScale(next);
        const sa::Vec3 d = toScale - next;
        // Compares the squared distance, so the pop ends within 0.00001 of the rest scale.
        if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) animating_ = false;
    }
    const std::string text = Text();
    if (text == currentText) return;
    bool higher = !tryCheckTextValueIsHigher;
    if (!higher) {
        // A label without a number (a "Loading" placeholder) just takes the new text.
        const auto now = NumberIn(text, useRegex);
        const auto before = NumberIn(currentText, useRegex);
        higher = now && before && *now > *before;
    }
    // Stored whether or not the label pops, so a fall sets the new base: with 10, 8, 9 the step to
    // 9 pops.
    currentText = text;
    if (higher) Animate();
}

void AnimationOnTextChange::Animate() {
    if (useDialogAnimation) {
        if (sa::Component* dialog = dialogAnimation.get()) {
            // Switched off first, since a component that is already enabled would otherwise see no
            // change.
            dialog->SetEnabled(false);
            dialog->SetEnabled(true);
        }
        return;
    }
    transform().SetLocalScale(fromScale);
    animating_ = true;
}

}  // namespace game
